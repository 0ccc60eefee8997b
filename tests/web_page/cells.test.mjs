// SPDX-License-Identifier: GPL-3.0-or-later
// What the page keeps of a map: 16 bytes a cell, packed and read back; and the map's counts
// added up from its rows as the engine adds them.

import test from 'node:test';
import assert from 'node:assert/strict';
import { MapCells, Outcome, OnPlot, countMap, packRow, packedWord, outcomeOf, onPlotOf, tickOf, maxPackedTick } from '../../web/page/js/cells.js';

test('a cell keeps 16 bytes', () => {
  const cells = new MapCells(1024, 1024);
  const bytes = [cells.gain, cells.closest, cells.turn, cells.word].reduce((n, a) => n + a.byteLength, 0);
  assert.equal(bytes / (1024 * 1024), 16);
});

const words = [
  [Outcome.crash, OnPlot.on, 1], [Outcome.flyby, OnPlot.off, 99999], [Outcome.ended, OnPlot.none, 0],
  [Outcome.captured, OnPlot.none, maxPackedTick], [Outcome.miss, OnPlot.on, 0],
];
for (const [outcome, onPlot, tick] of words)
  test(`the word of outcome ${outcome}, onPlot ${onPlot}, tick ${tick} reads back`, () => {
    const w = packedWord(outcome, onPlot, tick);
    assert.deepEqual([outcomeOf(w), onPlotOf(w), tickOf(w)], [outcome, onPlot, tick]);
  });

// A row as the engine gives it, from a list of cells.
function engineRow(list) {
  const n = list.length;
  const row = { outcome: new Uint8Array(n), onPlot: new Uint8Array(n), enterTick: new Int32Array(n), exitTick: new Int32Array(n),
    crashTick: new Int32Array(n), gain: new Float64Array(n), closest: new Float64Array(n), turn: new Float64Array(n) };
  list.forEach((c, i) => { for (const [k, v] of Object.entries(c)) row[k][i] = v; });
  return row;
}

test('a packed row keeps what the page draws and says', () => {
  const row = engineRow([
    { outcome: Outcome.flyby, onPlot: OnPlot.off, enterTick: 100, exitTick: 412, gain: 0.87, closest: 23.4, turn: 47.5 },
    { outcome: Outcome.crash, onPlot: OnPlot.on, enterTick: 10, crashTick: 321, gain: NaN, closest: 1.5, turn: NaN },
  ]);
  const packed = packRow(row, 2);
  const cells = new MapCells(2, 1);
  cells.storeRow(0, { ...packed, counts: { outcomes: [1, 0, 0, 1, 0], offPlot: 1, best: { column: 0, gain: 0.87 }, bestOnPlot: null, lowest: 0, rising: 1 } });
  assert.equal(cells.colouredValue('time', 0), 312);
  assert.ok(Number.isNaN(cells.colouredValue('time', 1)), 'a crash has no time in the sphere');
  assert.equal(tickOf(cells.word[1]), 321);
  assert.equal(cells.colouredValue('closest', 0), Math.fround(23.4));
  assert.equal(cells.colouredValue('turn', 0), Math.fround(47.5));
  assert.ok(Number.isNaN(cells.colouredValue('turn', 1)));
  assert.equal(cells.gain[0], Math.fround(0.87));
});

// A map of `rows` rows of fly-bys with the given gains and onPlot flags, and its row counts as
// the engine counts a row.
function mapOf(gainRows, onPlotRows, done = gainRows.map(() => true)) {
  const columns = gainRows[0].length;
  const cells = new MapCells(columns, gainRows.length);
  gainRows.forEach((gains, r) => {
    if (!done[r]) return;
    const row = engineRow(gains.map((gain, c) => ({ outcome: Outcome.flyby, onPlot: onPlotRows[r][c], gain, enterTick: 1, exitTick: 2 })));
    const bestOf = (keep) => gains.reduce((best, g, c) => (keep(c) && (!best || g > best.gain) ? { column: c, gain: g } : best), null);
    cells.storeRow(r, { ...packRow(row, columns), counts: {
      outcomes: [0, 0, 0, columns, 0], offPlot: onPlotRows[r].filter((p) => p === OnPlot.off).length,
      best: bestOf(() => true), bestOnPlot: bestOf((c) => onPlotRows[r][c] === OnPlot.on),
      lowest: Math.min(0, ...gains), rising: gains.filter((g) => g > 0).length } });
  });
  return cells;
}

test('the best fly-by is the first in the table among equals, on the plot and anywhere', () => {
  const on = OnPlot.on, off = OnPlot.off;
  const counts = countMap(mapOf([[0.1, 0.5, 0.2], [0.9, 0.5, 0.3], [0.9, 0.1, 0.5]], [[on, on, on], [off, on, on], [on, on, on]]));
  assert.deepEqual(counts.best, { column: 0, row: 1, gain: 0.9 });
  assert.deepEqual(counts.bestOnPlot, { column: 0, row: 2, gain: 0.9 });
  assert.equal(counts.offPlot, 1);
  assert.equal(counts.computed, 9);
  assert.equal(counts.gains.highest, 0.9);
});

test('the typical highest gain leaves out the top 1 % of the gains above 0', () => {
  // 200 gains 0.01 .. 2.00: the rank (199 · 99 + 99) / 100 = 198 is 1.99; losses do not count.
  const gains = Array.from({ length: 200 }, (_, i) => (i + 1) / 100);
  const row = [...gains, -0.5, -0.25];
  const counts = countMap(mapOf([row], [row.map(() => OnPlot.on)]));
  assert.equal(counts.gains.typicalHighest, Math.fround(1.99));
  assert.equal(counts.gains.lowest, -0.5);
});

test('rows still to come count for nothing', () => {
  const counts = countMap(mapOf([[0.3, 0.4], [0.8, 0.9]], [[OnPlot.on, OnPlot.on], [OnPlot.on, OnPlot.on]], [true, false]));
  assert.equal(counts.computed, 2);
  assert.deepEqual(counts.best, { column: 1, row: 0, gain: 0.4 });
});

test('a map without a fly-by has no best and no gains', () => {
  const counts = countMap(new MapCells(3, 2));
  assert.equal(counts.best, null);
  assert.deepEqual(counts.gains, { lowest: 0, highest: 0, typicalHighest: 0 });
});
