// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas that fills its box at the screen's pixel density and redraws when the box changes.

export class CanvasArea {
  constructor(canvas, draw) {
    this.canvas = canvas;
    this.draw = draw;
    this.width = 0;
    this.height = 0;
    this.pending = false;
    new ResizeObserver(() => this.redraw()).observe(canvas);
  }

  // The text's size of the pictures on the page: what the picture's own area asks for, but not
  // much smaller than the page's text, so that the back of the room reads it too.
  fontPixels(fitted) {
    const page = Number.parseFloat(getComputedStyle(document.documentElement).fontSize) || 16;
    return Math.min(page, Math.max(fitted, 0.7 * page));
  }

  // Draws at the next frame, once however often it is asked.
  redraw() {
    if (this.pending) return;
    this.pending = true;
    requestAnimationFrame(() => {
      this.pending = false;
      this.drawNow();
    });
  }

  drawNow() {
    const ratio = window.devicePixelRatio || 1;
    const box = this.canvas.getBoundingClientRect();
    this.width = box.width;
    this.height = box.height;
    const w = Math.max(1, Math.round(box.width * ratio)), h = Math.max(1, Math.round(box.height * ratio));
    if (this.canvas.width !== w || this.canvas.height !== h) {
      this.canvas.width = w;
      this.canvas.height = h;
    }
    const ctx = this.canvas.getContext('2d');
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    if (box.width > 0 && box.height > 0) this.draw(ctx, { x: 0, y: 0, w: box.width, h: box.height });
  }
}
