// SPDX-License-Identifier: GPL-3.0-or-later
// The map on the page: the picture, the cell under the pointer or the finger, the selected cell,
// a rectangle dragged (or two fingers pinched, or Ctrl and the wheel) to zoom, and the arrow keys
// to walk the cells, Enter to show one's chart.

import { CanvasArea } from './canvas_area.js';
import { CellImage, cellAt, cellRect, drawMap, layoutMap, pointValues } from './map_picture.js';
import { fontPixelsFor } from './picture_style.js';
import { scaledRange } from './zoom.js';

const dragThreshold = 6; // CSS pixels a pointer moves before a press becomes a drag

export class MapView {
  // handlers: onHover(cell|null), onSelect(cell), onZoom(xRange, yRange)
  constructor(canvas, engine, pictureOptions, handlers) {
    this.engine = engine;
    this.pictureOptions = pictureOptions; // () => {t, lang, facts, colouring}
    this.handlers = handlers;
    this.map = null;
    this.layout = null;
    this.selection = null;
    this.drag = null;
    this.pointers = new Map();
    this.area = new CanvasArea(canvas, (ctx, area) => this.#draw(ctx, area));
    canvas.addEventListener('pointerdown', (e) => this.#down(e));
    canvas.addEventListener('pointermove', (e) => this.#move(e));
    canvas.addEventListener('pointerup', (e) => this.#up(e));
    canvas.addEventListener('pointercancel', (e) => this.#cancelPointer(e));
    canvas.addEventListener('pointerleave', (e) => { if (e.pointerType === 'mouse' && !this.drag) this.handlers.onHover(null); });
    canvas.addEventListener('keydown', (e) => this.#key(e));
    canvas.addEventListener('wheel', (e) => this.#wheel(e), { passive: false });
  }

  // map = {request, cells, counts, xValues, yValues, scenario} or null.
  setMap(map) {
    this.map = map;
    this.cellImage = map ? new CellImage(map.cells) : null;
    this.selection = null;
    this.drag = null;
    this.redraw();
  }

  setSelection(cell) {
    this.selection = cell;
    this.redraw();
  }

  redraw() { this.area.redraw(); }

  // While a map is computed: a few drawings a second, however fast its rows come.
  redrawWhileComputing() { this.area.redrawAfter(150); }

  options(extra = {}) {
    return { ...this.pictureOptions(), ...extra };
  }

  #draw(ctx, area) {
    if (!this.map) {
      ctx.clearRect(area.x, area.y, area.w, area.h);
      this.layout = null;
      return;
    }
    const options = this.options({ cellImage: this.cellImage, partial: !this.map.cells.complete(),
      fontPixels: this.area.fontPixels(fontPixelsFor(area.w, area.h)) });
    this.layout = layoutMap(ctx, area, this.map, this.engine, options);
    drawMap(ctx, this.layout, this.map, this.engine, options);
    if (this.selection) {
      const r = cellRect(this.layout, this.map, this.selection);
      const grow = Math.max(0, 6 - Math.min(r.w, r.h)) / 2; // a frame one sees on the smallest cells
      ctx.lineWidth = 2.5;
      ctx.strokeStyle = '#ffffff';
      ctx.strokeRect(r.x - grow - 1.5, r.y - grow - 1.5, r.w + 2 * grow + 3, r.h + 2 * grow + 3);
      ctx.lineWidth = 1.5;
      ctx.strokeStyle = '#000000';
      ctx.strokeRect(r.x - grow - 1.5, r.y - grow - 1.5, r.w + 2 * grow + 3, r.h + 2 * grow + 3);
    }
    if (this.drag?.moved) {
      const { x0, y0, x1, y1 } = this.drag;
      ctx.fillStyle = 'rgba(11, 92, 173, 0.15)';
      ctx.fillRect(Math.min(x0, x1), Math.min(y0, y1), Math.abs(x1 - x0), Math.abs(y1 - y0));
      ctx.strokeStyle = '#0b5cad';
      ctx.lineWidth = 1.5;
      ctx.strokeRect(Math.min(x0, x1), Math.min(y0, y1), Math.abs(x1 - x0), Math.abs(y1 - y0));
    }
  }

  #point(e) {
    const box = this.area.canvas.getBoundingClientRect();
    return { x: e.clientX - box.left, y: e.clientY - box.top };
  }

  #cellAt(p) { return this.layout && this.map ? cellAt(this.layout, this.map, p.x, p.y) : null; }

  #down(e) {
    if (!this.map || e.button > 0) return;
    this.area.canvas.setPointerCapture(e.pointerId);
    this.pointers.set(e.pointerId, this.#point(e));
    if (this.pointers.size === 2) {
      const [a, b] = [...this.pointers.values()];
      this.drag = null;
      this.pinch = { start: Math.hypot(a.x - b.x, a.y - b.y), centre: { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 }, distance: Math.hypot(a.x - b.x, a.y - b.y) };
      this.redraw();
      return;
    }
    const p = this.#point(e);
    this.drag = { x0: p.x, y0: p.y, x1: p.x, y1: p.y, moved: false, type: e.pointerType };
    if (e.pointerType !== 'mouse') this.handlers.onHover(this.#cellAt(p));
  }

  #move(e) {
    const p = this.#point(e);
    if (this.pointers.has(e.pointerId)) this.pointers.set(e.pointerId, p);
    if (this.pinch && this.pointers.size === 2) {
      const [a, b] = [...this.pointers.values()];
      this.pinch.distance = Math.hypot(a.x - b.x, a.y - b.y);
      return;
    }
    if (this.drag) {
      this.drag.x1 = p.x;
      this.drag.y1 = p.y;
      if (Math.hypot(p.x - this.drag.x0, p.y - this.drag.y0) >= dragThreshold) this.drag.moved = true;
      if (this.drag.moved) this.redraw();
    }
    this.handlers.onHover(this.#cellAt(p));
  }

  #up(e) {
    const had = this.pointers.delete(e.pointerId);
    if (this.pinch) {
      if (this.pointers.size === 0) {
        const { start, distance, centre } = this.pinch;
        this.pinch = null;
        if (start > 0 && distance > 0 && Math.abs(distance / start - 1) > 0.05) this.#zoomAbout(centre, start / distance);
      }
      return;
    }
    const drag = this.drag;
    this.drag = null;
    if (!had || !drag || !this.layout) return;
    if (!drag.moved) {
      const cell = this.#cellAt({ x: drag.x0, y: drag.y0 });
      if (cell) this.handlers.onSelect(cell);
      return;
    }
    this.redraw();
    const w = Math.abs(drag.x1 - drag.x0), h = Math.abs(drag.y1 - drag.y0);
    if (w < 2 || h < 2) return;
    const low = pointValues(this.layout, this.map, Math.min(drag.x0, drag.x1), Math.max(drag.y0, drag.y1));
    const high = pointValues(this.layout, this.map, Math.max(drag.x0, drag.x1), Math.min(drag.y0, drag.y1));
    this.handlers.onZoom({ from: low.x, to: high.x }, { from: low.y, to: high.y });
  }

  #cancelPointer(e) {
    this.pointers.delete(e.pointerId);
    this.pinch = null;
    this.drag = null;
    this.redraw();
  }

  #zoomAbout(point, factor) {
    const centre = pointValues(this.layout, this.map, point.x, point.y);
    const { x, y } = this.map.request;
    this.handlers.onZoom(scaledRange(x, centre.x, factor), scaledRange(y, centre.y, factor));
  }

  #wheel(e) {
    if (!this.map || !this.layout || !e.ctrlKey || e.deltaY === 0) return;
    const p = this.#point(e);
    if (!this.#cellAt(p)) return;
    e.preventDefault();
    this.#zoomAbout(p, 0.8 ** (-Math.sign(e.deltaY)));
  }

  #key(e) {
    if (!this.map) return;
    const moves = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, 1], ArrowDown: [0, -1] };
    const { columns, rows } = this.map.cells;
    if (moves[e.key]) {
      e.preventDefault();
      const step = e.shiftKey ? 10 : 1;
      const now = this.selection ?? { column: Math.floor(columns / 2), row: Math.floor(rows / 2) };
      const cell = {
        column: Math.min(columns - 1, Math.max(0, now.column + moves[e.key][0] * step)),
        row: Math.min(rows - 1, Math.max(0, now.row + moves[e.key][1] * step)),
      };
      this.selection = cell;
      this.handlers.onHover(cell);
      this.redraw();
    } else if (e.key === 'Enter' || e.key === ' ') {
      e.preventDefault();
      if (this.selection) this.handlers.onSelect(this.selection);
    }
  }
}
