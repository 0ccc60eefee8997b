// SPDX-License-Identifier: GPL-3.0-or-later
// Every visible text comes from the catalogues: both hold the same ids with the same slots, and
// every id the page's code and HTML name is in them.

import test from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { catalogues, textOf, firstLanguage } from '../../web/page/js/catalogue.js';
import desktop from '../../web/page/js/texts/desktop.js';

const page = join(dirname(fileURLToPath(import.meta.url)), '../../web/page');
// The slots of a text, or of each of its plural forms.
const slots = (text) => [...new Set([text].flat().flatMap((form) => [...form.matchAll(/\{(\w+)\}/g)].map((m) => m[1])))].sort();

test('the two catalogues hold the same ids, with the same slots', () => {
  assert.deepEqual(Object.keys(catalogues.en).sort(), Object.keys(catalogues.it).sort());
  for (const id of Object.keys(catalogues.it)) assert.deepEqual(slots(catalogues.en[id]), slots(catalogues.it[id]), id);
});

// The texts shared with the desktop have their English checked with the desktop's catalogues.
test('the page\'s own English texts differ from the Italian ones, but for the words both languages share', () => {
  const shared = new Set(['legend.atLeast', 'diagram.brief', 'turn.none']);
  for (const id of Object.keys(catalogues.it))
    if (!shared.has(id) && !(id in desktop)) assert.notEqual(catalogues.en[id], catalogues.it[id], id);
});

test('every text id that the page names is in the catalogues', () => {
  const ids = new Set();
  const sources = readdirSync(join(page, 'js')).filter((f) => f.endsWith('.js')).map((f) => readFileSync(join(page, 'js', f), 'utf8'));
  for (const source of [...sources, readFileSync(join(page, 'index.html'), 'utf8')]) {
    for (const m of source.matchAll(/\bt\('([\w.]+)'/g)) ids.add(m[1]);
    for (const m of source.matchAll(/data-(?:text|title|label)="([\w.]+)"/g)) ids.add(m[1]);
    for (const m of source.matchAll(/(?:text|label|title): '([\w.]+)'/g)) ids.add(m[1]);
  }
  assert.ok(ids.size > 50, `found only ${ids.size} ids: the pattern misses the page's calls`);
  for (const id of ids) assert.ok(id in catalogues.it, `"${id}" is not in the catalogue`);
});

test('a text with a missing value or an unknown id fails loudly', () => {
  assert.equal(textOf('it', 'entry.whole', { low: 2, high: 1024 }), 'un numero intero da 2 a 1024');
  assert.throws(() => textOf('it', 'entry.whole', { low: 2 }), /high/);
  assert.throws(() => textOf('en', 'no.such.text'), /no\.such\.text/);
});

const firsts = [
  ['no choice, an Italian browser', null, ['it-IT', 'en'], 'it'],
  ['no choice, an English browser', null, ['en-GB', 'it'], 'en'],
  ['no choice, a German browser', null, ['de-DE'], 'it'],
  ['no choice, no languages', null, [], 'it'],
  ['English chosen before, an Italian browser', 'en', ['it'], 'en'],
  ['a stored value the page lacks', 'fr', ['en-US'], 'en'],
];
for (const [name, stored, browser, lang] of firsts)
  test(`the first language with ${name} is ${lang}`, () => {
    const storage = { getItem: () => stored };
    assert.equal(firstLanguage(storage, browser), lang);
  });

test('a storage that refuses is no choice', () => {
  assert.equal(firstLanguage({ getItem: () => { throw new Error('denied'); } }, ['en']), 'en');
});
