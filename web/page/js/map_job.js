// SPDX-License-Identifier: GPL-3.0-or-later
// A map computed row by row in Web Workers, one per logical core, each with its own engine
// instance: the page never waits on a row. Cancelling ends the workers at once.

// The workers' code: the engine's script and the worker's, as the bundle holds them. A page
// opened from a file cannot load a worker's file, so each worker starts from a Blob.
function workerUrl() {
  const engine = document.getElementById('zavrelo-engine').textContent;
  const worker = document.getElementById('zavrelo-worker').textContent;
  return URL.createObjectURL(new Blob([engine, '\n', worker], { type: 'text/javascript' }));
}

let sharedUrl = null;

export function workerCount() {
  return Math.max(1, Math.min(64, navigator.hardwareConcurrency || 1));
}

// Computes `request`'s rows (all, bottom first) on `count` workers. `onRow(message)` gets each
// finished row as the worker sent it; the returned promise settles when all rows are in
// ('done'), when cancel() was called ('cancelled') or with the first failure.
export class MapJob {
  constructor(request, rows, { csv = false, count = workerCount(), onRow }) {
    this.request = request;
    this.rows = rows;
    this.csv = csv;
    this.onRow = onRow;
    this.count = Math.min(count, rows);
    this.workers = [];
    this.next = 0;
    this.finished = 0;
    this.started = performance.now();
    this.settled = false;
    this.promise = new Promise((resolve, reject) => { this.resolve = resolve; this.reject = reject; });
  }

  start() {
    sharedUrl ??= workerUrl();
    for (let i = 0; i < this.count; ++i) {
      const worker = new Worker(sharedUrl);
      worker.onmessage = ({ data }) => this.#take(worker, data);
      worker.onerror = (event) => this.#fail(event.message || 'worker error');
      worker.postMessage({ type: 'arm', request: this.request });
      this.workers.push(worker);
    }
    return this.promise;
  }

  #give(worker) {
    if (this.next >= this.rows) return;
    worker.postMessage({ type: 'row', row: this.next++, csv: this.csv });
  }

  #take(worker, data) {
    if (this.settled) return;
    if (data.type === 'armed') {
      if (data.error) this.#fail(data.error);
      else this.#give(worker);
    } else if (data.type === 'failed') {
      this.#fail(data.reason);
    } else {
      this.finished += 1;
      this.onRow(data);
      if (this.finished === this.rows) this.#end('done');
      else this.#give(worker);
    }
  }

  #stopWorkers() {
    for (const w of this.workers) w.terminate();
    this.workers = [];
  }

  #end(how) {
    if (this.settled) return;
    this.settled = true;
    this.#stopWorkers();
    this.elapsed = performance.now() - this.started;
    this.resolve(how);
  }

  #fail(reason) {
    if (this.settled) return;
    this.settled = true;
    this.#stopWorkers();
    this.reject(new Error(reason));
  }

  cancel() { this.#end('cancelled'); }
  running() { return !this.settled; }
  activeWorkers() { return this.workers.length; }
}
