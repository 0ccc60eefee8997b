// SPDX-License-Identifier: GPL-3.0-or-later
// The ranges a zoom on the map gives its axes, as texts for the axis boxes.

// A decimal text with "." whatever the language, without trailing zeros.
function rangeText(value, decimals) {
  let text = value.toFixed(decimals);
  if (text.includes('.')) text = text.replace(/0+$/, '').replace(/\.$/, '');
  return text === '-0' ? '0' : text;
}

// The axis from `from` to `to` in as many steps as before, each end rounded to a tenth of the
// new step so that the boxes read short texts; exact where rounding would make the ends meet.
export function zoomedAxis(axis, from, to, roundTripText) {
  const steps = Math.max(2, Number.parseInt(axis.steps, 10) || 2);
  const step = Math.abs(to - from) / (steps - 1);
  const decimals = Math.min(15, Math.max(0, Math.ceil(-Math.log10(step)) + 1));
  const zoomed = { ...axis, from: rangeText(from, decimals), to: rangeText(to, decimals) };
  if (zoomed.from === zoomed.to) {
    zoomed.from = roundTripText(from);
    zoomed.to = roundTripText(to);
  }
  return zoomed;
}

// A range scaled by `factor` about `centre`, which stays where it is: below 1 zooms in.
export function scaledRange(range, centre, factor) {
  return { from: centre + (range.from - centre) * factor, to: centre + (range.to - centre) * factor };
}
