// SPDX-License-Identifier: GPL-3.0-or-later
// What the page keeps of a map: 16 bytes a cell, what it draws and describes. Gains and the
// other values in single precision (the texts show at most a few digits of them); the outcome,
// whether the run stayed on the animation's plot and the cell's tick in one 32-bit word.
// A click recomputes its cell for the chart, so nothing else of a run is kept.

export const outcomeIds = ['crash', 'miss', 'captured', 'flyby', 'ended']; // the engine's order
export const Outcome = Object.freeze(Object.fromEntries(outcomeIds.map((id, i) => [id, i])));
export const OnPlot = Object.freeze({ off: 0, on: 1, none: 2 });

const tickShift = 5;

// The word of a cell: outcome in bits 0-2, onPlot in bits 3-4, above them the tick the cell
// names: the crash's tick for a crash, the ticks in the sphere (exit − enter) for a fly-by.
export function packedWord(outcome, onPlot, tick) {
  return ((tick << tickShift) | (onPlot << 3) | outcome) >>> 0;
}
export const outcomeOf = (word) => word & 7;
export const onPlotOf = (word) => (word >>> 3) & 3;
export const tickOf = (word) => word >>> tickShift;
// The largest tick a word holds: far above the page's most ticks.
export const maxPackedTick = 2 ** (32 - tickShift) - 1;

export class MapCells {
  constructor(columns, rows) {
    this.columns = columns;
    this.rows = rows;
    const n = columns * rows;
    this.gain = new Float32Array(n);
    this.closest = new Float32Array(n);
    this.turn = new Float32Array(n);
    this.word = new Uint32Array(n);
    this.rowDone = new Uint8Array(rows);
    this.rowCounts = new Array(rows).fill(null);
    this.doneRows = 0;
  }

  // A row as a worker sends it: the four arrays of its cells and the engine's counts of the row.
  storeRow(row, packed) {
    const at = row * this.columns;
    this.gain.set(packed.gain, at);
    this.closest.set(packed.closest, at);
    this.turn.set(packed.turn, at);
    this.word.set(packed.word, at);
    if (!this.rowDone[row]) this.doneRows += 1;
    this.rowDone[row] = 1;
    this.rowCounts[row] = packed.counts;
  }

  index(column, row) { return row * this.columns + column; }
  complete() { return this.doneRows === this.rows; }

  // The value a cell shows under a colouring other than the gain, NaN where it has none.
  colouredValue(colouring, i) {
    const word = this.word[i];
    switch (colouring) {
      case 'closest': return this.closest[i];
      case 'time': return outcomeOf(word) === Outcome.flyby ? tickOf(word) : NaN;
      case 'turn': return this.turn[i];
      default: return NaN;
    }
  }
}

// Packs one row of the engine's Cells (typed arrays of full precision) into the page's words.
export function packRow(cells, columns) {
  const gain = new Float32Array(columns), closest = new Float32Array(columns), turn = new Float32Array(columns);
  const word = new Uint32Array(columns);
  for (let c = 0; c < columns; ++c) {
    const outcome = cells.outcome[c];
    gain[c] = cells.gain[c];
    closest[c] = cells.closest[c];
    turn[c] = cells.turn[c];
    const tick = outcome === Outcome.crash ? cells.crashTick[c]
      : outcome === Outcome.flyby ? cells.exitTick[c] - cells.enterTick[c] : 0;
    word[c] = packedWord(outcome, cells.onPlot[c], Math.min(tick, maxPackedTick));
  }
  return { gain, closest, turn, word };
}

// What one row holds, counted in full precision as the engine counts a row: its cells by
// outcome, those off the plot, its best fly-by among all and on the plot (the first among
// equals), its lowest gain (0 when none is below 0) and how many gains are above 0.
export function countRow(cells, columns) {
  const counts = { outcomes: [0, 0, 0, 0, 0], offPlot: 0, best: null, bestOnPlot: null, lowest: 0, rising: 0 };
  for (let c = 0; c < columns; ++c) {
    const outcome = cells.outcome[c];
    counts.outcomes[outcome] += 1;
    if (cells.onPlot[c] === OnPlot.off) counts.offPlot += 1;
    const gain = cells.gain[c];
    if (outcome !== Outcome.flyby || Number.isNaN(gain)) continue;
    if (!counts.best || gain > counts.best.gain) counts.best = { column: c, gain };
    if (cells.onPlot[c] === OnPlot.on && (!counts.bestOnPlot || gain > counts.bestOnPlot.gain)) counts.bestOnPlot = { column: c, gain };
    if (gain > 0) counts.rising += 1;
    counts.lowest = Math.min(counts.lowest, gain);
  }
  return counts;
}

// k-th smallest of a typed array, in place (Hoare's selection).
function select(values, k) {
  let lo = 0, hi = values.length - 1;
  while (lo < hi) {
    const pivot = values[(lo + hi) >> 1];
    let i = lo, j = hi;
    while (i <= j) {
      while (values[i] < pivot) ++i;
      while (values[j] > pivot) --j;
      if (i <= j) { const t = values[i]; values[i] = values[j]; values[j] = t; ++i; --j; }
    }
    if (k <= j) hi = j; else if (k >= i) lo = i; else break;
  }
  return values[k];
}

// What a map holds, added up from its computed rows as the engine counts a map: outcomes, the
// best fly-by among all and on the plot (the first in the table's order among equals), the gains'
// spread for the scale, the cells off the plot.
export function countMap(cells) {
  const counts = {
    computed: 0, outcomes: [0, 0, 0, 0, 0], best: null, bestOnPlot: null,
    gains: { lowest: 0, highest: 0, typicalHighest: 0 }, offPlot: 0,
  };
  let rising = 0;
  for (let row = 0; row < cells.rows; ++row) {
    const r = cells.rowCounts[row];
    if (!cells.rowDone[row]) continue;
    counts.computed += cells.columns;
    r.outcomes.forEach((n, i) => { counts.outcomes[i] += n; });
    if (r.best && (!counts.best || r.best.gain > counts.best.gain)) counts.best = { column: r.best.column, row, gain: r.best.gain };
    if (r.bestOnPlot && (!counts.bestOnPlot || r.bestOnPlot.gain > counts.bestOnPlot.gain))
      counts.bestOnPlot = { column: r.bestOnPlot.column, row, gain: r.bestOnPlot.gain };
    counts.gains.lowest = Math.min(counts.gains.lowest, r.lowest);
    counts.offPlot += r.offPlot;
    rising += r.rising;
  }
  if (rising > 0) {
    const gains = new Float32Array(rising);
    let n = 0;
    for (let row = 0; row < cells.rows; ++row) {
      if (!cells.rowDone[row]) continue;
      for (let i = row * cells.columns, end = i + cells.columns; i < end; ++i)
        if (outcomeOf(cells.word[i]) === Outcome.flyby && cells.gain[i] > 0) gains[n++] = cells.gain[i];
    }
    counts.gains.typicalHighest = n > 0 ? select(gains.subarray(0, n), Math.floor(((n - 1) * 99 + 99) / 100)) : 0;
    counts.gains.highest = counts.best.gain;
  }
  return counts;
}
