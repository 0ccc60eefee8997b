// SPDX-License-Identifier: GPL-3.0-or-later
// The map view of the page: the form, the computation in the workers, the map, the chart of the
// selected cell, the views walked back and forth, the saved files. The map window's job.

import { armEngine } from './arm.js';
import { MapCells, countMap } from './cells.js';
import { chartSentence, drawChart, layoutChart } from './chart_picture.js';
import { diagramSentence, drawDiagram, layoutDiagram } from './velocity_diagram.js';
import { CanvasArea } from './canvas_area.js';
import { canvasBlob, download } from './downloads.js';
import { defaultEntries, presetTitle, readEntries, withPreset } from './entries.js';
import { mapFragment, mapStateFrom } from './fragment.js';
import { MapForm } from './map_form.js';
import { MapJob, WorkerPool } from './map_job.js';
import { MapView } from './map_view.js';
import { drawMap, layoutMap } from './map_picture.js';
import { wholeNumberText } from './numbers.js';
import { fontPixelsFor } from './picture_style.js';
import { bestSelectionNote, cellDescription, placeDecimals, progressTexts, summaryText } from './status_texts.js';
import { ViewHistory } from './view_history.js';
import { zoomedAxis } from './zoom.js';

// The size of a saved map picture, in pixels.
const savedPicture = { w: 1600, h: 1000 };

export class MapPage {
  constructor(section, engine, shell) {
    this.section = section;
    this.engine = engine;
    this.shell = shell;
    this.facts = engine.facts;
    this.history = new ViewHistory();
    this.pool = new WorkerPool();
    this.pool.warm();
    this.job = null;
    this.map = null;
    this.run = null; // the selected cell's run, for the chart
    this.startAxes = null; // the axes the map started from, before the zooms
    this.texts = {}; // what the status lines say, kept as functions to say it again in another language

    const $ = (id) => section.querySelector(`#${id}`);
    this.el = {
      compute: $('compute'), cancel: $('cancel'), best: $('best'), savePng: $('save-png'), saveCsv: $('save-csv'),
      back: $('back'), forward: $('forward'), home: $('home'), progress: $('progress'), progressFill: $('progress-fill'),
      progressText: $('progress-text'), cellText: $('cell-text'), summary: $('summary'),
      mapPlaceholder: $('map-placeholder'), chartPlaceholder: $('chart-placeholder'), diagramPlaceholder: $('diagram-placeholder'),
    };
    this.form = new MapForm($('map-form'), this.facts);
    this.form.setEntries(defaultEntries(engine));
    this.form.onPreset = (id) => { this.form.setEntries(withPreset(this.form.entries(), this.facts, id)); this.#edited(); };
    this.form.onEdit = () => this.#edited();
    $('map-form').addEventListener('input', (e) => { if (e.target.id !== 'preset') this.#edited(); });
    $('map-form').addEventListener('submit', (e) => { e.preventDefault(); this.compute(this.form.entries(), { fresh: true }); });
    this.form.colouring.addEventListener('change', () => { this.mapView.redraw(); this.#sayCell(); this.#writeFragment(); });
    this.el.cancel.addEventListener('click', () => this.job?.cancel());
    this.el.best.addEventListener('click', () => this.selectBest());
    this.el.savePng.addEventListener('click', () => this.savePng());
    this.el.saveCsv.addEventListener('click', () => this.saveCsv());
    this.el.back.addEventListener('click', () => this.#walk(this.history.back()));
    this.el.forward.addEventListener('click', () => this.#walk(this.history.forward()));
    this.el.home.addEventListener('click', () => this.showWholeMap());
    section.addEventListener('keydown', (e) => {
      if (e.altKey && e.key === 'ArrowLeft') { e.preventDefault(); this.#walk(this.history.back()); }
      if (e.altKey && e.key === 'ArrowRight') { e.preventDefault(); this.#walk(this.history.forward()); }
    });

    this.mapView = new MapView($('map-canvas'), engine, () => this.#pictureOptions(), {
      onHover: (cell) => { this.hover = cell; this.#sayCell(); },
      onSelect: (cell) => this.select(cell),
      onZoom: (x, y) => this.zoomTo(x, y),
    });
    this.chartArea = new CanvasArea($('chart-canvas'), (ctx, area) => this.#drawChart(ctx, area));
    this.diagramArea = new CanvasArea($('diagram-canvas'), (ctx, area) => this.#drawDiagram(ctx, area));
    this.diagramLabels = []; // the labels the diagram wrote last, for the page's tests
    this.#buttons();
  }

  #pictureOptions() {
    return { t: this.shell.t, lang: this.shell.lang, facts: this.facts, colouring: this.form.colouring.value };
  }

  // The entries as the fragment says them, over the form's; the map computed when it names one.
  fromFragment(fields) {
    const entries = mapStateFrom(fields, this.form.entries(), this.facts);
    this.form.setEntries(entries);
    if (['x', 'y', 'preset', 'texts'].some((k) => fields.has(k))) this.compute(entries, { fresh: true });
    else this.#edited();
  }

  #writeFragment() {
    this.shell.writeFragment(mapFragment(this.form.entries(), this.shell.lang, this.facts));
  }

  #edited() {
    const reading = readEntries(this.engine, this.form.entries());
    this.reading = reading;
    this.form.showReading(reading, this.shell.t, this.shell.lang);
    this.#writeFragment();
    this.#buttons();
  }

  languageChanged() {
    if (this.reading) this.form.showReading(this.reading, this.shell.t, this.shell.lang);
    this.mapView.redraw();
    this.chartArea.redraw();
    this.diagramArea.redraw();
    this.#say();
    this.#writeFragment();
  }

  // The map of the entries: computed anew in the workers, the running one cancelled first.
  // `fresh` for a map of its own (Calcola, a link): the zooms start from its axes.
  async compute(entries, { fresh = false, record = true } = {}) {
    const reading = readEntries(this.engine, entries);
    this.reading = reading;
    this.form.showReading(reading, this.shell.t, this.shell.lang);
    this.#writeFragment();
    if (!reading.request) return false;
    this.job?.cancel();
    const { request } = reading;
    const error = armEngine(this.engine, request);
    if (error) {
      this.#status('summary', (t) => t('status.failed', { reason: error }));
      return false;
    }
    let cells;
    try {
      cells = new MapCells(this.engine.columns, this.engine.rows);
    } catch {
      const count = this.engine.columns * this.engine.rows;
      this.#status('summary', (t, lang) => t('status.failed', { reason: t('status.memory', { cells: wholeNumberText(count, lang), count }) }));
      return false;
    }
    if (fresh || !this.startAxes) this.startAxes = { x: entries.x, y: entries.y };
    if (record) this.history.record(entries);
    const scenario = this.#scenarioPoint(request);
    const map = {
      request, cells, xValues: this.engine.xValues(), yValues: this.engine.yValues(), scenario,
      countsCache: null,
      get counts() { return (this.countsCache ??= countMap(this.cells)); },
    };
    map.decimals = placeDecimals(map);
    this.map = map;
    this.run = null;
    this.hover = null;
    this.note = '';
    this.mapView.setMap(map);
    this.chartArea.redraw();
    this.diagramArea.redraw();
    this.el.mapPlaceholder.hidden = true;
    this.el.chartPlaceholder.hidden = false;
    this.el.diagramPlaceholder.hidden = false;
    this.el.chartPlaceholder.dataset.text = 'chart.placeholder';
    this.#status('summary', (t) => t('status.computing'));
    this.#status('cellText', () => '');

    const job = new MapJob(this.pool, request, cells.rows, {
      onRow: ({ row, packed }) => {
        cells.storeRow(row, packed);
        map.countsCache = null;
        this.#progressSoon(job);
        this.mapView.redrawWhileComputing();
      },
    });
    this.job = job;
    this.#buttons();
    this.#progress(job);
    let how;
    try {
      how = await job.start();
    } catch (failure) {
      if (this.job === job) {
        this.job = null;
        this.#status('summary', (t) => t('status.failed', { reason: t('status.workersFailed', { reason: failure.message }) }));
        this.#buttons();
      }
      return false;
    }
    if (this.job !== job) return false; // a newer map took its place
    this.job = null;
    this.#progress(job, how === 'cancelled');
    this.#status('summary', (t, lang) => summaryText(map, map.counts, job.elapsed, how === 'cancelled', this.engine, t, lang));
    this.#buttons();
    this.mapView.redraw();
    return how;
  }

  // Where the scenario's own point lies, in the values of the map's two parameters, and the
  // sphere's and the planet's radius of the armed scenario.
  #scenarioPoint(request) {
    const value = (name) => {
      const index = this.facts.parameters.findIndex((p) => p.name === name);
      return this.engine.lenientParse(request.texts[index]);
    };
    const own = this.engine.recordScenario(1);
    return { x: value(request.x.parameter), y: value(request.y.parameter), sphere: own.sphere, radius: own.radius };
  }

  // The progress at the next frame, once however many rows came in.
  #progressSoon(job) {
    if (this.progressPending) return;
    this.progressPending = true;
    requestAnimationFrame(() => {
      this.progressPending = false;
      if (this.job === job) this.#progress(job);
    });
  }

  #progress(job, cancelled = false) {
    const total = this.map.cells.columns * this.map.cells.rows;
    const done = this.map.cells.doneRows * this.map.cells.columns;
    const elapsed = performance.now() - job.started;
    const left = done > 0 && done < total && elapsed > 1500 ? elapsed / done * (total - done) : null;
    this.el.progressFill.style.width = `${total > 0 ? done / total * 100 : 0}%`;
    this.el.progress.setAttribute('aria-valuenow', String(Math.floor(total > 0 ? done * 100 / total : 100)));
    this.#status('progressText', (t, lang) => this.#fitted(progressTexts(done, total, left, cancelled, t, lang)));
  }

  // The first of the texts, longest first, that fits the progress bar.
  #fitted(texts) {
    const box = this.el.progressText;
    this.measure ??= document.createElement('canvas').getContext('2d');
    const style = getComputedStyle(box);
    this.measure.font = `${style.fontSize} ${style.fontFamily}`;
    const room = box.clientWidth - 2 * Number.parseFloat(style.paddingLeft || '0');
    return texts.find((s) => this.measure.measureText(s).width <= room) ?? texts[texts.length - 1];
  }

  #status(which, say) {
    this.texts[which] = say;
    this.el[which].textContent = say(this.shell.t, this.shell.lang);
  }

  #say() {
    for (const [which, say] of Object.entries(this.texts)) this.el[which].textContent = say(this.shell.t, this.shell.lang);
  }

  #sayCell() {
    const cell = this.hover ?? this.run?.cell ?? null;
    this.#status('cellText', (t, lang) => {
      if (!this.map || !cell) return this.map ? t('selection.none') : '';
      const text = cellDescription(this.map, cell, this.form.colouring.value, this.engine, t, lang);
      return this.note && cell === this.run?.cell ? `${text} — ${this.note}` : text;
    });
  }

  #buttons() {
    const running = !!this.job;
    const done = !!this.map && this.map.cells.doneRows > 0;
    // A bad entry, named beside its field, keeps "Calcola" disabled.
    this.el.compute.disabled = !this.reading?.request;
    this.el.cancel.disabled = !running;
    this.el.best.disabled = !done || running;
    this.el.savePng.disabled = !done;
    this.el.saveCsv.disabled = !this.map || running || !this.map.cells.complete();
    this.el.back.disabled = !this.history.canGoBack();
    this.el.forward.disabled = !this.history.canGoForward();
    this.el.home.disabled = !this.map;
  }

  // A click on a cell: its run recomputed tick by tick for the chart.
  select(cell, note = '') {
    if (!this.map) return;
    this.mapView.setSelection(cell);
    // Reading the entries sets the engine's axes, which disarms it: armed again for the cell.
    armEngine(this.engine, this.map.request);
    const run = this.engine.record(cell.column, cell.row, this.map.request.ticks);
    this.run = { ...run, cell };
    this.note = note;
    this.el.chartPlaceholder.hidden = true;
    this.el.diagramPlaceholder.hidden = true;
    this.chartArea.redraw();
    this.diagramArea.redraw();
    this.#sayCell();
  }

  #drawChart(ctx, area) {
    ctx.clearRect(area.x, area.y, area.w, area.h);
    if (!this.run) return;
    const options = { t: this.shell.t, lang: this.shell.lang, title: presetTitle(this.facts, this.map.request.preset),
      fontPixels: this.chartArea.fontPixels(fontPixelsFor(area.w, area.h)) };
    const l = layoutChart(ctx, area, this.run, this.engine, options);
    drawChart(ctx, l, this.run, this.engine, options);
    this.chartArea.canvas.setAttribute('aria-description', chartSentence(this.run, this.engine, this.shell.t, this.shell.lang));
  }

  #drawDiagram(ctx, area) {
    ctx.clearRect(area.x, area.y, area.w, area.h);
    this.diagramLabels = [];
    if (!this.run) return;
    const options = { t: this.shell.t, lang: this.shell.lang, title: presetTitle(this.facts, this.map.request.preset),
      fontPixels: this.diagramArea.fontPixels(fontPixelsFor(area.w, area.h)) };
    const l = layoutDiagram(ctx, area, this.run, this.engine, options);
    this.diagramLabels = drawDiagram(ctx, l, this.run, this.engine, options);
    this.diagramArea.canvas.setAttribute('aria-description', diagramSentence(this.run, this.engine, this.shell.t, this.shell.lang));
  }

  // "Miglior guadagno": the best fly-by on the animation's plot, else the best of all.
  selectBest() {
    if (!this.map) return;
    const counts = this.map.counts;
    const best = counts.bestOnPlot ?? counts.best;
    this.hover = null;
    if (!best) {
      this.#status('cellText', (t) => bestSelectionNote(counts, t));
      return;
    }
    this.select({ column: best.column, row: best.row }, bestSelectionNote(counts, this.shell.t));
  }

  zoomTo(x, y) {
    const entries = this.form.entries();
    entries.x = zoomedAxis(entries.x, x.from, x.to, (v) => this.engine.roundTripText(v));
    entries.y = zoomedAxis(entries.y, y.from, y.to, (v) => this.engine.roundTripText(v));
    if (!readEntries(this.engine, entries).request) {
      this.#status('cellText', (t) => t('status.noZoom'));
      return;
    }
    this.form.setEntries(entries);
    this.compute(entries);
  }

  showWholeMap() {
    if (!this.startAxes) return;
    const entries = { ...this.form.entries(), ...structuredClone(this.startAxes) };
    this.form.setEntries(entries);
    this.compute(entries);
  }

  #walk(entries) {
    if (!entries) return;
    this.form.setEntries(entries);
    this.compute(entries, { record: false });
    this.#buttons();
  }

  async savePng() {
    if (!this.map) return;
    const canvas = document.createElement('canvas');
    canvas.width = savedPicture.w;
    canvas.height = savedPicture.h;
    const ctx = canvas.getContext('2d');
    const area = { x: 0, y: 0, w: savedPicture.w, h: savedPicture.h };
    const options = { ...this.#pictureOptions(), partial: !this.map.cells.complete() };
    drawMap(ctx, layoutMap(ctx, area, this.map, this.engine, options), this.map, this.engine, options);
    const name = `${this.shell.t('file.map')}.png`;
    download(await canvasBlob(canvas), name);
    this.#status('cellText', (t) => t('status.pngSaved', { name }));
  }

  // The CSV is zavrelo-map's: the engine writes each row's lines, the workers compute the map
  // again for them, since the page keeps only what it draws.
  async saveCsv() {
    if (!this.map || this.job) return;
    const { request, cells } = this.map;
    const header = this.engine.csvHeader;
    const rows = new Array(cells.rows);
    const job = new MapJob(this.pool, request, cells.rows, { csv: true, onRow: ({ row, text }) => {
      rows[row] = text;
      const done = job.finished;
      this.#status('cellText', (t, lang) => t('status.csvWaiting', { progress: progressTexts(done * cells.columns, cells.rows * cells.columns, null, false, t, lang)[1] }));
    } });
    this.job = job;
    this.#buttons();
    let how;
    try {
      how = await job.start();
    } catch (failure) {
      how = 'failed';
      this.#status('cellText', (t) => t('status.workersFailed', { reason: failure.message }));
    }
    if (this.job === job) this.job = null;
    this.#buttons();
    if (how !== 'done') return;
    const name = `${this.shell.t('file.map')}.csv`;
    download(new Blob([header, ...rows], { type: 'text/csv' }), name);
    this.#status('cellText', (t) => t('status.csvSaved', { name }));
  }
}
