// SPDX-License-Identifier: GPL-3.0-or-later

// How the animation view fits its room: beside or below the plot, how tall, how large its text.

// A room narrower than it is tall, or small, puts the controls below the plot (a phone upright).
const narrowRatio = 0.9;
const narrowWidth = 640;
// The text: a 38th of the view's height beside the plot (20 px on a 768-pixel screen in full
// screen), a 24th of the width below it; never under 15 px or over 28 px.
const rowsTall = 38;
const columnsWide = 24;
const rowsTallNarrow = 40;
const smallestFont = 15;
const largestFont = 28;
const smallestHeight = 320;

// The arrangement for a viewport of width × height whose view starts `top` pixels down (0 in
// full screen): {narrow, height (null: as tall as its content), font}.
export function arrangement({ width, height, top, full }) {
    const narrow = width < height * narrowRatio || width < narrowWidth;
    const viewHeight = narrow && !full ? null : Math.max(smallestHeight, height - (full ? 0 : top));
    const font = narrow ? Math.min(width / columnsWide, height / rowsTallNarrow) : (viewHeight ?? height) / rowsTall;
    return { narrow, height: viewHeight, font: Math.max(smallestFont, Math.min(largestFont, font)) };
}

// The largest rectangle of the world's width : height that a box holds, in whole pixels.
export function plotSize(boxWidth, boxHeight, ratio) {
    const width = Math.max(100, Math.floor(Math.min(boxWidth, boxHeight * ratio)));
    return { width, height: Math.floor(width / ratio) };
}
