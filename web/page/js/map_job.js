// SPDX-License-Identifier: GPL-3.0-or-later
// A map computed row by row in Web Workers, one per logical core, each with its own engine
// instance: the page never waits on a row. The workers stay between maps, loaded and ready;
// cancelling ends them at once, and the next map starts new ones.

import { engineScript } from './engine_source.js';

// The workers' code: the engine's script and the worker's, as the bundle holds them. A page
// opened from a file cannot load a worker's file, so each worker starts from a Blob.
function workerUrl() {
  const worker = document.getElementById('zavrelo-worker').textContent;
  return URL.createObjectURL(new Blob([engineScript(), '\n', worker], { type: 'text/javascript' }));
}

export function workerCount() {
  return Math.max(1, Math.min(64, navigator.hardwareConcurrency || 1));
}

export class WorkerPool {
  constructor(count = workerCount()) {
    this.count = count;
    this.workers = [];
    this.url = null;
    this.job = null;
  }

  // Starts the workers if they are not running: each loads its engine while the page waits for
  // nothing, so that a map started later finds them ready.
  warm() {
    this.url ??= workerUrl();
    while (this.workers.length < this.count) {
      const worker = new Worker(this.url);
      worker.onmessage = ({ data }) => this.job?.take(worker, data);
      worker.onerror = (event) => this.job?.fail(event.message || 'worker error');
      this.workers.push(worker);
    }
    return this.workers;
  }

  // Ends every worker at once, whatever it is computing.
  stop() {
    for (const w of this.workers) w.terminate();
    this.workers = [];
  }

  running() { return this.workers.length; }
}

let nextJob = 1;
// Rows a worker holds at a time: the next one waits in its queue while the page takes the last.
const rowsInHand = 4;

// Computes `request`'s rows (all, bottom first) on the pool's workers. `onRow(message)` gets each
// finished row as a worker sent it; the promise of start() settles when all rows are in ('done'),
// when cancel() was called ('cancelled', the workers ended) or with the first failure.
export class MapJob {
  constructor(pool, request, rows, { csv = false, onRow }) {
    this.pool = pool;
    this.id = nextJob++;
    this.request = request;
    this.rows = rows;
    this.csv = csv;
    this.onRow = onRow;
    this.next = 0;
    this.finished = 0;
    this.settled = false;
    this.started = performance.now();
    this.promise = new Promise((resolve, reject) => { this.resolve = resolve; this.reject = reject; });
  }

  start() {
    this.pool.job?.cancel();
    this.pool.job = this;
    const workers = this.pool.warm().slice(0, Math.max(1, Math.min(this.pool.count, this.rows)));
    for (const worker of workers) worker.postMessage({ type: 'arm', job: this.id, request: this.request });
    return this.promise;
  }

  #give(worker) {
    if (this.next >= this.rows) return;
    worker.postMessage({ type: 'row', job: this.id, row: this.next++, csv: this.csv });
  }

  take(worker, data) {
    if (this.settled || data.job !== this.id) return; // an answer to a job before this one
    if (data.type === 'armed') {
      if (data.error) this.fail(data.error);
      else for (let i = 0; i < rowsInHand; ++i) this.#give(worker);
    } else if (data.type === 'failed') {
      this.fail(data.reason);
    } else {
      this.finished += 1;
      this.onRow(data);
      if (this.finished === this.rows) this.#end('done');
      else this.#give(worker);
    }
  }

  #end(how) {
    if (this.settled) return;
    this.settled = true;
    this.elapsed = performance.now() - this.started;
    if (this.pool.job === this) this.pool.job = null;
    this.resolve(how);
  }

  fail(reason) {
    if (this.settled) return;
    this.settled = true;
    this.pool.stop();
    if (this.pool.job === this) this.pool.job = null;
    this.reject(new Error(reason));
  }

  // Stops at once: the rows in the workers' hands are never finished.
  cancel() {
    if (this.settled) return;
    this.pool.stop();
    this.#end('cancelled');
  }

  running() { return !this.settled; }
}
