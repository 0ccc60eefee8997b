// SPDX-License-Identifier: GPL-3.0-or-later

// The animation view's part of the URL's fragment: "#animation?preset=Crash&speed=media&run", or
// "texts=" with the eight texts, each URI-encoded and joined by commas ("&run" starts it at once).

export const animationView = 'animation';

// The scenario and speed a fragment's query asks for: {preset, texts, speed, run}; a missing or
// malformed entry is left out (undefined), so the view keeps what it has.
export function readAnimationQuery(query) {
    const params = new URLSearchParams(query);
    const out = { run: params.has('run') };
    if (params.has('preset')) out.preset = params.get('preset');
    if (params.has('texts')) {
        // Split on the raw commas before decoding: a text's own commas arrive as %2C.
        const raw = /(?:^|&)texts=([^&]*)/.exec(query.replace(/^\?/, ''));
        const parts = raw ? raw[1].split(',') : [];
        if (parts.length === 8) {
            try {
                out.texts = parts.map((p) => decodeURIComponent(p.replace(/\+/g, ' ')));
            } catch {
                // A broken escape: the texts are left out.
            }
        }
    }
    if (params.has('speed')) out.speed = params.get('speed');
    return out;
}

// The query for a state: the preset's title when the texts are a preset's, else the texts.
export function writeAnimationQuery({ preset, texts, speed, run }) {
    const parts = [];
    if (preset !== undefined) parts.push(`preset=${encodeURIComponent(preset)}`);
    else parts.push(`texts=${texts.map((t) => encodeURIComponent(t)).join(',')}`);
    parts.push(`speed=${encodeURIComponent(speed)}`);
    if (run) parts.push('run');
    return parts.join('&');
}
