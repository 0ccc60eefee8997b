// SPDX-License-Identifier: GPL-3.0-or-later
// The page's texts that the desktop windows show too, in Italian and English, read from the
// desktop's Qt catalogues (i18n/*_en.ts, Italian source and English translation) instead of being
// typed a second time. Node only: the page's build (bundle.mjs) and its tests run it; the page
// itself gets the result as a literal.
//
// js/texts/desktop.js names, for each of these page ids, the catalogue entry by its context and
// Italian source, as lupdate wrote them. Qt marks a value by its place, %1 %2 … (%L1 for a number
// in the language's notation); the page by name, {low} {high}. The table gives the names in the
// order of the places, and each %k, %Lk becomes {name k} in both languages — English may move
// them about, as Qt allows. A catalogue text with a brace could not be told from a slot: refused.
// A text with plural forms (numerus in the catalogue) gets its English forms as a list, which the
// page's textOf chooses from by the number `count` among its values; the Italian stays the one
// source text, as the desktop shows it without an Italian catalogue. Qt's count %n (%Ln) becomes
// the slot the table names as `count`.
// `trim: true` drops the spaces around a text that the desktop needs for its own layout (the
// animation window's hints begin with one, after its status line's label); `plain: true` drops
// Qt's mnemonic marks (&Calcola shows as Calcola, && as &), for a page control that has none.

import { readFileSync, readdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import table from './js/texts/desktop.js';

export const catalogueDir = fileURLToPath(new URL('../../i18n/', import.meta.url));

const entities = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };
function unescape(xml) {
  return xml.replace(/&(?:#x([0-9a-f]+)|#(\d+)|(\w+));/gi, (whole, hex, dec, name) => {
    if (hex) return String.fromCodePoint(parseInt(hex, 16));
    if (dec) return String.fromCodePoint(parseInt(dec, 10));
    if (name in entities) return entities[name];
    throw new Error(`unknown entity ${whole}`);
  });
}

const key = (context, source, comment = '') => `${context}\u0000${source}\u0000${comment}`;

// One catalogue's messages by context, source and disambiguating comment: the English and the
// state lupdate left it in ("unfinished", "vanished", "obsolete" or "" when done).
export function readCatalogue(xml) {
  const messages = new Map();
  for (const [, body] of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const context = unescape(/<name>([\s\S]*?)<\/name>/.exec(body)[1]);
    for (const [, attributes, inner] of body.matchAll(/<message([^>]*)>([\s\S]*?)<\/message>/g)) {
      const source = unescape(/<source>([\s\S]*?)<\/source>/.exec(inner)?.[1] ?? '');
      const comment = unescape(/<comment>([\s\S]*?)<\/comment>/.exec(inner)?.[1] ?? '');
      const translation = /<translation(?:\s+type="(\w+)")?\s*(?:\/>|>([\s\S]*?)<\/translation>)/.exec(inner);
      const numerus = /numerus="yes"/.test(attributes);
      const text = translation?.[2] ?? '';
      messages.set(key(context, source, comment), {
        state: translation?.[1] ?? (translation ? '' : 'unfinished'),
        numerus,
        english: numerus ? [...text.matchAll(/<numerusform>([\s\S]*?)<\/numerusform>/g)].map((m) => unescape(m[1])) : unescape(text),
      });
    }
  }
  return messages;
}

// Every catalogue of the folder, as one: a context belongs to one library, so no entry is in two.
export function readCatalogues(dir = catalogueDir) {
  const all = new Map();
  for (const file of readdirSync(dir).filter((f) => f.endsWith('_en.ts')).sort())
    for (const [k, message] of readCatalogue(readFileSync(`${dir}/${file}`, 'utf8'))) all.set(k, { ...message, file });
  return all;
}

// A Qt text with its %k places named: `names` in the order of the places, `countName` for the
// count %n of a text with plural forms.
export function namedSlots(text, names, countName) {
  if (/[{}]/.test(text)) throw new Error('holds a brace, which the page would read as a slot');
  const used = new Set();
  const named = text.replace(/%L?(\d{1,2}|n)/g, (place, k) => {
    const name = k === 'n' ? countName : names[Number(k) - 1];
    if (name === undefined) throw new Error(k === 'n' ? `has ${place} but the table names no count` : `has ${place} but the table names ${names.length} value(s)`);
    used.add(name);
    return `{${name}}`;
  });
  const unused = names.filter((n) => !used.has(n));
  if (unused.length > 0) throw new Error(`does not use ${unused.map((n) => `{${n}}`).join(', ')}`);
  return named;
}

// The page's entries for every id of the table, { it: {id: text}, en: {id: text} }; every entry
// that is missing or unfinished, or whose places do not fit the table, is named in one error.
export function desktopTexts(messages = readCatalogues(), entries = table) {
  const texts = { it: {}, en: {} };
  const faults = [];
  for (const [id, { context, source, comment, slots = [], count, trim = false, plain = false }] of Object.entries(entries)) {
    const where = `page text "${id}" (${context}: "${source}")`;
    const message = messages.get(key(context, source, comment));
    if (!message || message.state === 'vanished' || message.state === 'obsolete') {
      faults.push(`${where} is in no catalogue of i18n/`);
      continue;
    }
    const english = [message.english].flat();
    if (message.state === 'unfinished' || english.length === 0 || english.includes('')) {
      faults.push(`${where} is unfinished in ${message.file ?? 'its catalogue'}`);
      continue;
    }
    const shown = (text) => {
      const unmarked = plain ? text.replace(/&(&|.)/gs, '$1') : text;
      return trim ? unmarked.trim() : unmarked;
    };
    try {
      texts.it[id] = shown(namedSlots(source, slots, count));
    } catch (e) { faults.push(`${where}: the Italian ${e.message}`); continue; }
    try {
      const forms = english.map((text) => shown(namedSlots(text, slots, count)));
      texts.en[id] = message.numerus ? forms : forms[0];
    } catch (e) { faults.push(`${where}: the English "${english.join('" / "')}" ${e.message}`); }
  }
  if (faults.length > 0) throw new Error(`the desktop's catalogues lack page texts:\n  ${faults.join('\n  ')}`);
  return texts;
}
