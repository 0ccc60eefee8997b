// SPDX-License-Identifier: GPL-3.0-or-later
// The map picture on a canvas, as the desktop draws it: title, one block per cell (row 0 at the
// bottom), rows still to come hatched, cells off the animation's plot crossed by thin dark lines
// and outlined, the axes, the scenario's ring and the legend on the right.

import { Outcome, outcomeIds, outcomeOf, onPlotOf, OnPlot } from './cells.js';
import { presetTitle } from './entries.js';
import { tickText, wholeNumberText } from './numbers.js';
import { PictureStyle, fontPixelsFor, colourText, drawText, drawTitle, drawBottomTitle, drawSideTitle,
  strokeLine, strokeRect, ink, frame } from './picture_style.js';

// The outcomes with a swatch in the legend, in its order; "ended" only on maps that have one.
const swatchOutcomes = ['crash', 'miss', 'captured', 'ended'];

// An axis's fractional cell index of a value: value i of the axis stands at index i.
const indexOf = (axis, value) => (value - axis.from) / (axis.to - axis.from) * (axis.steps - 1);

export function parameterTitle(t, facts, name) {
  const p = facts.parameters.find((q) => q.name === name);
  return t('paramTitle', { group: t(`form.group.${p.body}`), label: t(`param.${name}`) });
}

export function scenarioTitle(t, what, title) {
  return title ? t('picture.titleNamed', { what, title }) : t('picture.titleCustom', { what });
}

function scenarioLegend(t, title) {
  return title ? t('legend.scenarioNamed', { title }) : t('legend.scenarioPoint');
}

function widest(ctx, font, texts) {
  ctx.font = font;
  return Math.max(0, ...texts.map((s) => ctx.measureText(s).width));
}

function planAxis(engine, axis, count, lang) {
  const ticks = engine.axisTicks(axis.from, axis.to, count);
  return { ticks, texts: ticks.values.map((v) => tickText(v, ticks.step, lang)) };
}

// The range of the values shown under a colouring other than the gain, as the engine rounds it.
function valueScaleFor(engine, cells, colouring) {
  let low = Infinity, high = -Infinity;
  for (let row = 0; row < cells.rows; ++row) {
    if (!cells.rowDone[row]) continue;
    for (let i = row * cells.columns, end = i + cells.columns; i < end; ++i) {
      const v = cells.colouredValue(colouring, i);
      if (Number.isFinite(v)) { if (v < low) low = v; if (v > high) high = v; }
    }
  }
  return low <= high ? engine.valueScale(low, high, colouring) : { low: 0, high: 1 };
}

// Where the parts lie in `area` ({x, y, w, h}, CSS pixels). `map` = {request, cells, counts,
// scenario: {x, y, sphere, radius}}; options = {colouring, lang, t, partial, markScenario}.
export function layoutMap(ctx, area, map, engine, options) {
  const { t, lang } = options;
  const f = options.fontPixels ?? fontPixelsFor(area.w, area.h);
  const style = new PictureStyle(f);
  const line = style.line, pad = 0.8 * f;
  const { request, cells, counts } = map;
  const l = { area, f, colouring: options.colouring, partial: !!options.partial };
  l.scale = engine.gainScale(counts.gains);
  if (l.colouring !== 'gain') l.values = valueScaleFor(engine, cells, l.colouring);
  l.title = { x: area.x + pad, y: area.y + pad, w: area.w - 2 * pad, h: 1.45 * line };
  l.subtitle = { x: l.title.x, y: l.title.y + l.title.h, w: l.title.w, h: line };

  // The legend is as wide as its longest text, whatever the map holds, so that it never moves;
  // at most about half a narrow picture, whose texts are shortened, so the cells keep their room.
  const legendTexts = [scenarioLegend(t, presetTitle(engine.facts, request.preset)), ...swatchOutcomes.map((o) => t(`legend.${o}`)), t('legend.offPlot')];
  const swatch = 1.1 * f;
  let legendWidth = swatch + 0.6 * f + widest(ctx, style.text, legendTexts) + 0.5 * f;
  legendWidth = Math.max(legendWidth, widest(ctx, style.bold, [t('legend.gain')]));
  legendWidth = Math.min(legendWidth, 0.45 * (area.w - 2 * pad));

  const top = l.subtitle.y + l.subtitle.h + 1.2 * f;
  const bottom = area.y + area.h - pad - 2 * line - 0.5 * f;
  const yPlan = planAxis(engine, request.y, style.tickCount(bottom - top, 3.0), lang);
  const left = area.x + pad + line + 0.4 * f + widest(ctx, style.text, yPlan.texts) + 0.5 * f;
  const right = area.x + area.w - pad - legendWidth - 1.6 * f;
  l.plot = { x: left, y: top, w: Math.max(1, right - left), h: Math.max(1, bottom - top) };
  l.legend = { x: l.plot.x + l.plot.w + 1.6 * f, y: l.plot.y, w: legendWidth, h: l.plot.h };
  const barTop = l.legend.y + (l.partial ? 3.5 : 2.2) * f;
  const swatches = (swatchOutcomes.length + 2) * 1.5 * f + 1.2 * f;
  l.colourBar = { x: l.legend.x, y: barTop, w: 1.2 * f, h: Math.max(2 * f, l.legend.y + l.legend.h - barTop - swatches) };

  const ix = indexOf(request.x, map.scenario.x), iy = indexOf(request.y, map.scenario.y);
  l.showsEnded = counts.outcomes[Outcome.ended] > 0;
  l.showsOffPlot = counts.offPlot > 0;
  l.hasScenarioPoint = options.markScenario !== false && ix >= -0.5 && ix <= cells.columns - 0.5 && iy >= -0.5 && iy <= cells.rows - 0.5;
  if (l.hasScenarioPoint) l.scenarioPoint = valuePoint(l, map, map.scenario.x, map.scenario.y);
  return l;
}

export function valuePoint(l, map, x, y) {
  const cw = l.plot.w / map.cells.columns, ch = l.plot.h / map.cells.rows;
  return { x: l.plot.x + (indexOf(map.request.x, x) + 0.5) * cw, y: l.plot.y + l.plot.h - (indexOf(map.request.y, y) + 0.5) * ch };
}

// The cell under a point, null outside the plot.
export function cellAt(l, map, px, py) {
  const cx = (px - l.plot.x) / l.plot.w * map.cells.columns;
  const cy = (l.plot.y + l.plot.h - py) / l.plot.h * map.cells.rows;
  if (!(cx >= 0 && cx < map.cells.columns && cy >= 0 && cy < map.cells.rows)) return null;
  return { column: Math.floor(cx), row: Math.floor(cy) };
}

export function cellRect(l, map, cell) {
  const cw = l.plot.w / map.cells.columns, ch = l.plot.h / map.cells.rows;
  return { x: l.plot.x + cell.column * cw, y: l.plot.y + l.plot.h - (cell.row + 1) * ch, w: cw, h: ch };
}

// The value at a point of the plot along each axis, the inverse of valuePoint.
export function pointValues(l, map, px, py) {
  const { x, y } = map.request;
  const cw = l.plot.w / map.cells.columns, ch = l.plot.h / map.cells.rows;
  const ix = (px - l.plot.x) / cw - 0.5, iy = (l.plot.y + l.plot.h - py) / ch - 0.5;
  return { x: x.from + ix / (x.steps - 1) * (x.to - x.from), y: y.from + iy / (y.steps - 1) * (y.to - y.from) };
}

// The bar gives losses and gains each their own length, zero between them.
function lossShare(scale) {
  if (scale.low >= 0) return 0;
  if (scale.high <= 0) return 1;
  return Math.min(0.5, Math.max(0.3, -scale.low / (scale.high - scale.low)));
}

function barY(l, gain) {
  const bar = l.colourBar, bottom = bar.y + bar.h;
  const zero = bottom - lossShare(l.scale) * bar.h;
  if (gain >= 0) return l.scale.high > 0 ? zero - Math.min(gain / l.scale.high, 1) * (zero - bar.y) : zero;
  return l.scale.low < 0 ? zero + Math.min(gain / l.scale.low, 1) * (bottom - zero) : zero;
}

function cellColour(engine, l, cells, i) {
  const word = cells.word[i];
  const outcome = outcomeOf(word);
  if (l.colouring === 'gain') {
    if (outcome !== Outcome.flyby) return engine.outcomeColour(outcomeIds[outcome]);
    const gain = cells.gain[i];
    return engine.gainColour(l.scale, Number.isNaN(gain) ? Infinity : gain);
  }
  const v = cells.colouredValue(l.colouring, i);
  return Number.isFinite(v) ? engine.valueColour(l.values.low, l.values.high, l.colouring, v) : engine.outcomeColour(outcomeIds[outcome]);
}

// The cells as an image, one pixel each, row 0 at the bottom, rows still to come transparent;
// kept between drawings so that only new rows are coloured while the scale stays the same.
export class CellImage {
  constructor(cells) {
    this.cells = cells;
    this.canvas = document.createElement('canvas');
    this.canvas.width = cells.columns;
    this.canvas.height = cells.rows;
    this.image = new ImageData(cells.columns, cells.rows);
    this.coloured = new Uint8Array(cells.rows);
    this.key = '';
  }

  update(engine, l) {
    const { cells } = this;
    const key = JSON.stringify([l.colouring, l.scale, l.values]);
    if (key !== this.key) {
      this.key = key;
      this.coloured.fill(0);
      this.image.data.fill(0);
    }
    const data = new Uint32Array(this.image.data.buffer); // little-endian: 0xAABBGGRR
    let changed = false;
    for (let row = 0; row < cells.rows; ++row) {
      if (!cells.rowDone[row] || this.coloured[row]) continue;
      this.coloured[row] = 1;
      changed = true;
      const line = (cells.rows - 1 - row) * cells.columns;
      for (let c = 0, i = row * cells.columns; c < cells.columns; ++c, ++i) {
        const rgb = cellColour(engine, l, cells, i);
        data[line + c] = 0xff000000 | ((rgb & 0xff) << 16) | (rgb & 0xff00) | ((rgb >> 16) & 0xff);
      }
    }
    if (changed) this.canvas.getContext('2d').putImageData(this.image, 0, 0);
    return this.canvas;
  }
}

let hatchTile = null;
function hatch(ctx) {
  if (!hatchTile) {
    hatchTile = document.createElement('canvas');
    hatchTile.width = hatchTile.height = 8;
    const h = hatchTile.getContext('2d');
    h.strokeStyle = '#c8c8c8';
    h.lineWidth = 1;
    h.beginPath();
    h.moveTo(0, 8); h.lineTo(8, 0);
    h.moveTo(-1, 1); h.lineTo(1, -1);
    h.moveTo(7, 9); h.lineTo(9, 7);
    h.stroke();
  }
  return ctx.createPattern(hatchTile, 'repeat');
}

const isOffPlot = (cells, i) => onPlotOf(cells.word[i]) === OnPlot.off;

// The cells off the plot as each row's runs of them.
function offPlotRuns(l, cells) {
  const cw = l.plot.w / cells.columns, ch = l.plot.h / cells.rows;
  const runs = [];
  for (let row = 0; row < cells.rows; ++row) {
    if (!cells.rowDone[row]) continue;
    for (let c = 0; c < cells.columns;) {
      let end = c;
      while (end < cells.columns && isOffPlot(cells, row * cells.columns + end)) ++end;
      if (end > c) runs.push({ x: l.plot.x + c * cw, y: l.plot.y + l.plot.h - (row + 1) * ch, w: (end - c) * cw, h: ch, row, from: c, to: end });
      c = Math.max(end, c + 1);
    }
  }
  return runs;
}

// Dark lines on white edges across the cells, and an outline inside their region's border.
function markOffPlot(ctx, runs, f, outline) {
  if (runs.length === 0) return;
  let x0 = Infinity, y0 = Infinity, x1 = -Infinity, y1 = -Infinity;
  ctx.save();
  ctx.beginPath();
  for (const r of runs) {
    ctx.rect(r.x, r.y, r.w, r.h);
    x0 = Math.min(x0, r.x); y0 = Math.min(y0, r.y); x1 = Math.max(x1, r.x + r.w); y1 = Math.max(y1, r.y + r.h);
  }
  ctx.clip();
  const lines = new Path2D();
  const height = y1 - y0;
  for (let x = x0 - height; x < x1; x += 0.8 * f) { lines.moveTo(x, y0); lines.lineTo(x + height, y1); }
  ctx.strokeStyle = '#ffffff'; ctx.lineWidth = 0.24 * f; ctx.stroke(lines);
  ctx.strokeStyle = '#000000'; ctx.lineWidth = 0.1 * f; ctx.stroke(lines);
  ctx.lineWidth = 0.2 * f;
  ctx.stroke(outline);
  ctx.restore();
}

// The edges of the off-plot region: a cell's side where its neighbour is not off the plot.
function offPlotOutline(l, cells) {
  const cw = l.plot.w / cells.columns, ch = l.plot.h / cells.rows;
  const off = (c, r) => c >= 0 && r >= 0 && c < cells.columns && r < cells.rows && cells.rowDone[r] && isOffPlot(cells, r * cells.columns + c);
  const path = new Path2D();
  for (let r = 0; r < cells.rows; ++r) {
    if (!cells.rowDone[r]) continue;
    for (let c = 0; c < cells.columns; ++c) {
      if (!off(c, r)) continue;
      const x = l.plot.x + c * cw, y = l.plot.y + l.plot.h - (r + 1) * ch;
      if (!off(c, r + 1)) { path.moveTo(x, y); path.lineTo(x + cw, y); }
      if (!off(c, r - 1)) { path.moveTo(x, y + ch); path.lineTo(x + cw, y + ch); }
      if (!off(c - 1, r)) { path.moveTo(x, y); path.lineTo(x, y + ch); }
      if (!off(c + 1, r)) { path.moveTo(x + cw, y); path.lineTo(x + cw, y + ch); }
    }
  }
  return path;
}

function drawCells(ctx, l, map, engine, cellImage) {
  const { cells } = map;
  const p = l.plot;
  ctx.fillStyle = '#ffffff';
  ctx.fillRect(p.x, p.y, p.w, p.h);
  ctx.fillStyle = hatch(ctx);
  ctx.fillRect(p.x, p.y, p.w, p.h);
  const image = (cellImage ?? new CellImage(cells)).update(engine, l);
  ctx.save();
  ctx.imageSmoothingEnabled = false;
  ctx.drawImage(image, p.x, p.y, p.w, p.h);
  ctx.restore();
  markOffPlot(ctx, offPlotRuns(l, cells), l.f, offPlotOutline(l, cells));
  strokeRect(ctx, p, frame, 0.08 * l.f);
}

function drawAxes(ctx, l, map, engine, options) {
  const { lang, t, facts } = options;
  const f = l.f, style = new PictureStyle(f), line = style.line;
  const { request } = map;
  ctx.font = style.text;
  const xPlan = planAxis(engine, request.x, style.tickCount(l.plot.w, 5.0), lang);
  let labelsEnd = -Infinity;
  const plotBottom = l.plot.y + l.plot.h;
  xPlan.ticks.values.forEach((v, i) => {
    const x = valuePoint(l, map, v, request.y.from).x;
    strokeLine(ctx, x, plotBottom, x, plotBottom + 0.4 * f, frame, 0.08 * f);
    const w = ctx.measureText(xPlan.texts[i]).width;
    if (x - w / 2 < labelsEnd + 0.5 * f) return; // a label that would meet the one before it is left out
    labelsEnd = x + w / 2;
    ctx.fillStyle = ink;
    drawText(ctx, { x: x - w / 2 - f, y: plotBottom + 0.5 * f, w: w + 2 * f, h: line }, xPlan.texts[i], { align: 'center', valign: 'top' });
  });
  const yPlan = planAxis(engine, request.y, style.tickCount(l.plot.h, 3.0), lang);
  yPlan.ticks.values.forEach((v, i) => {
    const y = valuePoint(l, map, request.x.from, v).y;
    strokeLine(ctx, l.plot.x - 0.4 * f, y, l.plot.x, y, frame, 0.08 * f);
    ctx.fillStyle = ink;
    ctx.font = style.text;
    drawText(ctx, { x: l.area.x, y: y - line / 2, w: l.plot.x - 0.5 * f - l.area.x, h: line }, yPlan.texts[i], { align: 'right' });
  });
  drawBottomTitle(ctx, l.area, l.plot, parameterTitle(t, facts, request.x.parameter), style);
  drawSideTitle(ctx, l.area, l.plot, parameterTitle(t, facts, request.y.parameter), style);
}

export function drawRing(ctx, centre, f) {
  for (const [colour, width] of [['#ffffff', 0.45 * f], ['#000000', 0.2 * f]]) {
    ctx.beginPath();
    ctx.strokeStyle = colour;
    ctx.lineWidth = width;
    ctx.arc(centre.x, centre.y, 0.6 * f, 0, 2 * Math.PI);
    ctx.stroke();
  }
}

function percentText(gain, step, lang) {
  return (gain > 0 ? '+' : '') + tickText(gain * 100, step * 100, lang) + '%';
}

function legendLabel(ctx, l, y, text, style) {
  const bar = l.colourBar, f = l.f;
  strokeLine(ctx, bar.x + bar.w, y, bar.x + bar.w + 0.4 * f, y, frame, 0.08 * f);
  ctx.fillStyle = ink;
  ctx.font = style.text;
  drawText(ctx, { x: bar.x + bar.w + 0.6 * f, y: y - style.line / 2, w: l.legend.x + l.legend.w - bar.x - bar.w - 0.6 * f, h: style.line }, text, { fit: true });
}

function drawGainBar(ctx, l, engine, options) {
  const f = l.f, style = new PictureStyle(f), bar = l.colourBar;
  const zero = barY(l, 0);
  const slices = (from, to, limit) => {
    const count = Math.max(1, Math.ceil(Math.abs(to - from) * 2));
    for (let i = 0; i < count; ++i) {
      const a = from + (to - from) * i / count, b = from + (to - from) * (i + 1) / count;
      ctx.fillStyle = colourText(engine.gainColour(l.scale, limit * (i + 0.5) / count));
      ctx.fillRect(bar.x, Math.min(a, b), bar.w, Math.abs(b - a) + 0.5);
    }
  };
  if (l.scale.high > 0) slices(zero, bar.y, l.scale.high);
  if (l.scale.low < 0) slices(zero, bar.y + bar.h, l.scale.low);
  strokeRect(ctx, bar, frame, 0.08 * f);
  const labels = (from, to, length) => {
    const ticks = engine.axisTicks(from, to, Math.min(8, Math.max(1, Math.floor(length / (2.2 * f)))));
    for (const gain of ticks.values) {
      if (gain === 0 && from < 0) continue; // the gains' side labels zero
      let text = percentText(gain, ticks.step, options.lang);
      if (l.scale.clipped && gain >= l.scale.high * (1 - 1e-9)) text = options.t('legend.atLeast', { text });
      legendLabel(ctx, l, barY(l, gain), text, style);
    }
  };
  if (l.scale.low < 0) labels(l.scale.low, 0, bar.y + bar.h - zero);
  labels(0, Math.max(0, l.scale.high), zero - bar.y);
}

function drawValueBar(ctx, l, map, engine, options) {
  const f = l.f, style = new PictureStyle(f), bar = l.colourBar, v = l.values;
  const yOf = (value) => bar.y + bar.h - (value - v.low) / (v.high - v.low) * bar.h;
  const count = Math.max(1, Math.ceil(bar.h * 2));
  for (let i = 0; i < count; ++i) {
    const a = bar.y + bar.h - bar.h * i / count, b = bar.y + bar.h - bar.h * (i + 1) / count;
    ctx.fillStyle = colourText(engine.valueColour(v.low, v.high, l.colouring, v.low + (v.high - v.low) * (i + 0.5) / count));
    ctx.fillRect(bar.x, b, bar.w, a - b + 0.5);
  }
  strokeRect(ctx, bar, frame, 0.08 * f);
  const ticks = engine.axisTicks(v.low, v.high, Math.min(8, Math.max(1, Math.floor(bar.h / (2.2 * f)))));
  const marks = l.colouring === 'closest'
    ? [[map.scenario.radius, options.t('legend.planetRadius')], [map.scenario.sphere, options.t('legend.sphere')]] : [];
  const within = (value) => value >= v.low && value <= v.high;
  for (const value of ticks.values) {
    const crowded = marks.some(([m]) => Math.abs(yOf(m) - yOf(value)) < style.line && within(m));
    if (crowded) continue;
    let text = tickText(value, ticks.step, options.lang);
    if (l.colouring === 'turn') {
      // Which sign is which way, at the bar's ends; a turn to the left with its plus.
      if (value > 0 && value === ticks.values[ticks.values.length - 1]) text = options.t('legend.counterClockwise', { text });
      else if (value > 0) text = `+${text}`;
      else if (value < 0 && value === ticks.values[0]) text = options.t('legend.clockwise', { text });
    }
    legendLabel(ctx, l, yOf(value), text, style);
  }
  for (const [value, text] of marks) {
    if (!within(value)) continue;
    strokeLine(ctx, bar.x, yOf(value), bar.x + bar.w, yOf(value), '#ffffff', 0.25 * f);
    legendLabel(ctx, l, yOf(value), text, style);
  }
}

function drawSwatches(ctx, l, map, engine, options) {
  const { t } = options;
  const f = l.f, style = new PictureStyle(f), line = style.line, swatch = 1.1 * f;
  let y = l.colourBar.y + l.colourBar.h + 1.2 * f;
  const textBox = (at) => ({ x: l.legend.x + swatch + 0.6 * f, y: at, w: l.legend.w - swatch - 0.6 * f, h: line });
  for (const o of swatchOutcomes) {
    if (o === 'ended' && !l.showsEnded) continue;
    ctx.fillStyle = colourText(engine.outcomeColour(o));
    const box = { x: l.legend.x, y: y + (line - swatch) / 2, w: swatch, h: swatch };
    ctx.fillRect(box.x, box.y, box.w, box.h);
    strokeRect(ctx, box, frame, 0.06 * f);
    ctx.fillStyle = ink;
    ctx.font = style.text;
    drawText(ctx, textBox(y), t(`legend.${o}`), { fit: true });
    y += 1.5 * f;
  }
  if (l.showsOffPlot) {
    const box = { x: l.legend.x, y: y + (line - swatch) / 2, w: swatch, h: swatch };
    ctx.fillStyle = '#ffffff';
    ctx.fillRect(box.x, box.y, box.w, box.h);
    const outline = new Path2D();
    outline.rect(box.x, box.y, box.w, box.h);
    markOffPlot(ctx, [box], f, outline);
    ctx.fillStyle = ink;
    ctx.font = style.text;
    drawText(ctx, textBox(y), t('legend.offPlot'), { fit: true });
    y += 1.5 * f;
  }
  if (l.hasScenarioPoint) {
    drawRing(ctx, { x: l.legend.x + swatch / 2, y: y + line / 2 }, f);
    ctx.fillStyle = ink;
    ctx.font = style.text;
    drawText(ctx, textBox(y), scenarioLegend(t, presetTitle(engine.facts, map.request.preset)), { fit: true });
  }
}

function drawLegend(ctx, l, map, engine, options) {
  const style = new PictureStyle(l.f);
  ctx.fillStyle = ink;
  ctx.font = style.bold;
  drawText(ctx, { x: l.legend.x, y: l.legend.y, w: l.legend.w, h: style.line }, options.t(`legend.${l.colouring}`), { valign: 'top', fit: true });
  if (l.partial) drawText(ctx, { x: l.legend.x, y: l.legend.y + style.line, w: l.legend.w, h: style.line }, options.t('legend.partial'), { valign: 'top' });
  if (l.colouring === 'gain') drawGainBar(ctx, l, engine, options);
  else drawValueBar(ctx, l, map, engine, options);
  drawSwatches(ctx, l, map, engine, options);
}

export function mapSubtitle(t, request, colouring, lang) {
  return t(`map.subtitle.${colouring}`, { ticks: wholeNumberText(request.ticks, lang), count: request.ticks });
}

// Draws the whole picture in the layout on a white ground.
export function drawMap(ctx, l, map, engine, options) {
  const style = new PictureStyle(l.f);
  ctx.fillStyle = '#ffffff';
  ctx.fillRect(l.area.x, l.area.y, l.area.w, l.area.h);
  drawTitle(ctx, l.title, scenarioTitle(options.t, options.t('map.title'), presetTitle(engine.facts, map.request.preset)), style);
  ctx.fillStyle = ink;
  ctx.font = style.text;
  drawText(ctx, l.subtitle, mapSubtitle(options.t, map.request, l.colouring, options.lang), { fit: true });
  drawCells(ctx, l, map, engine, options.cellImage);
  drawAxes(ctx, l, map, engine, options);
  if (l.hasScenarioPoint) drawRing(ctx, l.scenarioPoint, l.f);
  drawLegend(ctx, l, map, engine, options);
}
