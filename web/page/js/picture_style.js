// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures' type and lines, as the desktop's pictures draw them: sizes follow the text's size.

export const ink = '#202020';
export const frame = '#404040';
const family = '"DejaVu Sans", "Segoe UI", Arial, sans-serif';

// The text's size that follows an area: a fifty-fifth of its width, a thirty-eighth of its height.
export function fontPixelsFor(width, height) {
  return Math.min(48, Math.max(8, Math.min(width / 55, height / 38)));
}

// The lines of a text broken at its blanks to fit `width`, as `ctx` measures it.
export function wrapped(ctx, text, width) {
  const lines = [];
  let current = '';
  for (const word of text.split(' ')) {
    const tried = current ? `${current} ${word}` : word;
    if (current && ctx.measureText(tried).width > width) { lines.push(current); current = word; } else current = tried;
  }
  if (current) lines.push(current);
  return lines;
}

export class PictureStyle {
  constructor(f) {
    this.f = f;
    this.line = 1.3 * f;
    this.text = `${f}px ${family}`;
    this.bold = `bold ${f}px ${family}`;
    this.titleSize = 1.45 * f;
  }

  titleFont(size = this.titleSize) { return `bold ${size}px ${family}`; }

  tickCount(length, spacing) {
    return Math.min(10, Math.max(2, Math.floor(length / (spacing * this.f))));
  }
}

export function colourText(rgb) {
  return `#${(rgb >>> 0 & 0xffffff).toString(16).padStart(6, '0')}`;
}

// The text cut at its end with "…" where it is wider than `width`.
export function elided(ctx, text, width) {
  if (ctx.measureText(text).width <= width) return text;
  let lo = 0, hi = text.length;
  while (lo < hi) {
    const mid = (lo + hi + 1) >> 1;
    if (ctx.measureText(text.slice(0, mid) + '…').width <= width) lo = mid; else hi = mid - 1;
  }
  return text.slice(0, lo) + '…';
}

// Text in a box, aligned 'left' | 'right' | 'center' across and 'top' | 'middle' | 'bottom' down.
export function drawText(ctx, box, text, { align = 'left', valign = 'middle', fit = false } = {}) {
  const shown = fit ? elided(ctx, text, box.w) : text;
  ctx.textAlign = align;
  ctx.textBaseline = valign === 'middle' ? 'middle' : valign === 'top' ? 'top' : 'bottom';
  const x = align === 'left' ? box.x : align === 'right' ? box.x + box.w : box.x + box.w / 2;
  const y = valign === 'middle' ? box.y + box.h / 2 : valign === 'top' ? box.y : box.y + box.h;
  ctx.fillText(shown, x, y);
}

// Smaller, down to the text's size, where the box is narrow; shortened beyond that.
export function drawTitle(ctx, box, text, style) {
  ctx.fillStyle = ink;
  ctx.font = style.titleFont();
  const wide = ctx.measureText(text).width;
  if (wide > box.w) ctx.font = style.titleFont(Math.max(style.f, Math.floor(style.titleSize * box.w / wide)));
  drawText(ctx, box, text, { fit: true });
}

export function drawBottomTitle(ctx, area, panel, text, style) {
  ctx.fillStyle = ink;
  ctx.font = style.bold;
  const centre = panel.x + panel.w / 2;
  const half = Math.min(centre - area.x, area.x + area.w - centre);
  drawText(ctx, { x: centre - half, y: panel.y + panel.h + 0.5 * style.f + style.line, w: 2 * half, h: style.line }, text,
    { align: 'center', valign: 'top', fit: true });
}

export function drawSideTitle(ctx, area, panel, text, style) {
  ctx.save();
  ctx.fillStyle = ink;
  ctx.font = style.bold;
  ctx.translate(area.x + 0.8 * style.f, panel.y + panel.h / 2);
  ctx.rotate(-Math.PI / 2);
  drawText(ctx, { x: -panel.h / 2, y: 0, w: panel.h, h: style.line }, text, { align: 'center', valign: 'top', fit: true });
  ctx.restore();
}

export function strokeLine(ctx, x0, y0, x1, y1, colour, width, dash = []) {
  ctx.beginPath();
  ctx.setLineDash(dash);
  ctx.strokeStyle = colour;
  ctx.lineWidth = width;
  ctx.moveTo(x0, y0);
  ctx.lineTo(x1, y1);
  ctx.stroke();
  ctx.setLineDash([]);
}

export function strokeRect(ctx, r, colour, width) {
  ctx.strokeStyle = colour;
  ctx.lineWidth = width;
  ctx.strokeRect(r.x, r.y, r.w, r.h);
}
