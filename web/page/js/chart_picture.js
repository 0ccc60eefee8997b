// SPDX-License-Identifier: GPL-3.0-or-later
// The encounter chart on a canvas, as the desktop draws it: the speed in the plot's frame and
// relative to the planet above, the distance to the planet below, on one tick axis; the time in
// the sphere shaded, entry, exit and crash marked, the outcome and the gain said in words.

import { Outcome } from './cells.js';
import { tickText, wholeNumberText, roundUp } from './numbers.js';
import { PictureStyle, fontPixelsFor, wrapped, drawText, drawTitle, drawBottomTitle, drawSideTitle, strokeLine, strokeRect,
  ink, frame } from './picture_style.js';
import { scenarioTitle } from './map_picture.js';

// Okabe and Ito's vermillion and blue for the speeds, near black for the distance.
export const chartColours = { speed: '#d55e00', relative: '#0072b2', distance: '#202020', inside: '#e8e8e8', grid: '#e4e4e4', event: '#606060' };

const keyItems = [['chart.keySpeed', chartColours.speed, false], ['chart.keyRelative', chartColours.relative, false], ['chart.keyInside', chartColours.inside, true]];

export function gainText(engine, gain, lang) {
  return engine.formatReadout(gain, 'percent', lang === 'it' ? ',' : '.');
}

// "un guadagno dell'87%", "una perdita del 12%", as the desktop's chart says it: Italian's article
// follows the number as it is read (otto, uno and undici start with a vowel, zero with a z), and a
// loss too small to show is no loss.
export function gainPhrase(engine, gain, t, lang) {
  if (Number.isNaN(gain)) return t('gain.unknown');
  const none = gainText(engine, 0, lang);
  const loss = gain < 0 && gainText(engine, -gain, lang) !== none;
  const percent = loss ? gainText(engine, -gain, lang) : gain >= 0 ? gainText(engine, gain, lang) : none;
  const digits = percent.slice(0, -1);
  if (digits === '0') return t('gain.zero', { percent });
  const vowel = digits.startsWith('8') || digits === '1' || digits === '11';
  return t(`${loss ? 'loss' : 'gain'}.${vowel ? 'vowel' : 'consonant'}`, { percent });
}

export function speedText(engine, speed, lang) {
  return engine.formatReadout(speed, 'twoDecimals', lang === 'it' ? ',' : '.');
}

export function chartSentence(run, engine, t, lang) {
  const e = run.encounter;
  const n = run.ticks.length;
  const last = n === 0 ? 0 : run.ticks[n - 1];
  const whole = (v) => wholeNumberText(v, lang);
  switch (e.outcome) {
    case Outcome.flyby:
      return t('chart.flyby', {
        enter: whole(e.enterTick), exit: whole(e.exitTick),
        gain: gainPhrase(engine, e.gain, t, lang),
        first: speedText(engine, run.speed[0], lang), last: speedText(engine, run.speed[n - 1], lang),
        relEnter: speedText(engine, e.relSpeedEnter, lang), relExit: speedText(engine, e.relSpeedExit, lang),
      });
    case Outcome.crash:
      return e.enterTick !== 0 ? t('chart.crashInside', { enter: whole(e.enterTick), crash: whole(e.crashTick) })
        : t('chart.crash', { crash: whole(e.crashTick) });
    case Outcome.captured: return t('chart.captured', { enter: whole(e.enterTick), last: whole(last) });
    case Outcome.miss: return t('chart.miss');
    default: return t('chart.ended', { last: whole(last) });
  }
}

function finiteMax(values) {
  let top = 0;
  for (const v of values) if (Number.isFinite(v) && v > top) top = v;
  return top;
}

function keyPlaces(ctx, key, style, t) {
  ctx.font = style.text;
  const places = [];
  let x = key.x, y = key.y;
  for (const [id] of keyItems) {
    const w = 1.8 * style.f + 0.4 * style.f + ctx.measureText(t(id)).width;
    if (x > key.x && x + w > key.x + key.w) { x = key.x; y += style.line; }
    places.push({ x, y });
    x += w + 1.5 * style.f;
  }
  return places;
}

export function layoutChart(ctx, area, run, engine, options) {
  const { t, lang } = options;
  const f = options.fontPixels ?? fontPixelsFor(area.w, area.h);
  const style = new PictureStyle(f);
  const line = style.line, pad = 0.8 * f;
  const n = run.ticks.length;
  const l = { area, f, firstTick: 0, lastTick: n === 0 ? 1 : run.ticks[n - 1] };
  l.speedTop = roundUp(Math.max(1e-9, 1.05 * Math.max(finiteMax(run.speed), finiteMax(run.relSpeed))));
  const around = 4 * Math.max(run.sphere, run.radius);
  l.distanceTop = roundUp(Math.max(1e-9, 1.05 * Math.min(finiteMax(run.distance), around)));
  l.title = { x: area.x + pad, y: area.y + pad, w: area.w - 2 * pad, h: 1.45 * line };
  ctx.font = style.text;
  l.sentenceLines = wrapped(ctx, chartSentence(run, engine, t, lang), l.title.w);
  l.sentence = { x: l.title.x, y: l.title.y + l.title.h, w: l.title.w, h: Math.max(2 * line, l.sentenceLines.length * line) };
  l.key = { x: l.title.x, y: l.sentence.y + l.sentence.h + 0.3 * f, w: l.title.w, h: line };
  l.keyPlaces = keyPlaces(ctx, l.key, style, t);
  l.key.h = l.keyPlaces[l.keyPlaces.length - 1].y - l.key.y + line;

  const top = l.key.y + l.key.h + 0.8 * f;
  const bottom = area.y + area.h - pad - 2 * line - 0.4 * f;
  const gap = 1.2 * f;
  const speedHeight = Math.max(1, (bottom - top - gap) * 0.6);
  let labels = 0;
  for (const topValue of [l.speedTop, l.distanceTop]) {
    const ticks = engine.axisTicks(0, topValue, style.tickCount(speedHeight, 2.5));
    for (const v of ticks.values) labels = Math.max(labels, ctx.measureText(tickText(v, ticks.step, lang)).width);
  }
  const left = area.x + pad + line + 0.4 * f + labels + 0.5 * f;
  const right = Math.max(left + 1, area.x + area.w - pad - 0.5 * f);
  l.speedPanel = { x: left, y: top, w: right - left, h: speedHeight };
  const distanceTop = top + speedHeight + gap;
  l.distancePanel = { x: left, y: distanceTop, w: right - left, h: Math.max(1, bottom - distanceTop) };
  l.tickX = (tick) => l.speedPanel.x + (tick - l.firstTick) / (l.lastTick - l.firstTick) * l.speedPanel.w;
  l.speedY = (v) => l.speedPanel.y + l.speedPanel.h - v / l.speedTop * l.speedPanel.h;
  l.distanceY = (v) => l.distancePanel.y + l.distancePanel.h - v / l.distanceTop * l.distancePanel.h;
  return l;
}

// A text on a ground that keeps it readable over the lines.
function drawLabel(ctx, box, text, valign) {
  const w = ctx.measureText(text).width;
  ctx.fillStyle = 'rgba(255,255,255,0.8)';
  ctx.fillRect(box.x - 2, box.y, Math.min(box.w, w) + 4, box.h);
  ctx.fillStyle = ink;
  drawText(ctx, box, text, { valign });
}

// The line of one value over the ticks; where the ticks outnumber the pixel columns, a band:
// each column from its least to its greatest value, the previous column's last value included.
function chartLine(l, run, values, y, lineWidth) {
  const line = { points: [], columns: [] };
  const n = run.ticks.length;
  const columns = Math.max(1, Math.ceil(l.speedPanel.w));
  if (n <= columns) {
    for (let i = 0; i < n; ++i) line.points.push([l.tickX(run.ticks[i]), y(values[i])]);
    return line;
  }
  let previous = null;
  for (let i = 0; i < n;) {
    const column = Math.floor(l.tickX(run.ticks[i]));
    let lo = previous ?? values[i], hi = lo;
    let j = i;
    for (; j < n && Math.floor(l.tickX(run.ticks[j])) === column; ++j) {
      lo = Math.min(lo, values[j]);
      hi = Math.max(hi, values[j]);
    }
    previous = values[j - 1];
    const top = y(hi), bottom = y(lo);
    const grow = Math.max(0, lineWidth - (bottom - top)) / 2;
    line.columns.push({ x: column, y: top - grow, w: 1, h: bottom - top + 2 * grow });
    i = j;
  }
  return line;
}

function drawChartLine(ctx, line, colour, width) {
  ctx.fillStyle = colour;
  for (const c of line.columns) ctx.fillRect(c.x, c.y, c.w, c.h);
  if (line.points.length === 0) return;
  ctx.beginPath();
  ctx.strokeStyle = colour;
  ctx.lineWidth = width;
  ctx.lineCap = 'round';
  ctx.lineJoin = 'round';
  line.points.forEach(([x, y], i) => (i === 0 ? ctx.moveTo(x, y) : ctx.lineTo(x, y)));
  ctx.stroke();
}

function drawPanelFrame(ctx, l, panel, ticks, y, lang, style) {
  const f = style.f;
  for (const v of ticks.values) {
    strokeLine(ctx, panel.x, y(v), panel.x + panel.w, y(v), chartColours.grid, 0.06 * f);
    strokeLine(ctx, panel.x - 0.4 * f, y(v), panel.x, y(v), frame, 0.08 * f);
    ctx.fillStyle = ink;
    ctx.font = style.text;
    drawText(ctx, { x: l.area.x, y: y(v) - style.line / 2, w: panel.x - 0.5 * f - l.area.x, h: style.line }, tickText(v, ticks.step, lang), { align: 'right' });
  }
}

function intersects(a, b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

function drawEvent(ctx, l, tick, label, left, style, taken) {
  const f = style.f;
  const x = l.tickX(tick);
  strokeLine(ctx, x, l.speedPanel.y, x, l.distancePanel.y + l.distancePanel.h, chartColours.event, 0.1 * f, [0.4 * f, 0.2 * f]);
  ctx.font = style.text;
  const w = ctx.measureText(label).width + 0.2 * f;
  if (left ? x - 0.3 * f - w < l.speedPanel.x : x + 0.3 * f + w > l.speedPanel.x + l.speedPanel.w) left = !left;
  const box = { x: left ? x - 0.3 * f - w : x + 0.3 * f, y: l.speedPanel.y + 0.2 * f, w, h: 1.3 * f };
  while (taken.some((r) => intersects(r, box))) box.y += 1.3 * f;
  taken.push(box);
  drawLabel(ctx, box, label, 'middle');
}

export function drawChart(ctx, l, run, engine, options) {
  const { t, lang } = options;
  const f = l.f, style = new PictureStyle(f), line = style.line;
  const e = run.encounter;
  ctx.fillStyle = '#ffffff';
  ctx.fillRect(l.area.x, l.area.y, l.area.w, l.area.h);
  drawTitle(ctx, l.title, scenarioTitle(t, t('chart.title'), options.title), style);
  ctx.fillStyle = ink;
  ctx.font = style.text;
  l.sentenceLines.forEach((s, i) => drawText(ctx, { x: l.sentence.x, y: l.sentence.y + i * line, w: l.sentence.w, h: line }, s, { valign: 'top' }));
  keyItems.forEach(([id, colour, patch], i) => {
    const at = l.keyPlaces[i];
    const mark = { x: at.x, y: at.y + 0.2 * f, w: 1.8 * f, h: line - 0.4 * f };
    if (patch) { ctx.fillStyle = colour; ctx.fillRect(mark.x, mark.y, mark.w, mark.h); }
    else strokeLine(ctx, mark.x, mark.y + mark.h / 2, mark.x + mark.w, mark.y + mark.h / 2, colour, 0.25 * f);
    ctx.fillStyle = ink;
    ctx.font = style.text;
    drawText(ctx, { x: mark.x + mark.w + 0.4 * f, y: at.y, w: l.key.x + l.key.w - mark.x - mark.w - 0.4 * f, h: line }, t(id), { fit: true });
  });

  // The time inside the sphere, shaded across both panels.
  const n = run.ticks.length;
  for (let i = 0; i < n; ++i) {
    if (!run.inside[i]) continue;
    let j = i;
    while (j + 1 < n && run.inside[j + 1]) ++j;
    const x0 = l.tickX(run.ticks[i] - 0.5), x1 = l.tickX(run.ticks[j] + 0.5);
    ctx.fillStyle = chartColours.inside;
    for (const p of [l.speedPanel, l.distancePanel]) {
      const a = Math.max(x0, p.x), b = Math.min(x1, p.x + p.w);
      ctx.fillRect(a, p.y, b - a, p.h);
    }
    i = j;
  }

  drawPanelFrame(ctx, l, l.speedPanel, engine.axisTicks(0, l.speedTop, style.tickCount(l.speedPanel.h, 2.5)), l.speedY, lang, style);
  drawPanelFrame(ctx, l, l.distancePanel, engine.axisTicks(0, l.distanceTop, style.tickCount(l.distancePanel.h, 2.5)), l.distanceY, lang, style);
  const ticks = engine.axisTicks(l.firstTick, l.lastTick, style.tickCount(l.distancePanel.w, 6));
  const base = l.distancePanel.y + l.distancePanel.h;
  for (const tick of ticks.values) {
    strokeLine(ctx, l.tickX(tick), base, l.tickX(tick), base + 0.4 * f, frame, 0.08 * f);
    const text = tickText(tick, ticks.step, lang);
    ctx.font = style.text;
    const w = ctx.measureText(text).width;
    const x = Math.min(l.tickX(tick) - w / 2, l.area.x + l.area.w - 0.2 * f - w);
    ctx.fillStyle = ink;
    drawText(ctx, { x, y: base + 0.5 * f, w, h: line }, text, { valign: 'top' });
  }
  drawBottomTitle(ctx, l.area, l.distancePanel, t('chart.tick'), style);
  drawSideTitle(ctx, l.area, l.speedPanel, t('chart.speedAxis'), style);
  drawSideTitle(ctx, l.area, l.distancePanel, t('chart.distanceAxis'), style);

  const speedWidth = 0.22 * f, distanceWidth = 0.18 * f;
  const relative = chartLine(l, run, run.relSpeed, l.speedY, speedWidth);
  const speed = chartLine(l, run, run.speed, l.speedY, speedWidth);
  const distance = chartLine(l, run, run.distance, l.distanceY, distanceWidth);
  const clipped = (panel, draw) => {
    ctx.save();
    ctx.beginPath();
    ctx.rect(panel.x, panel.y - 0.2 * f, panel.w, panel.h + 0.4 * f);
    ctx.clip();
    draw();
    ctx.restore();
  };
  clipped(l.speedPanel, () => { drawChartLine(ctx, relative, chartColours.relative, speedWidth); drawChartLine(ctx, speed, chartColours.speed, speedWidth); });
  clipped(l.distancePanel, () => drawChartLine(ctx, distance, chartColours.distance, distanceWidth));

  // The sphere's and the planet's radius, labelled at the right end above their lines.
  ctx.font = style.text;
  const labels = [];
  const reference = (d, text) => {
    if (!(d > 0 && d <= l.distanceTop)) return;
    const p = l.distancePanel;
    strokeLine(ctx, p.x, l.distanceY(d), p.x + p.w, l.distanceY(d), chartColours.event, 0.1 * f, [0.4 * f, 0.2 * f]);
    const w = ctx.measureText(text).width + 0.2 * f;
    const box = { x: p.x + p.w - 0.3 * f - w, y: l.distanceY(d) - line, w, h: line };
    for (const r of labels) if (intersects(r, box)) box.x = r.x - f - w;
    if (box.x < p.x) { box.x = p.x + p.w - 0.3 * f - w; box.y = l.distanceY(d); }
    box.y = Math.min(box.y + box.h, p.y + p.h) - box.h;
    labels.push(box);
    drawLabel(ctx, box, text, 'bottom');
  };
  reference(run.sphere, t('chart.sphere'));
  reference(run.radius, t('chart.radius'));

  const taken = [];
  if (e.enterTick !== 0) drawEvent(ctx, l, e.enterTick, t('chart.enter'), true, style, taken);
  if (e.exitTick !== 0) drawEvent(ctx, l, e.exitTick, t('chart.exit'), false, style, taken);
  if (e.crashTick !== 0) drawEvent(ctx, l, e.crashTick, t('chart.crashEvent'), false, style, taken);

  // The final gain where the speed line ends, clear of it: above, else below, else on it.
  if (n > 0 && !Number.isNaN(e.gain) && e.outcome !== Outcome.crash) {
    const text = t('chart.gain', { gain: gainText(engine, e.gain, lang) });
    ctx.font = style.bold;
    const w = ctx.measureText(text).width + 0.2 * f;
    const p = l.speedPanel;
    const x = p.x + p.w - 0.3 * f - w;
    let high = p.y + p.h, low = p.y;
    for (const [px, py] of speed.points) if (px >= x) { high = Math.min(high, py); low = Math.max(low, py); }
    for (const c of speed.columns) if (c.x + c.w >= x) { high = Math.min(high, c.y); low = Math.max(low, c.y + c.h); }
    let top = high - line - 0.3 * f;
    if (top < p.y + 0.2 * f) top = low + 0.3 * f + line < p.y + p.h ? low + 0.3 * f : l.speedY(run.speed[n - 1]) - line / 2;
    const ground = ctx.measureText(text).width;
    ctx.fillStyle = 'rgba(255,255,255,0.8)';
    ctx.fillRect(x + w - ground - 2, top, ground + 4, line);
    ctx.fillStyle = '#a34800';
    drawText(ctx, { x, y: top, w, h: line }, text, { align: 'right' });
  }
  strokeRect(ctx, l.speedPanel, frame, 0.08 * f);
  strokeRect(ctx, l.distancePanel, frame, 0.08 * f);
}
