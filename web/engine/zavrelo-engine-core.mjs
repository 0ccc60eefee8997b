// SPDX-License-Identifier: GPL-3.0-or-later

// The web engine's JavaScript side, given the WebAssembly modules' factories: wraps a module's C
// functions (web/ENGINE_API.md). zavrelo-engine.mjs gives it the one-file modules; a page that
// stores the WebAssembly itself gives it the zavrelo-wasm-*.mjs factories and their binaries.

// The smallest module that uses a SIMD128 instruction (i8x16.splat of i32.const 0).
const simdProbe = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 10, 1, 8, 0,
    65, 0, 253, 15, 253, 98, 11]);

export function simdSupported() {
    try {
        return WebAssembly.validate(simdProbe);
    } catch {
        return false;
    }
}

const readoutPatterns = { integer: 0, twoDecimals: 1, percent: 2 };

export class Engine {
    constructor(module) {
        this.m = module;
        this.lanes = this.#text(module._zv_lanes());
        this.facts = JSON.parse(this.#text(module._zv_facts()));
        this.layout = JSON.parse(this.#text(module._zv_cell_layout()));
        this.csvHeader = this.#text(module._zv_csv_header());
        this.columns = 0;
        this.rows = 0;
    }

    #text(pointer) {
        return pointer ? this.m.UTF8ToString(pointer) : null;
    }

    // Calls f with each string argument copied into the module's memory as a NUL-terminated text.
    #withTexts(texts, f) {
        const pointers = texts.map((t) => {
            const text = String(t);
            const size = this.m.lengthBytesUTF8(text) + 1;
            const p = this.m._malloc(size);
            this.m.stringToUTF8(text, p, size);
            return p;
        });
        try {
            return f(...pointers);
        } finally {
            pointers.forEach((p) => this.m._free(p));
        }
    }

    #status(code) {
        return code === 0 ? null : this.#text(this.m._zv_error());
    }

    // zavrelo-map's command line, its options told apart ({name: value} by long name, and the
    // texts), read as the native tool reads it: null and the map's request set, or the sentence
    // for bad usage. Then csvFile ('' none, '-' standard output) and pngFile name the files.
    readMapCommand(values, texts) {
        this.m._zv_command_clear();
        for (const [name, value] of Object.entries(values))
            this.#withTexts([name, value], (n, v) => this.m._zv_command_value(n, v));
        for (const text of texts)
            this.#withTexts([text], (t) => this.m._zv_command_text(t));
        const problem = this.#status(this.m._zv_read_map_command());
        this.csvFile = problem ? null : this.#text(this.m._zv_command_csv());
        this.pngFile = problem ? null : this.#text(this.m._zv_command_png());
        return problem;
    }

    setPreset(name) {
        return this.#status(this.#withTexts([name], (p) => this.m._zv_set_preset(p)));
    }

    setTexts(texts) {
        if (texts.length !== this.facts.parameters.length)
            return `expected ${this.facts.parameters.length} parameter texts, got ${texts.length}`;
        for (let i = 0; i < texts.length; ++i) {
            const problem = this.#status(this.#withTexts([texts[i]], (p) => this.m._zv_set_text(i, p)));
            if (problem)
                return problem;
        }
        return null;
    }

    setAxis(which, text) {
        return this.#status(this.#withTexts([text], (p) => this.m._zv_set_axis(which === 'y' ? 1 : 0, p)));
    }

    setAxisValues(which, parameter, from, to, steps) {
        const number = (x) => this.roundTripText(x);
        return this.setAxis(which, `${parameter}=${number(from)}:${number(to)}:${steps}`);
    }

    setTicks(ticks) {
        return this.#status(this.m._zv_set_ticks(Number(ticks)));
    }

    // keepRows: this instance keeps every row, so that summary() can count them all.
    arm({ keepRows = false } = {}) {
        const problem = this.#status(this.m._zv_arm(keepRows ? 1 : 0));
        this.columns = problem ? 0 : this.m._zv_columns();
        this.rows = problem ? 0 : this.m._zv_rows();
        return problem;
    }

    #axisValues(which, n) {
        const p = this.m._zv_axis_values(which);
        return new Float64Array(this.m.HEAPF64.buffer.slice(p, p + 8 * n));
    }

    xValues() {
        return this.#axisValues(0, this.columns);
    }

    yValues() {
        return this.#axisValues(1, this.rows);
    }

    // One ZvCell array of n cells at p as typed arrays of copies.
    #cells(p, n) {
        const l = this.layout;
        const view = new DataView(this.m.HEAPU8.buffer, p, l.size * n);
        const cells = {
            outcome: new Uint8Array(n), onPlot: new Uint8Array(n),
            enterTick: new Int32Array(n), exitTick: new Int32Array(n), crashTick: new Int32Array(n),
            closestTick: new Int32Array(n), ticksRun: new Int32Array(n),
            gain: new Float64Array(n), relSpeedEnter: new Float64Array(n), relSpeedExit: new Float64Array(n),
            closest: new Float64Array(n), turn: new Float64Array(n),
        };
        for (let i = 0; i < n; ++i) {
            const at = i * l.size;
            for (const f of ['outcome', 'onPlot'])
                cells[f][i] = view.getUint8(at + l[f]);
            for (const f of ['enterTick', 'exitTick', 'crashTick', 'closestTick', 'ticksRun'])
                cells[f][i] = view.getInt32(at + l[f], true);
            for (const f of ['gain', 'relSpeedEnter', 'relSpeedExit', 'closest', 'turn'])
                cells[f][i] = view.getFloat64(at + l[f], true);
        }
        return cells;
    }

    computeRow(row) {
        const problem = this.#status(this.m._zv_compute_row(row));
        if (problem)
            throw new RangeError(problem);
        const cells = this.#cells(this.m._zv_row_cells(), this.columns);
        const counts = JSON.parse(this.#text(this.m._zv_row_counts()));
        const gains = this.m._zv_row_gains();
        const best = (column) => (column < 0 ? null : { column, gain: cells.gain[column] });
        cells.counts = { outcomes: counts.outcomes, offPlot: counts.offPlot, best: best(counts.best),
            bestOnPlot: best(counts.bestOnPlot), lowest: this.m.HEAPF64[gains / 8],
            rising: new Float64Array(this.m.HEAPF64.buffer.slice(gains + 8, gains + 8 + 8 * counts.rising)) };
        return cells;
    }

    // The gain that at most 1 % of the gains above 0 exceed (the gain scale's typical highest).
    typicalHighest(rising) {
        const p = this.m._malloc(8 * Math.max(rising.length, 1));
        try {
            this.m.HEAPF64.set(rising, p / 8);
            return this.m._zv_typical_highest(p, rising.length);
        } finally {
            this.m._free(p);
        }
    }

    // The smallest of 1, 1.5, 2, 2.5, 3, 4, 5, 6, 8 × 10^k at least `value` (> 0): the chart's round tops.
    roundUp(value) {
        return this.m._zv_round_up(value);
    }

    // The CSV lines of the row computed last.
    rowCsv() {
        return this.#text(this.m._zv_row_csv());
    }

    summary() {
        return this.#text(this.m._zv_summary());
    }

    cellTexts(column, row) {
        const joined = this.#text(this.m._zv_cell_texts(column, row));
        return joined ? joined.split('\n') : null;
    }

    #record(column, row, ticks) {
        const n = this.m._zv_record(column, row, ticks);
        if (n < 0)
            throw new RangeError(this.#text(this.m._zv_error()));
        const l = this.layout;
        const view = new DataView(this.m.HEAPU8.buffer, this.m._zv_record_samples(), l.sampleSize * n);
        const record = {
            ticks: new Int32Array(n), speed: new Float64Array(n), relSpeed: new Float64Array(n),
            distance: new Float64Array(n), inside: new Uint8Array(n), crash: new Uint8Array(n),
        };
        for (let i = 0; i < n; ++i) {
            const at = i * l.sampleSize;
            record.ticks[i] = view.getInt32(at + l.tick, true);
            record.speed[i] = view.getFloat64(at + l.speed, true);
            record.relSpeed[i] = view.getFloat64(at + l.relSpeed, true);
            record.distance[i] = view.getFloat64(at + l.distance, true);
            record.inside[i] = view.getUint8(at + l.inside);
            record.crash[i] = view.getUint8(at + l.crash);
        }
        const cell = this.#cells(this.m._zv_record_cell(), 1);
        record.encounter = Object.fromEntries(Object.entries(cell).map(([k, v]) => [k, v[0]]));
        record.sphere = this.m._zv_record_sphere();
        record.radius = this.m._zv_record_radius();
        record.velocities = this.#velocities();
        return record;
    }

    // The recorded run's velocity diagram: {planet, before, after, relBefore, relAfter} each {x, y,
    // length} (after and relAfter null without an "after"), hasAfter, gain (|v′| − |v|, NaN without).
    #velocities() {
        const p = this.m._zv_record_velocities() / 8;
        const n = this.m.HEAPF64.slice(p, p + 16);
        const names = ['planet', 'before', 'after', 'relBefore', 'relAfter'];
        const hasAfter = !Number.isNaN(n[4]);
        const v = { hasAfter, gain: n[15] };
        names.forEach((name, i) => {
            v[name] = hasAfter || (name !== 'after' && name !== 'relAfter')
                ? { x: n[2 * i], y: n[2 * i + 1], length: n[10 + i] } : null;
        });
        return v;
    }

    record(column, row, ticks = this.facts.limits.defaultTicks) {
        return this.#record(column, row, ticks);
    }

    // The run of the scenario itself (the preset or texts set), armed or not.
    recordScenario(ticks = this.facts.limits.defaultTicks) {
        return this.#record(-1, -1, ticks);
    }

    lenientParse(text) {
        return this.#withTexts([text], (p) => this.m._zv_lenient_parse(p));
    }

    startsWithNumber(text) {
        return this.#withTexts([text], (p) => this.m._zv_starts_with_number(p)) === 1;
    }

    roundTripText(value) {
        return this.#text(this.m._zv_round_trip_text(value));
    }

    formatReadout(value, pattern, decimalSeparator) {
        if (!(pattern in readoutPatterns))
            throw new RangeError(`no readout pattern '${pattern}'`);
        return this.#withTexts([decimalSeparator],
            (p) => this.#text(this.m._zv_format_readout(value, readoutPatterns[pattern], p)));
    }

    gainScale({ lowest, highest, typicalHighest }) {
        const p = this.m._zv_gain_scale(lowest, highest, typicalHighest) / 8;
        const h = this.m.HEAPF64;
        return { low: h[p], high: h[p + 1], clipped: h[p + 2] !== 0 };
    }

    gainColour(scale, gain) {
        return this.m._zv_gain_colour(scale.low, scale.high, gain) >>> 0;
    }

    outcomeColour(outcomeId) {
        const index = this.facts.outcomes.findIndex((o) => o.id === outcomeId);
        if (index < 0)
            throw new RangeError(`no outcome '${outcomeId}'`);
        return this.m._zv_outcome_colour(index) >>> 0;
    }

    #colouringIndex(colouring) {
        const index = this.facts.colourings.indexOf(colouring);
        if (index < 0)
            throw new RangeError(`no colouring '${colouring}'`);
        return index;
    }

    // The round limits of a non-gain colouring's scale from the smallest and largest value shown
    // (the turn's symmetric about 0).
    valueScale(low, high, colouring) {
        const p = this.m._zv_value_scale(low, high, this.#colouringIndex(colouring)) / 8;
        return { low: this.m.HEAPF64[p], high: this.m.HEAPF64[p + 1] };
    }

    // A value's colour under a non-gain colouring: the turn's diverging scale or the ramp.
    valueColour(low, high, colouring, value) {
        return this.m._zv_value_colour(low, high, this.#colouringIndex(colouring), value) >>> 0;
    }

    axisTicks(lo, hi, count) {
        return JSON.parse(this.#text(this.m._zv_axis_ticks(lo, hi, count)));
    }
}

// Loads the module this browser or Node can run: factories.simd128 where it validates SIMD128
// (lanes 'auto'), or the one asked for. A factory takes emscripten's module options, e.g.
// {wasmBinary} for a factory built without its WebAssembly inside.
export async function loadEngineWith(factories, { lanes = 'auto', options = {} } = {}) {
    const simd = lanes === 'simd128' || (lanes === 'auto' && simdSupported());
    const create = simd ? factories.simd128 : factories.scalar;
    return new Engine(await create(typeof options === 'function' ? options(simd ? 'simd128' : 'scalar') : options));
}
