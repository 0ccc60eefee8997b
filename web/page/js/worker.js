// SPDX-License-Identifier: GPL-3.0-or-later
// A map worker: its own engine instance, armed with the page's map, computes the rows it is
// given, one at a time, and sends each back packed as the page keeps it (or as CSV text).
// The engine's code comes first in the worker's Blob and leaves `ZavreloEngine` behind.

import { armEngine } from './arm.js';
import { packRow } from './cells.js';

let engine = null;
let columns = 0;

async function arm(request) {
  engine ??= await self.ZavreloEngine.loadEngine();
  const error = armEngine(engine, request);
  columns = engine.columns;
  return error;
}

function rowCounts(counts) {
  return {
    outcomes: [...counts.outcomes],
    offPlot: counts.offPlot,
    best: counts.best,
    bestOnPlot: counts.bestOnPlot,
    lowest: counts.lowest,
    rising: counts.gains.length,
  };
}

function computeRow(row, csv) {
  const cells = engine.computeRow(row);
  if (csv) return { type: 'csv', row, text: engine.rowCsv(row) };
  const packed = packRow(cells, columns);
  packed.counts = rowCounts(cells.counts);
  return { type: 'row', row, packed };
}

self.onmessage = async ({ data }) => {
  try {
    if (data.type === 'arm') {
      const error = await arm(data.request);
      self.postMessage({ type: 'armed', error, lanes: engine.lanes });
    } else if (data.type === 'row') {
      const reply = computeRow(data.row, data.csv);
      const transfer = reply.packed ? ['gain', 'closest', 'turn', 'word'].map((k) => reply.packed[k].buffer) : [];
      self.postMessage(reply, transfer);
    }
  } catch (error) {
    self.postMessage({ type: 'failed', reason: String(error?.message ?? error) });
  }
};
