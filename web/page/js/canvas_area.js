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
  // smaller than the share of the page's text that the style gives the picture (--picture-text),
  // so that the back of the room reads it too.
  fontPixels(fitted) {
    const page = Number.parseFloat(getComputedStyle(document.documentElement).fontSize) || 16;
    const share = Number.parseFloat(getComputedStyle(this.canvas).getPropertyValue('--picture-text')) || 1;
    return Math.min(page, Math.max(fitted, share * page));
  }

  // Draws at the next frame, but not sooner than `interval` ms after the last drawing: while rows
  // pour in, the page draws a few times a second and leaves its time to taking them.
  redrawAfter(interval) {
    if (this.pending || this.timer) return;
    const wait = (this.drawnAt ?? 0) + interval - performance.now();
    if (wait <= 0) this.redraw();
    else this.timer = setTimeout(() => { this.timer = null; this.redraw(); }, wait);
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
    this.drawnAt = performance.now();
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
