// SPDX-License-Identifier: GPL-3.0-or-later

// The animation view on the page: its section, its tab, its fragment and language from the shell,
// and the map's "Apri nell'animazione", which opens the selected cell's scenario (or the map's own
// when no cell is selected) in this view.

import { notation, textOf } from '../js/catalogue.js';
import { fragmentFlags } from '../js/fragment.js';
import { animationFragment, animationStateFrom, animationView } from './fragment.mjs';
import { AnimationView } from './view.mjs';

export function addAnimationView(shell, engine, map) {
    const section = document.getElementById('view-animation');
    const writeFragment = () => {
        if (shell.current === animationView) shell.writeFragment(animationFragment(view.state(), shell.lang));
    };
    const view = new AnimationView(section, { module: engine.m, presets: engine.facts.presets },
        { lang: shell.lang, textOf, decimalOf: (lang) => notation[lang].decimal, onChange: writeFragment });
    shell.addView({
        id: animationView,
        tabText: 'anim.tab',
        section,
        fromFragment: (fields, hash) => {
            const flags = fragmentFlags(hash);
            view.applyState(animationStateFrom(fields), flags.has('run'), flags.has('vectors'));
        },
        languageChanged: () => {
            view.setLanguage(shell.lang);
            writeFragment();
        },
    });
    // Shown by its tab: the plot takes its room and the address names this view.
    new MutationObserver(() => {
        if (!section.hidden) {
            view.layout();
            writeFragment();
        }
    }).observe(section, { attributes: true, attributeFilter: ['hidden'] });

    document.getElementById('open-animation')?.addEventListener('click', () => {
        const cell = map.run?.cell;
        const texts = cell ? engine.cellTexts(cell.column, cell.row) : map.form.entries().texts;
        shell.show(animationView);
        view.openWithTexts(texts);
    });
    return view;
}
