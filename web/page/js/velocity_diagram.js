// SPDX-License-Identifier: GPL-3.0-or-later
// The velocity diagram of the selected cell's encounter on a canvas, as the desktop draws it: the
// planet's velocity V, the probe's before (v) and after (v′) from one origin, the velocities
// relative to the planet (u = v − V, u′ = v′ − V) from V's tip on the circle of radius |u|, the
// turn as an arc. The numbers are the engine's (record().velocities), the texts the catalogue's.

import { Outcome, outcomeIds } from './cells.js';
import { wholeNumberText } from './numbers.js';
import { PictureStyle, fontPixelsFor, drawText, drawTitle, ink, wrapped } from './picture_style.js';
import { chartColours, speedText } from './chart_picture.js';
import { scenarioTitle } from './map_picture.js';
import { turnText } from './status_texts.js';

export const diagramColours = { planet: '#202020', circle: '#9a9a9a', speed: chartColours.speed, relative: chartColours.relative };

// A difference of speeds rounds to none in the monitor's two decimals.
const roundsToNone = (value) => Math.round(value * 100) === 0;

function signedSpeed(engine, value, lang) {
  if (roundsToNone(value)) return speedText(engine, 0, lang);
  return value > 0 ? `+${speedText(engine, value, lang)}` : speedText(engine, value, lang);
}

// The sentence under the title: the gain as the difference of the speeds, or why there is no
// "after"; in brief, the difference alone or the outcome.
export function diagramSentence(run, engine, t, lang, brief = false) {
  const e = run.encounter, v = run.velocities;
  const n = run.ticks.length;
  const last = n === 0 ? 0 : run.ticks[n - 1];
  const speed = (x) => speedText(engine, x, lang);
  const flyby = v.hasAfter && e.outcome === Outcome.flyby;
  if (brief) {
    if (flyby) return t('diagram.brief', { after: speed(v.after.length), before: speed(v.before.length), gain: signedSpeed(engine, v.gain, lang) });
    return t('diagram.briefNone', { outcome: t(`outcome.${outcomeIds[e.outcome]}`) });
  }
  if (flyby) {
    const relBefore = speed(v.relBefore.length), relAfter = speed(v.relAfter.length);
    const turn = turnText(t, e.turn, lang);
    // The one-tick step keeps |u| only nearly: where it shows, the sentence says so.
    const relative = relBefore === relAfter ? t('diagram.relativeSame', { rel: relBefore, turn })
      : t('diagram.relativeNear', { before: relBefore, after: relAfter, turn });
    const longer = roundsToNone(v.gain) ? 'diagram.asLong' : v.gain > 0 ? 'diagram.longer' : 'diagram.shorter';
    return t('diagram.gain', { after: speed(v.after.length), before: speed(v.before.length), gain: signedSpeed(engine, v.gain, lang),
      relative, longer: t(longer) });
  }
  switch (e.outcome) {
    case Outcome.crash: return t('diagram.crash', { crash: wholeNumberText(e.crashTick, lang) });
    case Outcome.miss: return t('diagram.miss');
    case Outcome.captured: return t('diagram.captured', { last: wholeNumberText(last, lang) });
    default: return t('diagram.ended', { last: wholeNumberText(last, lang) });
  }
}

// Where the parts lie: title, sentence, key and the plot; the plot's origin and scale (y up).
export function layoutDiagram(ctx, area, run, engine, options) {
  const { t, lang } = options;
  const f = options.fontPixels ?? fontPixelsFor(area.w, area.h);
  const style = new PictureStyle(f);
  const line = style.line, pad = 0.8 * f;
  const v = run.velocities;
  const l = { area, f, hasAfter: v.hasAfter };
  l.title = { x: area.x + pad, y: area.y + pad, w: area.w - 2 * pad, h: 1.45 * line };
  ctx.font = style.text;
  // An area short for its text: the sentence in brief, on one line, and no key, as the desktop's
  // below 24 lines; on a page's narrow box also where the words would take more than a third of it.
  const full = wrapped(ctx, diagramSentence(run, engine, t, lang), l.title.w);
  const keyLines = wrapped(ctx, t(v.hasAfter ? 'diagram.keyAfter' : 'diagram.keyBefore'), l.title.w);
  l.brief = area.h < 24 * f || (Math.max(2, full.length) + keyLines.length) * line > 0.35 * area.h;
  l.sentenceLines = l.brief ? [diagramSentence(run, engine, t, lang, true)] : full;
  l.sentence = { x: l.title.x, y: l.title.y + l.title.h, w: l.title.w, h: l.brief ? line : Math.max(2 * line, l.sentenceLines.length * line) };
  l.keyLines = l.brief ? [] : keyLines;
  l.key = { x: l.title.x, y: l.sentence.y + l.sentence.h + (l.brief ? 0 : 0.3 * f), w: l.title.w, h: l.keyLines.length * line };
  const top = l.key.y + l.key.h + 0.8 * f;
  l.plot = { x: area.x + pad, y: top, w: area.w - 2 * pad, h: Math.max(1, area.y + area.h - pad - top) };

  // Every tip and the circle about V's tip, with room for the labels round them.
  const radius = Number.isFinite(v.relBefore.length) ? v.relBefore.length : 0;
  let left = Math.min(0, v.planet.x - radius, v.before.x), right = Math.max(0, v.planet.x + radius, v.before.x);
  let bottom = Math.min(0, -radius, v.before.y), up = Math.max(0, radius, v.before.y);
  if (v.hasAfter) {
    const r = v.relAfter.length;
    left = Math.min(left, v.after.x, v.planet.x - r);
    right = Math.max(right, v.after.x, v.planet.x + r);
    bottom = Math.min(bottom, v.after.y, -r);
    up = Math.max(up, v.after.y, r);
  }
  const spanX = Math.max(right - left, 1e-9), spanY = Math.max(up - bottom, 1e-9);
  const room = { x: l.plot.x + 4 * f, y: l.plot.y + 1.5 * f, w: l.plot.w - 8 * f, h: l.plot.h - 3 * f };
  l.scale = Number.isFinite(spanX + spanY) ? Math.max(1e-9, Math.min(room.w / spanX, room.h / spanY)) : 1;
  l.origin = { x: room.x + room.w / 2 - (left + right) / 2 * l.scale, y: room.y + room.h / 2 + (bottom + up) / 2 * l.scale };
  l.at = (p) => ({ x: l.origin.x + p.x * l.scale, y: l.origin.y - p.y * l.scale });
  return l;
}

function drawArrow(ctx, from, to, colour, dashed, f) {
  const length = Math.hypot(to.x - from.x, to.y - from.y);
  if (!(length > 0)) return;
  const head = Math.min(0.9 * f, 0.45 * length);
  const ux = (to.x - from.x) / length, uy = (to.y - from.y) / length;
  ctx.beginPath();
  ctx.setLineDash(dashed ? [0.7 * f, 0.35 * f] : []);
  ctx.strokeStyle = colour;
  ctx.lineWidth = 0.18 * f;
  ctx.lineCap = 'butt';
  ctx.moveTo(from.x, from.y);
  ctx.lineTo(to.x - ux * head * 0.8, to.y - uy * head * 0.8);
  ctx.stroke();
  ctx.setLineDash([]);
  ctx.beginPath();
  ctx.fillStyle = colour;
  ctx.moveTo(to.x, to.y);
  ctx.lineTo(to.x - ux * head - uy * head * 0.4, to.y - uy * head + ux * head * 0.4);
  ctx.lineTo(to.x - ux * head + uy * head * 0.4, to.y - uy * head - ux * head * 0.4);
  ctx.closePath();
  ctx.fill();
}

const inside = (outer, box) => box.x >= outer.x && box.y >= outer.y && box.x + box.w <= outer.x + outer.w && box.y + box.h <= outer.y + outer.h;
const intersects = (a, b) => a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
function crosses(box, [a, b]) {
  const steps = Math.max(8, Math.floor(Math.hypot(b.x - a.x, b.y - a.y) / 2));
  for (let i = 0; i <= steps; ++i) {
    const x = a.x + (b.x - a.x) * i / steps, y = a.y + (b.y - a.y) * i / steps;
    if (x >= box.x && x <= box.x + box.w && y >= box.y && y <= box.y + box.h) return true;
  }
  return false;
}

// Labels placed where they cross no arrow and no other label, nearest their arrow's middle first;
// where the plot is short of room, over an arrow (on their white ground) or further off rather
// than over another label.
class LabelPlaces {
  constructor(arrows, plot) { this.arrows = arrows; this.plot = plot; this.taken = []; }
  // On the plot and clear of the other labels; clear of the arrows too unless `overArrows`.
  free(box, overArrows = false) {
    return inside(this.plot, box) && !this.taken.some((r) => intersects(r, box)) && (overArrows || !this.arrows.some((a) => crosses(box, a)));
  }
  take(box) { this.taken.push(box); return box; }
  // The place on the plot nearest `wanted` that no other label takes, over the arrows if need be.
  nearest(wanted) {
    const p = this.plot, step = Math.max(1, wanted.h / 3);
    let best = null, distance = Infinity;
    for (let y = p.y; y + wanted.h <= p.y + p.h; y += step)
      for (let x = p.x; x + wanted.w <= p.x + p.w; x += step) {
        const d = Math.hypot(x - wanted.x, y - wanted.y);
        if (d < distance && this.free({ x, y, w: wanted.w, h: wanted.h }, true)) { best = { x, y, w: wanted.w, h: wanted.h }; distance = d; }
      }
    return best;
  }
  beside([a, b], size, gap) {
    let nx = -(b.y - a.y), ny = b.x - a.x;
    const n = Math.hypot(nx, ny);
    [nx, ny] = n > 0 ? [nx / n, ny / n] : [0, -1];
    const reach = gap + Math.abs(nx) * size.w / 2 + Math.abs(ny) * size.h / 2;
    const boxes = [];
    for (const t of [0.5, 0.38, 0.62, 0.26, 0.74, 0.15, 0.85])
      for (const side of [1, -1])
        for (const further of [1, 1.8]) {
          const cx = a.x + (b.x - a.x) * t + nx * side * reach * further, cy = a.y + (b.y - a.y) * t + ny * side * reach * further;
          boxes.push({ x: cx - size.w / 2, y: cy - size.h / 2, w: size.w, h: size.h });
        }
    for (const overArrows of [false, true]) {
      const found = boxes.find((box) => this.free(box, overArrows));
      if (found) return this.take(found);
    }
    const first = boxes[0];
    const near = this.nearest(first);
    if (near) return this.take(near);
    const p = this.plot;
    first.x = Math.min(Math.max(first.x, p.x), Math.max(p.x, p.x + p.w - first.w));
    first.y = Math.min(Math.max(first.y, p.y), Math.max(p.y, p.y + p.h - first.h));
    return this.take(first);
  }
  at(centres, size) {
    const box = (c) => ({ x: c.x - size.w / 2, y: c.y - size.h / 2, w: size.w, h: size.h });
    for (const overArrows of [false, true])
      for (const c of centres) if (this.free(box(c), overArrows)) return this.take(box(c));
    return this.take(this.nearest(box(centres[0])) ?? box(centres[0]));
  }
}

function drawLabel(ctx, box, text, colour, style) {
  ctx.fillStyle = 'rgba(255,255,255,0.85)';
  ctx.fillRect(box.x, box.y, box.w, box.h);
  ctx.font = style.bold;
  ctx.fillStyle = colour;
  drawText(ctx, box, text, { align: 'center' });
}

// Draws the diagram; returns the labels it wrote, each {name, text, box}, for the page's tests.
export function drawDiagram(ctx, l, run, engine, options) {
  const { t, lang } = options;
  const f = l.f, style = new PictureStyle(f), line = style.line;
  const v = run.velocities, e = run.encounter;
  ctx.fillStyle = '#ffffff';
  ctx.fillRect(l.area.x, l.area.y, l.area.w, l.area.h);
  drawTitle(ctx, l.title, scenarioTitle(t, t('diagram.title'), options.title), style);
  ctx.fillStyle = ink;
  ctx.font = style.text;
  l.sentenceLines.forEach((s, i) => drawText(ctx, { x: l.sentence.x, y: l.sentence.y + i * line, w: l.sentence.w, h: line }, s, { valign: 'top', fit: l.brief }));
  l.keyLines.forEach((s, i) => drawText(ctx, { x: l.key.x, y: l.key.y + i * line, w: l.key.w, h: line }, s, { valign: 'top' }));
  const labels = [];
  // Numbers out of range have no picture to scale.
  if (e.outcome === Outcome.ended) return labels;
  ctx.save();
  ctx.beginPath();
  ctx.rect(l.plot.x, l.plot.y, l.plot.w, l.plot.h);
  ctx.clip();

  const origin = l.origin, planetTip = l.at(v.planet), beforeTip = l.at(v.before);
  const afterTip = v.hasAfter ? l.at(v.after) : beforeTip;
  const arrows = [[origin, planetTip], [origin, beforeTip], [planetTip, beforeTip]];
  if (v.hasAfter) arrows.push([origin, afterTip], [planetTip, afterTip]);
  const places = new LabelPlaces(arrows, l.plot);

  // Where u can turn to while |u| stays as it is: the circle about V's tip.
  const radius = v.relBefore.length * l.scale;
  if (Number.isFinite(radius) && radius > 0) {
    ctx.beginPath();
    ctx.setLineDash([0.12 * f, 0.3 * f]);
    ctx.strokeStyle = diagramColours.circle;
    ctx.lineWidth = 0.08 * f;
    ctx.arc(planetTip.x, planetTip.y, radius, 0, 2 * Math.PI);
    ctx.stroke();
    ctx.setLineDash([]);
  }

  // The turn, from u to u′, as an arc about V's tip (counter-clockwise positive), its angle beside it.
  if (v.hasAfter && !Number.isNaN(e.turn) && radius > 0) {
    const r = Math.max(1.5 * f, 0.3 * radius);
    const start = Math.atan2(v.relBefore.y, v.relBefore.x); // counter-clockwise from +x, y up
    const turn = e.turn * Math.PI / 180;
    const point = (angle, reach) => ({ x: planetTip.x + reach * Math.cos(angle), y: planetTip.y - reach * Math.sin(angle) });
    ctx.beginPath();
    ctx.strokeStyle = diagramColours.relative;
    ctx.lineWidth = 0.12 * f;
    ctx.arc(planetTip.x, planetTip.y, r, -start, -(start + turn), turn > 0);
    ctx.stroke();
    // Its head shows which way u turned, along the arc's last direction.
    const end = start + turn, end0 = point(end, r), sign = turn >= 0 ? 1 : -1;
    const along = { x: -Math.sin(end) * sign * 0.7 * f, y: -Math.cos(end) * sign * 0.7 * f };
    drawArrow(ctx, { x: end0.x - along.x, y: end0.y - along.y }, { x: end0.x + along.x, y: end0.y + along.y }, diagramColours.relative, false, 0.8 * f);
    const text = turnText(t, e.turn, lang);
    ctx.font = style.bold;
    const size = { w: ctx.measureText(text).width + 0.4 * f, h: 1.3 * f };
    const centres = [];
    for (let out = 0; out <= 10; ++out)
      for (const step of [0, 0.15, -0.15, 0.3, -0.3, 0.45, -0.45]) {
        const angle = start + turn * (0.5 + step);
        const ux = Math.cos(angle), uy = Math.sin(angle);
        const reach = r + 0.4 * f + out * f + Math.abs(ux) * size.w / 2 + Math.abs(uy) * size.h / 2;
        centres.push(point(angle, reach));
      }
    const box = places.at(centres, size);
    drawLabel(ctx, box, text, diagramColours.relative, style);
    labels.push({ name: 'turn', text, box });
  }

  drawArrow(ctx, origin, planetTip, diagramColours.planet, false, f);
  drawArrow(ctx, origin, beforeTip, diagramColours.speed, true, f);
  drawArrow(ctx, planetTip, beforeTip, diagramColours.relative, true, f);
  if (v.hasAfter) {
    drawArrow(ctx, origin, afterTip, diagramColours.speed, false, f);
    drawArrow(ctx, planetTip, afterTip, diagramColours.relative, false, f);
  }
  ctx.beginPath();
  ctx.fillStyle = ink;
  ctx.arc(origin.x, origin.y, 0.22 * f, 0, 2 * Math.PI);
  ctx.fill();

  const label = (name, from, to, symbol, length, colour) => {
    const text = `${symbol} = ${speedText(engine, length, lang)}`;
    ctx.font = style.bold;
    const box = places.beside([from, to], { w: ctx.measureText(text).width + 0.4 * f, h: 1.3 * f }, 0.5 * f);
    drawLabel(ctx, box, text, colour, style);
    labels.push({ name, text, box });
  };
  label('planet', origin, planetTip, '|V|', v.planet.length, diagramColours.planet);
  label('before', origin, beforeTip, '|v|', v.before.length, diagramColours.speed);
  label('relBefore', planetTip, beforeTip, '|u|', v.relBefore.length, diagramColours.relative);
  if (v.hasAfter) {
    label('after', origin, afterTip, '|v′|', v.after.length, diagramColours.speed);
    label('relAfter', planetTip, afterTip, '|u′|', v.relAfter.length, diagramColours.relative);
  }
  ctx.restore();
  return labels;
}
