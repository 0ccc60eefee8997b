// SPDX-License-Identifier: GPL-3.0-or-later
// The page's shell: a tab for each view, the language switch, and the fragment's routing to the
// view it names. A view registers itself with addView and hears of the language and its fragment.

import { applyTexts, firstLanguage, languages, rememberLanguage, textOf } from './catalogue.js';
import { fragmentLanguage, readFragment } from './fragment.js';

export class Shell {
  constructor(root) {
    this.root = root;
    this.views = new Map();
    this.current = null;
    this.lang = firstLanguage(window.localStorage, navigator.languages ?? [navigator.language]);
    this.t = (id, values) => textOf(this.lang, id, values);
    this.tabs = root.getElementById('tabs');
    root.getElementById('language').addEventListener('click', () => {
      this.setLanguage(languages[(languages.indexOf(this.lang) + 1) % languages.length]);
      rememberLanguage(window.localStorage, this.lang);
    });
    window.addEventListener('hashchange', () => this.route());
  }

  // view: {id, tabText, section, fromFragment(fields, hash), languageChanged()}
  addView(view) {
    this.views.set(view.id, view);
    const tab = document.createElement('button');
    tab.type = 'button';
    tab.setAttribute('role', 'tab');
    tab.id = `tab-${view.id}`;
    tab.dataset.text = view.tabText;
    tab.addEventListener('click', () => this.show(view.id));
    this.tabs.append(tab);
    view.section.setAttribute('aria-labelledby', tab.id);
  }

  show(id) {
    if (!this.views.has(id)) return;
    this.current = id;
    for (const [other, view] of this.views) {
      view.section.hidden = other !== id;
      this.root.getElementById(`tab-${other}`).setAttribute('aria-selected', String(other === id));
    }
  }

  setLanguage(lang) {
    this.lang = lang;
    document.documentElement.lang = lang;
    applyTexts(this.root, lang);
    for (const view of this.views.values()) view.languageChanged();
  }

  // The fragment as the user opened or typed it: its language, its view, its fields.
  route() {
    const hash = window.location.hash;
    const { view, fields } = readFragment(hash);
    // Read before anything is written: a view that hears of the language writes its fragment.
    this.setLanguage(fragmentLanguage(fields, languages) ?? this.lang);
    const id = this.views.has(view) ? view : this.views.keys().next().value;
    this.show(id);
    // The fragment as read too, for a view's bare words ("&run").
    this.views.get(id).fromFragment(this.views.has(view) ? fields : new Map(), hash);
  }

  // The current state, kept in the address without a new entry in the browser's history.
  writeFragment(fragment) {
    if (window.location.hash !== fragment) window.history.replaceState(null, '', fragment);
  }
}
