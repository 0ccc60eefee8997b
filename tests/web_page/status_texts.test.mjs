// SPDX-License-Identifier: GPL-3.0-or-later
// The map's texts in words, as the map window says them: the progress bar's texts longest first,
// a cell's description under each colouring, the summary of a map, the note of "Miglior guadagno".
// Percentages and speeds come from the engine's readout texts: its module runs in Node.

import test from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { textOf } from '../../web/page/js/catalogue.js';
import { MapCells, OnPlot, Outcome, countMap, countRow, packRow } from '../../web/page/js/cells.js';
import { bestSelectionNote, cellDescription, placeDecimals, progressTexts, summaryText } from '../../web/page/js/status_texts.js';
import { gainPhrase } from '../../web/page/js/chart_picture.js';

const { loadEngine } = await import(pathToFileURL(join(process.env.ZAVRELO_WEB_DIR, 'zavrelo-engine.mjs')).href);
const engine = await loadEngine();
const it = (id, values) => textOf('it', id, values);
const en = (id, values) => textOf('en', id, values);

const progress = [
  ['halfway with time left', [1234, 40401, 125000, false], it, 'it',
    ['1234 di 40.401 incontri · ancora 2 min 05 s', '1234 / 40.401 · ancora 2 min', '1234 / 40.401 · 2 min', '1234 / 40.401', '3%']],
  ['without an estimate yet', [10, 200, null, false], it, 'it', ['10 di 200 incontri', '10 / 200', '5%']],
  ['cancelled', [20000, 40401, 5000, true], en, 'en', ['20,000 of 40,401 encounters · cancelled', '20,000 / 40,401 · cancelled', 'cancelled']],
  ['done', [200, 200, 0, false], it, 'it', ['200 di 200 incontri', '200 / 200', '100%']],
];
for (const [name, [done, total, left, cancelled], t, lang, texts] of progress)
  test(`the progress texts ${name}`, () => assert.deepEqual(progressTexts(done, total, left, cancelled, t, lang), texts));

// A map of one row of four cells: a fly-by on the plot, a crash, a fly-by off the plot, a miss;
// two of its x values so close that they need a decimal to tell them apart, which all then get.
function smallMap() {
  const row = {
    outcome: Uint8Array.of(Outcome.flyby, Outcome.crash, Outcome.flyby, Outcome.miss),
    onPlot: Uint8Array.of(OnPlot.on, OnPlot.on, OnPlot.off, OnPlot.none),
    enterTick: Int32Array.of(100, 50, 10, 0), exitTick: Int32Array.of(412, 0, 30, 0), crashTick: Int32Array.of(0, 321, 0, 0),
    gain: Float64Array.of(0.87, NaN, 1.5, NaN), closest: Float64Array.of(23.44, 3.1, 140, 600), turn: Float64Array.of(47.46, NaN, -338.26, NaN),
  };
  const cells = new MapCells(4, 2);
  cells.storeRow(1, { ...packRow(row, 4), counts: countRow(row, 4) });
  const map = {
    request: { title: 'Zavrelo 1', x: { parameter: 'sonda_x' }, y: { parameter: 'sonda_vel_y' }, ticks: 2000 },
    cells, xValues: [0, 400, 400.4, 1000], yValues: [1.25, 1.35],
  };
  map.decimals = placeDecimals(map);
  return map;
}

const descriptions = [
  [[0, 1], 'gain', it, 'it', 'sonda X 0,0, vel. Y 1,35: sorvolo, guadagno 87%'],
  [[1, 1], 'gain', it, 'it', 'sonda X 400,0, vel. Y 1,35: schianto al tick 321'],
  [[2, 1], 'gain', en, 'en', 'probe X 400.4, vel. Y 1.35: fly-by, gain 150%, off the animation\'s plot'],
  [[3, 1], 'closest', it, 'it', 'sonda X 1000,0, vel. Y 1,35: mancato, distanza minima 600,0'],
  [[0, 1], 'time', it, 'it', 'sonda X 0,0, vel. Y 1,35: sorvolo, 312 tick nella sfera'],
  [[1, 1], 'time', it, 'it', 'sonda X 400,0, vel. Y 1,35: schianto al tick 321'],
  [[0, 1], 'turn', en, 'en', 'probe X 0.0, vel. Y 1.35: fly-by, turn +47.5° anticlockwise'],
  [[2, 1], 'turn', it, 'it', 'sonda X 400,4, vel. Y 1,35: sorvolo, deviazione -338,3° oraria, fuori dal piano dell\'animazione'],
  [[0, 0], 'gain', it, 'it', 'sonda X 0,0, vel. Y 1,25: non ancora calcolata'],
];
for (const [[column, row], colouring, t, lang, text] of descriptions)
  test(`cell ${column},${row} under ${colouring} reads "${text}"`, () => {
    assert.equal(cellDescription(smallMap(), { column, row }, colouring, engine, t, lang), text);
  });

test('the summary names the outcomes and the best gain on the plot, and the best of all off it', () => {
  const map = smallMap();
  const text = summaryText(map, countMap(map.cells), 2500, false, engine, it, 'it');
  assert.equal(text, '4 incontri in 2,5 s — sorvolo 2, schianto 1, mancato 1, nella sfera 0; miglior guadagno 87% a sonda X 0,0, vel. Y 1,35 '
    + '(fuori dal piano: 150% a sonda X 400,4, vel. Y 1,35)');
  const cancelled = summaryText(map, countMap(map.cells), 240, true, engine, en, 'en');
  assert.match(cancelled, /^Computation cancelled after 240 ms: 4 of 8 encounters — fly-by 2, crash 1, miss 1, in the sphere 0; best gain 87% at /);
});

const notes = [
  ['no fly-by', { best: null, bestOnPlot: null }, 'Nessun sorvolo nella mappa: nessun guadagno da mostrare'],
  ['none on the plot', { best: { gain: 0.2 }, bestOnPlot: null }, 'Nessun sorvolo avviene sul piano dell\'animazione: selezionato il migliore fuori dal piano'],
  ['a gain on the plot', { best: { gain: 0.9 }, bestOnPlot: { gain: 0.5 } }, ''],
  ['losses on the plot, a gain off it', { best: { gain: 0.1 }, bestOnPlot: { gain: -0.2 } }, textOf('it', 'best.noGainOnPlot')],
  ['losses only', { best: { gain: -0.1 }, bestOnPlot: { gain: -0.2 } }, 'Nessun sorvolo guadagna velocità: selezionato quello che ne perde meno'],
];
for (const [name, counts, note] of notes)
  test(`"Miglior guadagno" with ${name} says "${note}"`, () => assert.equal(bestSelectionNote(counts, it), note));

// The chart's fly-by sentence says its gain as the desktop does, the article read off the number.
const gainPhrases = [
  [0.87, 'it', "un guadagno dell'87%"], [0.12, 'it', 'un guadagno del 12%'], [0.01, 'it', "un guadagno dell'1%"],
  [0.11, 'it', "un guadagno dell'11%"], [0.18, 'it', 'un guadagno del 18%'], [8.2, 'it', "un guadagno dell'820%"],
  [0, 'it', 'un guadagno dello 0%'], [-0.0001, 'it', 'un guadagno dello 0%'], [-0.12, 'it', 'una perdita del 12%'],
  [-0.8, 'it', "una perdita dell'80%"], [NaN, 'it', 'un guadagno ignoto'], [0.87, 'en', 'a gain of 87%'], [-0.12, 'en', 'a loss of 12%'],
];
for (const [gain, lang, text] of gainPhrases)
  test(`a gain of ${gain} in ${lang} is "${text}"`, () => {
    assert.equal(gainPhrase(engine, gain, lang === 'it' ? it : en, lang), text);
  });
