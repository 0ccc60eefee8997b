// SPDX-License-Identifier: GPL-3.0-or-later
// The map's texts in words, as the map window says them: a cell's place and what its encounter
// did, the progress of a computation, what a finished map holds, why "Miglior guadagno" chose
// the cell it chose.

import { Outcome, outcomeIds, outcomeOf, onPlotOf, OnPlot, tickOf } from './cells.js';
import { axisValueText, durationText, fixedText, shortDurationText, valueDecimals, wholeNumberText } from './numbers.js';
import { gainText } from './chart_picture.js';

// A turn to a tenth of a degree with its sense, as the desktop says it: "+47,5° antioraria",
// "-338,3° oraria", "0,0°".
export function turnText(t, degrees, lang) {
  const tenths = Math.round(degrees * 10) / 10;
  const value = fixedText(tenths === 0 ? 0 : tenths, 1, lang);
  if (tenths > 0) return t('turn.counterClockwise', { value });
  if (tenths < 0) return t('turn.clockwise', { value });
  return t('turn.none', { value });
}

// The decimals of each axis's values, worked out once a map.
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
  if (!cells.rowDone[cell.row]) return t('cell.notComputed', { place });
  const i = cells.index(cell.column, cell.row);
  const word = cells.word[i];
  const outcome = outcomeOf(word);
  const what = [outcome === Outcome.crash ? t('cell.crashTick', { outcome: t('outcome.crash'), tick: tickOf(word) }) : t(`outcome.${outcomeIds[outcome]}`)];
  if (colouring !== 'gain') {
    const value = cells.colouredValue(colouring, i);
    if (!Number.isNaN(value)) {
      if (colouring === 'turn') what.push(t('cell.turn', { value: turnText(t, value, lang) }));
      else if (colouring === 'time') what.push(t('cell.time', { value: Math.round(value), count: Math.round(value) }));
      else what.push(t('cell.closest', { value: fixedText(value, 1, lang) }));
    }
  } else if (outcome === Outcome.flyby && !Number.isNaN(cells.gain[i])) {
    what.push(t('cell.gain', { gain: gainText(engine, cells.gain[i], lang) }));
  }
  if (onPlotOf(word) === OnPlot.off) what.push(t('cell.offPlot'));
  return t('cell.description', { place, what: what.join(', ') });
}

// The progress bar's texts, the longest first, for it to show the first that fits.
export function progressTexts(done, total, leftMs, cancelled, t, lang) {
  const values = { done: wholeNumberText(done, lang), total: wholeNumberText(total, lang), count: total };
  if (cancelled) return [t('progress.fullCancelled', values), t('progress.briefCancelled', values), t('progress.cancelled')];
  const brief = t('progress.brief', values);
  const percent = t('progress.percent', { percent: total > 0 ? Math.floor(done * 100 / total) : 100 });
  if (leftMs === null || done >= total) return [t('progress.full', values), brief, percent];
  const short = shortDurationText(leftMs, lang);
  return [t('progress.fullLeft', { ...values, time: durationText(leftMs, lang) }), t('progress.briefLeft', { ...values, time: short }),
    t('progress.briefShort', { ...values, time: short }), brief, percent];
}

// What a finished (or cancelled) map holds, in a line.
export function summaryText(map, counts, elapsedMs, cancelled, engine, t, lang) {
  const whole = (n) => wholeNumberText(n, lang);
  const cellCount = map.cells.columns * map.cells.rows;
  const done = cancelled
    ? t('summary.cancelled', { time: durationText(elapsedMs, lang), n: whole(counts.computed), total: whole(cellCount), count: cellCount })
    : t('summary.done', { n: whole(counts.computed), time: durationText(elapsedMs, lang), count: counts.computed });
  const tally = [];
  for (const o of ['flyby', 'crash', 'miss', 'captured', 'ended']) {
    const n = counts.outcomes[Outcome[o]];
    if (n > 0 || o !== 'ended') tally.push(t('summary.outcome', { word: t(`outcome.${o}`), n: whole(n) }));
  }
  const { bestOnPlot: best, best: anywhere } = counts;
  const named = (c) => t('summary.named', { gain: gainText(engine, c.gain, lang), place: cellPlace(map, c, t, lang) });
  let gains = '';
  if (best && best.gain > 0) gains = t('summary.best', { named: named(best) });
  else if (anywhere && anywhere.gain > 0) gains = t('summary.noGainOnPlot');
  else if (anywhere) gains = t('summary.noGain');
  // The best of all is named too when the animation would not show it.
  if (anywhere && anywhere.gain > 0 && (!best || best.column !== anywhere.column || best.row !== anywhere.row))
    gains = t('summary.bestOffPlot', { gains, named: named(anywhere) });
  const summary = t('summary.tally', { done, tally: tally.join(', ') });
  return gains === '' ? summary : t('summary.gains', { summary, gains });
}

// What "Miglior guadagno" says beside the cell it selects, empty when it is simply the best gain.
export function bestSelectionNote(counts, t) {
  if (!counts.best) return t('best.noFlyby');
  if (!counts.bestOnPlot) return t('best.noneOnPlot');
  if (counts.bestOnPlot.gain > 0) return '';
  if (counts.best.gain > 0) return t('best.noGainOnPlot');
  return t('best.noGain');
}
