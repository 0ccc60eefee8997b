// SPDX-License-Identifier: GPL-3.0-or-later
// The map's texts in words, as the map window says them: a cell's place and what its encounter
// did, the progress of a computation, what a finished map holds, why "Miglior guadagno" chose
// the cell it chose.

import { Outcome, outcomeIds, outcomeOf, onPlotOf, OnPlot, tickOf } from './cells.js';
import { axisValueText, durationText, fixedText, shortDurationText, valueDecimals, wholeNumberText } from './numbers.js';
import { gainText } from './chart_picture.js';

// The decimals of each axis's values, worked out once a map.
// A turn to a tenth of a degree with its sense, as the map window says it: "+47,5° antioraria".
// The signed turn in tenths of a degree with which way it went, in the texts of `ids`
// ('cell' for the cell's line, 'diagram' for the velocity diagram).
export function turnText(t, degrees, lang, ids = 'cell') {
  const tenths = Math.round(degrees * 10) / 10;
  const value = fixedText(tenths === 0 ? 0 : tenths, 1, lang);
  if (tenths > 0) return t(`${ids}.turnCounterClockwise`, { value });
  if (tenths < 0) return t(`${ids}.turnClockwise`, { value });
  return t(`${ids}.turn`, { value });
}

export function placeDecimals(map) {
  return { x: valueDecimals(map.xValues), y: valueDecimals(map.yValues) };
}

// "sonda X 412, vel. Y 1,35".
export function cellPlace(map, cell, t, lang) {
  return t('cell.place', {
    x: t(`paramShort.${map.request.x.parameter}`), xValue: axisValueText(map.xValues[cell.column], map.decimals.x, lang),
    y: t(`paramShort.${map.request.y.parameter}`), yValue: axisValueText(map.yValues[cell.row], map.decimals.y, lang),
  });
}

// "sonda X 412, vel. Y 1,35: sorvolo, guadagno 87%", and that it leaves the animation's plot;
// under another colouring the cell's value of that quantity instead of the gain.
export function cellDescription(map, cell, colouring, engine, t, lang) {
  const place = cellPlace(map, cell, t, lang);
  const { cells } = map;
  if (!cells.rowDone[cell.row]) return t('cell.description', { place, what: t('status.notComputed') });
  const i = cells.index(cell.column, cell.row);
  const word = cells.word[i];
  const outcome = outcomeOf(word);
  let what = t(`outcome.${outcomeIds[outcome]}`);
  if (outcome === Outcome.crash) what += t('cell.crashTick', { tick: tickOf(word) });
  if (colouring !== 'gain') {
    const value = cells.colouredValue(colouring, i);
    if (!Number.isNaN(value))
      what += colouring === 'turn' ? turnText(t, value, lang)
        : t(`cell.${colouring}`, { value: colouring === 'time' ? Math.round(value) : fixedText(value, 1, lang) });
  } else if (outcome === Outcome.flyby && !Number.isNaN(cells.gain[i])) {
    what += t('cell.gain', { gain: gainText(engine, cells.gain[i], lang) });
  }
  if (onPlotOf(word) === OnPlot.off) what += t('cell.offPlot');
  return t('cell.description', { place, what });
}

// The progress bar's texts, the longest first, for it to show the first that fits.
export function progressTexts(done, total, leftMs, cancelled, t, lang) {
  const values = { done: wholeNumberText(done, lang), total: wholeNumberText(total, lang) };
  const full = t('progress.full', values), brief = t('progress.brief', values);
  if (cancelled) {
    const word = t('progress.cancelled');
    return [`${full} · ${word}`, `${brief} · ${word}`, word];
  }
  const percent = `${total > 0 ? Math.floor(done * 100 / total) : 100}%`;
  if (leftMs === null || done >= total) return [full, brief, percent];
  return [full + t('progress.left', { time: durationText(leftMs, lang) }),
    brief + t('progress.left', { time: shortDurationText(leftMs, lang) }),
    brief + t('progress.leftShort', { time: shortDurationText(leftMs, lang) }), brief, percent];
}

// What a finished (or cancelled) map holds, in a line.
export function summaryText(map, counts, elapsedMs, cancelled, engine, t, lang) {
  const whole = (n) => wholeNumberText(n, lang);
  let text = cancelled
    ? t('summary.cancelled', { time: durationText(elapsedMs, lang), n: whole(counts.computed), total: whole(map.cells.columns * map.cells.rows) })
    : t('summary.done', { n: whole(counts.computed), time: durationText(elapsedMs, lang) });
  const parts = [];
  for (const o of ['flyby', 'crash', 'miss', 'captured', 'ended']) {
    const n = counts.outcomes[Outcome[o]];
    if (n > 0 || o !== 'ended') parts.push(t('summary.outcome', { word: t(`outcome.${o}`), n: whole(n) }));
  }
  text += ` — ${parts.join(', ')}`;
  const { bestOnPlot: best, best: anywhere } = counts;
  const named = (c) => ({ gain: gainText(engine, c.gain, lang), place: cellPlace(map, c, t, lang) });
  if (best && best.gain > 0) text += t('summary.best', named(best));
  else if (anywhere && anywhere.gain > 0) text += t('summary.noGainOnPlot');
  else if (anywhere) text += t('summary.noGain');
  if (anywhere && anywhere.gain > 0 && (!best || best.column !== anywhere.column || best.row !== anywhere.row))
    text += t('summary.bestOffPlot', named(anywhere));
  return text;
}

// What "Miglior guadagno" says beside the cell it selects, empty when it is simply the best gain.
export function bestSelectionNote(counts, t) {
  if (!counts.best) return t('best.noFlyby');
  if (!counts.bestOnPlot) return t('best.noneOnPlot');
  if (counts.bestOnPlot.gain > 0) return '';
  if (counts.best.gain > 0) return t('best.noGainOnPlot');
  return t('best.noGain');
}
