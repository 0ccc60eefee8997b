// SPDX-License-Identifier: GPL-3.0-or-later

// The crash alarm's sound and flashes: a short tone, then the banner's colours yellow, white and
// light magenta in turn, at most three changes a second, ending on light magenta as the desktop's.

// The banner's colours by flash j = 1, 2, …: palette colour 13 + (j mod 3).
export function flashColour(j) {
    return 13 + (j % 3);
}

// Two cycles of the three colours, each shown for a third of a second: the alarm lasts two seconds.
export const flashCount = 6;
export const flashMilliseconds = 340;

let audio = null;

// A short beep through Web Audio; silent where the browser offers none or has not been allowed
// to play yet.
export function beep() {
    try {
        const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
        if (!Context) return;
        audio ??= new Context();
        if (audio.state === 'suspended') audio.resume().catch(() => {});
        const osc = audio.createOscillator();
        const gain = audio.createGain();
        osc.type = 'square';
        osc.frequency.value = 880;
        const t = audio.currentTime;
        gain.gain.setValueAtTime(0.15, t);
        gain.gain.exponentialRampToValueAtTime(0.001, t + 0.2);
        osc.connect(gain).connect(audio.destination);
        osc.start(t);
        osc.stop(t + 0.2);
    } catch {
        // No sound is no fault: the banner still shows the crash.
    }
}
