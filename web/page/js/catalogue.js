// SPDX-License-Identifier: GPL-3.0-or-later
// The visible texts by id, one catalogue per language, and the page's choice of language.

import it from './texts/it.js';
import en from './texts/en.js';
import { animationTexts } from '../animation/texts.mjs';
import desktop from './texts/from_desktop.js';

// The page's own texts, and those it shares with the desktop windows, from their catalogues.
export const catalogues = {
  it: { ...it, ...animationTexts.it, ...desktop.it },
  en: { ...en, ...animationTexts.en, ...desktop.en },
};
export const languages = Object.keys(catalogues);
const storageKey = 'zavrelo.lang';

// A catalogue's text with its {name} slots filled; an unknown id is a fault, said loudly. A text
// with plural forms is a list, singular first, as Qt's English catalogue holds them: the number
// `values.count` chooses (Italian and English both take the singular for 1 alone).
export function textOf(lang, id, values = {}) {
  let text = catalogues[lang]?.[id];
  if (text === undefined) throw new Error(`no text "${id}" in the catalogue "${lang}"`);
  if (Array.isArray(text)) {
    if (typeof values.count !== 'number') throw new Error(`text "${id}" wants a number for its count`);
    text = text[Math.min(values.count === 1 ? 0 : 1, text.length - 1)];
  }
  return text.replace(/\{(\w+)\}/g, (slot, name) => {
    if (!(name in values)) throw new Error(`text "${id}" wants a value for {${name}}`);
    return String(values[name]);
  });
}

// The number notation of a language: its decimal point and the separator of its thousands.
export const notation = {
  it: { decimal: ',', group: '.' },
  en: { decimal: '.', group: ',' },
};

// Italian unless the browser prefers English; the user's own choice, once made, is remembered.
export function firstLanguage(storage, browserLanguages) {
  let stored = null;
  try { stored = storage?.getItem(storageKey); } catch { stored = null; }
  if (languages.includes(stored)) return stored;
  const first = (browserLanguages ?? []).find((l) => typeof l === 'string' && l.length > 0) ?? '';
  return first.toLowerCase().startsWith('en') ? 'en' : 'it';
}

export function rememberLanguage(storage, lang) {
  try { storage?.setItem(storageKey, lang); } catch { /* a private window may refuse: the choice lasts the visit */ }
}

// Puts the texts of `lang` into every element that names one: data-text for the content,
// data-title and data-label for the tooltip and the accessible name.
export function applyTexts(root, lang) {
  for (const el of root.querySelectorAll('[data-text]')) el.textContent = textOf(lang, el.dataset.text);
  for (const el of root.querySelectorAll('[data-title]')) el.title = textOf(lang, el.dataset.title);
  for (const el of root.querySelectorAll('[data-label]')) el.setAttribute('aria-label', textOf(lang, el.dataset.label));
}
