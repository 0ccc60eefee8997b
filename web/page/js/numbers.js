// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts in a language's notation, as the map window writes them: four digits stay whole,
// longer numbers are grouped ("2000", "40.401"); decimals after the language's point.

import { notation, textOf } from './catalogue.js';

function grouped(digits, separator) {
  return digits.replace(/\B(?=(\d{3})+(?!\d))/g, separator);
}

// `value` with `decimals` decimals, rounded from its exact binary value as the desktop's texts
// round it; the thousands grouped from five digits on.
export function fixedText(value, decimals, lang) {
  const { decimal, group } = notation[lang];
  let text = value.toFixed(decimals);
  if (/^-0(\.0*)?$/.test(text)) text = text.slice(1); // no "-0"
  const negative = text.startsWith('-');
  const [whole, fraction] = (negative ? text.slice(1) : text).split('.');
  const wholeText = Math.abs(value) < 10000 ? whole : grouped(whole, group);
  return (negative ? '-' : '') + wholeText + (fraction === undefined ? '' : decimal + fraction);
}

export function wholeNumberText(n, lang) {
  return fixedText(n, 0, lang);
}

// The decimals a step needs: 1 for 0.5, 0 for 20.
export function stepDecimals(step) {
  return Math.min(12, Math.max(0, Math.ceil(-Math.log10(step) - 1e-9)));
}

// A tick's text with the decimals its step needs.
export function tickText(value, step, lang) {
  if (Math.abs(value) < step * 1e-6) value = 0;
  return fixedText(value, stepDecimals(step), lang);
}

// The decimals that tell an axis's values apart, at least those its step needs.
export function valueDecimals(values) {
  const maxDecimals = 12;
  const steps = values.length;
  const step = Math.abs(values[steps - 1] - values[0]) / (steps - 1);
  let decimals = Math.min(maxDecimals, Math.max(0, Math.ceil(-Math.log10(step) - 1e-9)));
  const tellsApart = (d) => {
    const unit = 10 ** -d;
    for (let i = 0; i < steps; ++i) {
      const shown = Math.round(values[i] / unit) * unit;
      const own = Math.abs(shown - values[i]);
      if (i > 0 && Math.abs(shown - values[i - 1]) <= own) return false;
      if (i + 1 < steps && Math.abs(shown - values[i + 1]) <= own) return false;
    }
    return true;
  };
  while (decimals < maxDecimals && !tellsApart(decimals)) ++decimals;
  return decimals;
}

// The value with the decimals of its axis.
export function axisValueText(value, decimals, lang) {
  return tickText(value, 10 ** -decimals, lang);
}

// "240 ms", "2,5 s", "12 s", "3 min 05 s".
export function durationText(ms, lang) {
  if (ms < 1000) return textOf(lang, 'duration.ms', { n: Math.floor(ms) });
  const seconds = ms / 1000;
  if (seconds < 10) return textOf(lang, 'duration.s', { n: fixedText(seconds, 1, lang) });
  const whole = Math.round(seconds);
  if (whole < 60) return textOf(lang, 'duration.s', { n: whole });
  return textOf(lang, 'duration.min', { m: Math.floor(whole / 60), s: String(whole % 60).padStart(2, '0') });
}

// Whole seconds or minutes, where room is short: "12 s", "2 min".
export function shortDurationText(ms, lang) {
  const seconds = Math.max(1, Math.round(ms / 1000));
  if (seconds < 60) return textOf(lang, 'duration.s', { n: seconds });
  return textOf(lang, 'duration.minShort', { m: Math.round(seconds / 60) });
}

// The smallest of 1, 1.5, 2, 2.5, 3, 4, 5, 6, 8 × 10^k that is at least `value` (> 0).
export function roundUp(value) {
  const decade = 10 ** Math.floor(Math.log10(value));
  for (const m of [1, 1.5, 2, 2.5, 3, 4, 5, 6, 8, 10]) if (m * decade >= value * (1 - 1e-12)) return m * decade;
  return 10 * decade;
}
