// SPDX-License-Identifier: GPL-3.0-or-later
// A map worker: its own engine instance, armed with each map the page computes, computes the
// rows it is given, one at a time, and sends each back packed as the page keeps it (or as CSV
// text), marked with the map's job so that the page can tell a late answer from a current one.
// The engine's code comes first in the worker's Blob and leaves `ZavreloEngine` behind.

import { armEngine } from './arm.js';
import { countRow, packRow } from './cells.js';

let engine = null;
let columns = 0;

async function arm(request) {
  engine ??= await self.ZavreloEngine.loadEngine();
  const error = armEngine(engine, request);
  columns = engine.columns;
  return error;
}

function computeRow(job, row, csv) {
  const cells = engine.computeRow(row);
  if (csv) return { type: 'csv', job, row, text: engine.rowCsv() };
  const packed = packRow(cells, columns);
  packed.counts = countRow(cells, columns);
  return { type: 'row', job, row, packed };
}

self.onmessage = async ({ data }) => {
  try {
    if (data.type === 'arm') {
      const error = await arm(data.request);
      self.postMessage({ type: 'armed', job: data.job, error, lanes: engine.lanes });
    } else if (data.type === 'row') {
      const reply = computeRow(data.job, data.row, data.csv);
      const transfer = reply.packed ? ['gain', 'closest', 'turn', 'word'].map((k) => reply.packed[k].buffer) : [];
      self.postMessage(reply, transfer);
    }
  } catch (error) {
    self.postMessage({ type: 'failed', job: data.job, reason: String(error?.message ?? error) });
  }
};
