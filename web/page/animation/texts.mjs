// SPDX-License-Identifier: GPL-3.0-or-later

// The animation view's own texts, by id, in Italian and in English: those the desktop's animation
// window does not show (its captions, readouts and hints come from its catalogue, js/texts/desktop.js);
// the labels it shares with the map view (the boxes, the groups, the preset list) are the map's.

export const animationTexts = {
    it: {
        'anim.tab': 'Animazione',
        'anim.openTitle': "Mostra nell'animazione lo scenario della cella scelta (o quello della mappa)",
        'anim.fullscreen': 'Schermo intero',
        'anim.fullscreenExit': 'Esci da schermo intero',
        'anim.plot': 'Piano della simulazione: il pianeta, la sonda e la sua scia',
        'anim.hint.presets': 'scenari pronti: scrivono gli otto valori nelle caselle',
        'anim.hint.speed': "velocità dell'animazione: media (un tick ogni 100 ms), min (200 ms) o max (ogni fotogramma)",
        'anim.hint.fullscreen': "mostra l'animazione a tutto schermo (anche con F11)",
        'anim.vectors': 'Vettori',
        'anim.hint.vectors': 'disegna tick per tick le frecce della velocità della sonda (v) e del pianeta (V)',
    },
    en: {
        'anim.tab': 'Animation',
        'anim.openTitle': "Shows the chosen cell's scenario (or the map's) in the animation",
        'anim.fullscreen': 'Full screen',
        'anim.fullscreenExit': 'Leave full screen',
        'anim.plot': 'The simulation plane: the planet, the probe and its trail',
        'anim.hint.presets': 'ready scenarios: they write the eight values into the boxes',
        'anim.hint.speed': 'animation speed: medium (a tick every 100 ms), min (200 ms) or max (every frame)',
        'anim.hint.fullscreen': 'shows the animation on the whole screen (F11 too)',
        'anim.vectors': 'Vectors',
        'anim.hint.vectors': "draws the arrows of the probe's velocity (v) and the planet's (V), tick by tick",
    },
};
