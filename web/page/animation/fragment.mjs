// SPDX-License-Identifier: GPL-3.0-or-later

// The animation view's fragment: "#animation?preset=Crash&speed=media&lang=it", or "texts=" with
// the eight texts, each percent-encoded and joined by commas as the map's; "&run" starts the run
// at once, "&vectors" shows the velocity arrows. The fields come from the page's fragment reader (js/fragment.js), undecoded.

export const animationView = 'animation';

function decoded(text) {
    try {
        return decodeURIComponent(text);
    } catch {
        return null;
    }
}

// What the fields ask for: {preset, texts, speed}, each left out when missing or unreadable.
export function animationStateFrom(fields) {
    const out = {};
    const preset = fields.has('preset') ? decoded(fields.get('preset')) : null;
    if (preset !== null) out.preset = preset;
    if (fields.has('texts')) {
        const texts = fields.get('texts').split(',').map(decoded);
        if (texts.length === 8 && !texts.includes(null)) out.texts = texts;
    }
    const speed = fields.has('speed') ? decoded(fields.get('speed')) : null;
    if (speed !== null) out.speed = speed;
    return out;
}

// The fragment of a state: the preset's title when the texts are a preset's, else the texts.
export function animationFragment({ preset, texts, speed, run, vectors }, lang) {
    const parts = [];
    if (preset !== undefined) parts.push(`preset=${encodeURIComponent(preset)}`);
    else parts.push(`texts=${texts.map(encodeURIComponent).join(',')}`);
    parts.push(`speed=${encodeURIComponent(speed)}`);
    if (lang) parts.push(`lang=${encodeURIComponent(lang)}`);
    if (run) parts.push('run');
    if (vectors) parts.push('vectors');
    return `#${animationView}?${parts.join('&')}`;
}
