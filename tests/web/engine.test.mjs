// SPDX-License-Identifier: GPL-3.0-or-later

// The web engine against the native tools: the same maps to the byte (CSV with the turn, summary),
// the same runs tick by tick, the same number texts, on both of its modules.
// ZAVRELO_WEB_DIR: build/web; ZAVRELO_MAP, ZAVRELO_TRACE: the native tools.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

const webDir = process.env.ZAVRELO_WEB_DIR;
const nativeMap = process.env.ZAVRELO_MAP;
const nativeTrace = process.env.ZAVRELO_TRACE;
assert.ok(webDir && fs.existsSync(path.join(webDir, 'zavrelo-engine.mjs')), `no web engine in '${webDir}': make web first`);
const { loadEngine, simdSupported } = await import(path.join(webDir, 'zavrelo-engine.mjs'));

const engines = {
    scalar: await loadEngine({ lanes: 'scalar' }),
    simd128: await loadEngine({ lanes: 'simd128' }),
};

const native = (tool, args) => execFileSync(tool, args, { encoding: 'latin1', maxBuffer: 1 << 30 });

// A map computed by a module as the twin computes it: the CSV, or the summary.
function moduleMap(engine, { preset, texts, x, y, ticks }, what) {
    assert.equal(preset ? engine.setPreset(preset) : engine.setTexts(texts), null);
    assert.equal(engine.setAxis('x', x), null);
    assert.equal(engine.setAxis('y', y), null);
    assert.equal(engine.setTicks(ticks ?? 2000), null);
    assert.equal(engine.arm({ keepRows: what === 'summary' }), null);
    let csv = engine.csvHeader;
    for (let row = 0; row < engine.rows; ++row) {
        engine.computeRow(row);
        csv += engine.rowCsv();
    }
    return what === 'summary' ? engine.summary() : csv;
}

const nativeArgs = ({ preset, texts, x, y, ticks }) => [
    ...(preset ? ['--preset', preset] : texts), '--x', x, '--y', y, '--ticks', String(ticks ?? 2000),
];

// Grids over every kind of parameter (single and double), fly-bys that turn, crashes, captures,
// runs that end early and runs that go on for long.
const grids = [
    { preset: 'Zavrelo 1', x: 'sonda_x=0:1000:37', y: 'sonda_vel_y=0.2:3:29', turns: true },
    { preset: 'Crash', x: 'sonda_x=0:1000:41', y: 'sonda_y=0:800:33' },
    { preset: 'Orbita', x: 'planet_massa=0:500:23', y: 'planet_vel=-3:3:19', ticks: 6000 },
    { preset: 'Orbita in mov', x: 'sfera_influenza=10:400:17', y: 'sonda_vel_x=-2:2:21', ticks: 3000, turns: true },
    { preset: 'Guadagno < 0', x: 'planet_x=0:1000:31', y: 'sonda_y=-100:900:15', ticks: 500 },
    { texts: ['150', '7 0 0', '-1', '&HC8', '350', '650', '.2', '-1.2'], x: 'sonda_vel_x=-1e-3:1e3:13', y: 'planet_massa=1e-300:1e300:11' },
];

for (const grid of grids) {
    const name = grid.preset ?? grid.texts.join(' ');
    test(`the CSV of ${name}, ${grid.x} × ${grid.y}, is the native one's, on both modules`, () => {
        const expected = native(nativeMap, [...nativeArgs(grid), '--csv', '-']);
        if (grid.turns)
            assert.ok(expected.split('\n').some((line) => /,flyby,/.test(line) && !line.endsWith(',')), 'fly-bys with a turn');
        for (const [lanes, engine] of Object.entries(engines))
            assert.equal(moduleMap(engine, grid, 'csv'), expected, lanes);
    });
    test(`the summary of ${name}, ${grid.x} × ${grid.y}, is the native one's`, () => {
        const expected = native(nativeMap, nativeArgs(grid));
        for (const [lanes, engine] of Object.entries(engines))
            assert.equal(moduleMap(engine, grid, 'summary'), expected, lanes);
    });
}

test('the modules with their WebAssembly apart, handed it compressed and unpacked, are the same engines', async () => {
    const { loadEngineWith } = await import(path.join(webDir, 'zavrelo-engine-core.mjs'));
    const factories = {};
    for (const [lanes, file] of [['scalar', 'scalar'], ['simd128', 'simd']])
        factories[lanes] = (await import(path.join(webDir, `zavrelo-wasm-${file}.mjs`))).default;
    const binary = (lanes) => zlib.gunzipSync(zlib.gzipSync(fs.readFileSync(
        path.join(webDir, `zavrelo-wasm-${lanes === 'simd128' ? 'simd' : 'scalar'}.wasm`))));
    const grid = grids[0];
    const expected = native(nativeMap, [...nativeArgs(grid), '--csv', '-']);
    for (const lanes of ['scalar', 'simd128']) {
        const engine = await loadEngineWith(factories, { lanes, options: (l) => ({ wasmBinary: binary(l) }) });
        assert.equal(engine.lanes, lanes);
        assert.equal(moduleMap(engine, grid, 'csv'), expected, lanes);
    }
});

test('the module chosen by feature detection has SIMD128 lanes where Node validates them', async () => {
    const engine = await loadEngine();
    assert.equal(engine.lanes, simdSupported() ? 'simd128' : 'scalar');
    assert.equal(engines.scalar.lanes, 'scalar');
    assert.equal(engines.simd128.lanes, 'simd128');
});

// Each recorded tick against zavrelo-trace's row of it: distance, sphere, crash, speeds.
for (const scenario of [{ preset: 'Crash', ticks: 400 }, { preset: 'Zavrelo 1', ticks: 2000 }, { preset: 'Orbita', ticks: 3000 }]) {
    test(`the run of ${scenario.preset} tick by tick is zavrelo-trace's`, () => {
        const lines = native(nativeTrace, ['--preset', scenario.preset, '--ticks', String(scenario.ticks)]).trimEnd().split('\n');
        const header = lines[0].split(',');
        const column = (name) => header.indexOf(name);
        const rows = lines.slice(1).map((l) => l.split(','));
        for (const [lanes, engine] of Object.entries(engines)) {
            assert.equal(engine.setPreset(scenario.preset), null);
            const record = engine.recordScenario(scenario.ticks);
            assert.equal(record.ticks.length, rows.length, lanes);
            rows.forEach((row, i) => {
                assert.equal(record.ticks[i], Number(row[column('tick')]));
                assert.equal(engine.roundTripText(record.distance[i]), row[column('d')], `d at tick ${i + 1}`);
                assert.equal(record.inside[i], Number(row[column('inside')]), `inside at tick ${i + 1}`);
                assert.equal(record.crash[i], Number(row[column('crash')]), `crash at tick ${i + 1}`);
                assert.equal(engine.roundTripText(record.relSpeed[i]), row[column('rel_speed')], `rel_speed at tick ${i + 1}`);
                if (!record.crash[i]) // the chart keeps the speed of the tick before the crash
                    assert.equal(engine.roundTripText(record.speed[i]), row[column('mod_vel')], `mod_vel at tick ${i + 1}`);
            });
        }
    });
}

test('a cell\'s record is the run of the texts the cell gives, and its encounter the map\'s cell', () => {
    const engine = engines.simd128;
    const grid = { preset: 'Zavrelo 1', x: 'sonda_x=0:1000:11', y: 'sonda_vel_y=0.2:3:9' };
    moduleMap(engine, grid, 'csv');
    const cells = engine.computeRow(5);
    for (const column of [0, 4, 10]) {
        const record = engine.record(column, 5, 2000);
        for (const field of ['outcome', 'enterTick', 'exitTick', 'crashTick', 'closestTick'])
            assert.equal(record.encounter[field], cells[field][column], field);
        for (const field of ['gain', 'closest', 'turn'])
            assert.ok(Object.is(record.encounter[field], cells[field][column]), field);
        const texts = engine.cellTexts(column, 5);
        const trace = native(nativeTrace, ['--ticks', '2000', '--', ...texts]).trimEnd().split('\n');
        assert.equal(trace.length - 1, record.ticks.length);
    }
});

// The texts of the parameter boxes, read by the module as zavrelo-trace --armed reads them: the
// double parameters (planet_massa, planet_x, sonda_x, sonda_y, sonda_vel_x) show the parse whole.
const boxTexts = [
    '0', '-0', '150', ' 1 5 0 km', '\t2\n5', '&H10', '&hFFFF', '&O777', '&H7FFFFFFF', '&HFFFFFFFF', '&H123456789',
    '-1', '+3', '.5', '-.5', '5.', '1e3', '1E-3', '2.5d2', '2.5D-2', '1e', '1e+', '7e-', '1e400', '-1e400',
    '1e-400', '4.9e-324', '2.4703282292062328e-324', '1.7976931348623157e308', '1.7976931348623159e308',
    '0.1', '0.30000000000000004', '123456789012345678901234567890', '0.000000000000000000000000000001234',
    '1' + '0'.repeat(400), '0.' + '0'.repeat(400) + '1', 'abc', '', '-', '.', '&H', '&Hg', '12abc', '1,5', '3.14.15',
    '1e999999999999', '1e-999999999999', '9'.repeat(30) + 'e-30',
];

test('the module reads box texts as the native boxes do', () => {
    const doubleBoxes = [0, 1, 4, 5, 6];
    const names = ['planet_massa', 'planet_x', 'planet_vel', 'sfera_influenza', 'sonda_x', 'sonda_y', 'sonda_vel_x', 'sonda_vel_y'];
    for (let start = 0; start < boxTexts.length; start += doubleBoxes.length) {
        const texts = ['1', '1', '1', '1', '1', '1', '1', '1'];
        const chunk = boxTexts.slice(start, start + doubleBoxes.length);
        chunk.forEach((t, i) => { texts[doubleBoxes[i]] = t; });
        const armed = Object.fromEntries(native(nativeTrace, ['--armed', '--', ...texts]).trimEnd().split('\n')
            .map((line) => line.split('=')));
        chunk.forEach((t, i) => {
            const expected = Number(armed[names[doubleBoxes[i]]]);
            for (const [lanes, engine] of Object.entries(engines))
                assert.ok(Object.is(engine.lenientParse(t), expected), `${lanes}: '${t}' reads ${engine.lenientParse(t)}, not ${expected}`);
        });
    }
});

test('a text that starts with a number, and one that does not', () => {
    const cases = [['1', true], [' -1', true], ['- 5', true], ['-.5', true], ['.5', true], ['&H1', true], ['& H 1', true],
        ['&O8', false], ['&Hg', false], ['', false], ['abc', false], ['-', false], ['.', false], ['--1', false], ['-x', false]];
    for (const [text, expected] of cases)
        assert.equal(engines.scalar.startsWithNumber(text), expected, `'${text}'`);
});

// The shortest round-trip texts: JavaScript's own number texts hold the same shortest digits.
const significantDigits = (text) => text.replace('-', '').split('e')[0].replace('.', '').replace(/^0+/, '').replace(/0+$/, '');

test('the shortest round-trip texts have the fewest digits that read back, as JavaScript finds them', () => {
    const bits = new BigUint64Array(1);
    const asDouble = new Float64Array(bits.buffer);
    let seed = 0x9e3779b97f4a7c15n;
    const values = [0.1, 0.2 + 0.1, 1 / 3, 100000, 10000, 1e21, 1e22, 1e23, 2 ** 70, 2 ** -1074, 2 ** -1022, 5e-324,
        1.7976931348623157e308, 123456789012345680, 9007199254740993, 0.001, 0.0001, -2, 2 ** 53, 2 ** 63, 1e-7];
    for (let i = 0; i < 20000; ++i) {
        seed ^= seed << 13n; seed &= 0xffffffffffffffffn;
        seed ^= seed >> 7n;
        seed ^= seed << 17n; seed &= 0xffffffffffffffffn;
        bits[0] = seed;
        if (Number.isFinite(asDouble[0]))
            values.push(asDouble[0]);
    }
    for (const engine of Object.values(engines))
        for (const value of values) {
            const text = engine.roundTripText(value);
            assert.ok(Object.is(Number(text), value), `${text} reads back as ${value}`);
            // A whole number written in full shows its exact digits, not the shortest.
            if (/^-?[0-9]+$/.test(text) && Math.abs(value) >= 2 ** 53)
                continue;
            assert.equal(significantDigits(text), significantDigits(value.toExponential()), `${value}: ${text}`);
        }
    const special = [[Infinity, 'inf'], [-Infinity, '-inf'], [NaN, 'nan'], [0, '0'], [-0, '-0'], [100000, '1e+05'],
        [10000, '10000'], [0.001, '0.001'], [0.0001, '1e-04'], [1e-5, '1e-05'], [2 ** 70, '1180591620717411303424'],
        [1e23, '1e+23'], [123456789012345680, '123456789012345680'], [-1.5e300, '-1.5e+300']];
    for (const [value, text] of special)
        assert.equal(engines.scalar.roundTripText(value), text, String(value));
});

test('readouts round halves away from zero from the 15-digit form, with the separator given', () => {
    const cases = [[12.345, 'twoDecimals', ',', '12,35'], [-0.004, 'twoDecimals', '.', '0.00'], [2.5, 'integer', '.', '3'],
        [-2.5, 'integer', '.', '-3'], [0.125, 'percent', '.', '13%'], [1e20, 'integer', '.', '100000000000000000000'],
        [Infinity, 'percent', '.', '∞%'], [NaN, 'integer', '.', '?'], [1.005, 'twoDecimals', '.', '1.01']];
    for (const [value, pattern, separator, text] of cases)
        for (const engine of Object.values(engines))
            assert.equal(engine.formatReadout(value, pattern, separator), text, `${value} ${pattern}`);
});

test('the twin prints the native zavrelo-map\'s bytes, messages and statuses', () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zavrelo-twin-'));
    const cases = [
        ['--preset', 'Zavrelo 2', '--x', 'sonda_x=0:1000:21', '--y', 'sonda_y=0:800:17'],
        ['--preset', 'Crash', '--x', 'sonda_x=0:1000:21', '--y', 'sonda_y=0:800:17', '--csv', '-', '--threads', '3'],
        ['--preset', 'orbita-in-moto', '--x', 'sonda_x=0:1000:21', '--y', 'sonda_y=0:800:17', '--csv', '-'],
        ['--preset', 'Zavrelo 9', '--x', 'sonda_x=0:1:3', '--y', 'sonda_y=0:1:3'],
        ['--preset', 'CRASH', '--x', 'sonda_x=0:1:3', '--y', 'sonda_y=0:1:3'],
        ['-1', '700', '-1', '200', '350', '650', '0.2', '-1.2', '--x=planet_vel=-2:2:9', '-y', 'sonda_y=0:800:7', '--csv', '-'],
        ['--x', 'sonda_x=0:1:3'], ['--preset', 'Crash', '--x', 'nope=0:1:3', '--y', 'sonda_y=0:1:3'],
        ['--preset', 'Crash', '--x', 'sonda_x=0:1:3', '--y', 'sonda_x=0:1:3'],
        ['--preset', 'Crash', '--x', 'sonda_x=0:1:3', '--y', 'sonda_y=0:1:3', '--ticks', '1e3'],
        ['--preset', 'Crash', '--x', 'sonda_x=0:1:3', '--y', 'sonda_y=0:1:3', '--threads', '0'],
        ['--preset', 'Crash', '--x', 'sonda_x=0:1:3', '--y', 'sonda_y=0:1:3', '--colour', 'red'],
        ['--preset', 'Crash', '--x', 'sonda_x=0:1:3', '--y', 'sonda_y=0:1:3', '--csv', ''],
        ['--preset', 'Crash', '--x', 'sonda_x=0:1:3', '--y', 'sonda_y=0:1:3', '--csv', folder],
        ['--preset', 'Crash', '--x', 'sonda_x=0:1:3', '--y', 'sonda_y=0:1:3', '--csv', path.join(folder, 'no', 'a.csv')],
        ['--preset', 'Crash', '--preset', 'Orbita'], ['--unknown', '1'], ['--preset'], ['--version=2'], ['--version'],
        ['--preset', 'Crash', '1', '2'], ['1', '2', '3'],
        ['--preset', 'Crash', '--x', 'sonda_x=0:1:3', '--y', 'sonda_y=0:1:3', '--csv', 'a', '--png', 'a'],
        ['--preset', 'Crash', '--y', 'sonda_y=0:1:3'], ['--preset', 'Crash', '--x', 'sonda_x=0:1:3'],
        ['--preset', 'Crash', '--x', 'sonda_x=1:1:3', '--y', 'sonda_y=0:1:3'],
        ['--preset', 'Crash', '--x', 'sonda_x=0:1:3', '--y', 'sonda_y=0:1:3', '--ticks', '1000000001'],
        ['--preset', 'Crash', '--x', 'sonda_x=0:1:3', '--y', 'sonda_y=0:1:3', '--language', 'en'],
        ['--preset', 'Crash', '--x', 'sonda_x=0:1:3', '--y', 'sonda_y=0:1:3', '--language', 'fr', '--csv', '-'],
        ['--preset', 'Crash', '--x', 'sonda_x=0:1:3', '--y', 'sonda_y=0:1:3', '--language'],
    ];
    for (const args of cases) {
        const ours = spawnSync(process.execPath, ['--no-experimental-fetch', path.join(webDir, 'zavrelo-map.mjs'), ...args], { encoding: 'latin1' });
        const theirs = spawnSync(nativeMap, args, { encoding: 'latin1' });
        assert.equal(ours.status, theirs.status, args.join(' '));
        assert.equal(ours.stdout, theirs.stdout, args.join(' '));
        assert.equal(ours.stderr, theirs.stderr, args.join(' '));
    }
    const picture = spawnSync(process.execPath, ['--no-experimental-fetch', path.join(webDir, 'zavrelo-map.mjs'),
        '--preset', 'Crash', '--x', 'sonda_x=0:1:3', '--y', 'sonda_y=0:1:3', '--png', path.join(folder, 'a.png')], { encoding: 'latin1' });
    assert.equal(picture.status, 2);
    assert.match(picture.stderr, /^zavrelo-map: --png draws with the desktop edition only/);
    const file = path.join(folder, 'map.csv');
    const grid = ['--preset', 'Orbita', '--x', 'sonda_x=0:1000:15', '--y', 'sonda_y=0:800:11', '--csv', file];
    assert.equal(spawnSync(process.execPath, ['--no-experimental-fetch', path.join(webDir, 'zavrelo-map.mjs'), ...grid]).status, 0);
    assert.equal(fs.readFileSync(file, 'latin1'), native(nativeMap, [...grid.slice(0, -1), '-']));
    assert.deepEqual(fs.readdirSync(folder), ['map.csv']);
    fs.rmSync(folder, { recursive: true });
});

test('the facts are the engine\'s own tables', () => {
    const facts = engines.scalar.facts;
    assert.deepEqual(facts.outcomes.map((o) => o.id), ['crash', 'miss', 'captured', 'flyby', 'ended']);
    assert.deepEqual(facts.presets.map((p) => [p.id, p.title]), [['zavrelo-1', 'Zavrelo 1'], ['zavrelo-2', 'Zavrelo 2'],
        ['zavrelo-3', 'Zavrelo 3'], ['guadagno-zero', 'Guadagno 0'], ['guadagno-negativo', 'Guadagno < 0'],
        ['orbita', 'Orbita'], ['orbita-in-moto', 'Orbita in mov'], ['crash', 'Crash']]);
    assert.equal(facts.csvHeader, engines.scalar.csvHeader);
    assert.deepEqual(JSON.parse(fs.readFileSync(path.join(webDir, 'zavrelo-facts.json'), 'utf8')), facts);
    // Every preset's texts arm the run that zavrelo-trace arms for its title.
    for (const preset of facts.presets) {
        const byTitle = native(nativeTrace, ['--armed', '--preset', preset.title]);
        assert.equal(native(nativeTrace, ['--armed', '--', ...preset.texts]), byTitle, preset.title);
    }
    for (const o of facts.outcomes)
        assert.equal(engines.scalar.outcomeColour(o.id), o.colour);
    // The parameters' default ranges are maps the engine accepts.
    for (const p of facts.parameters) {
        const other = facts.parameters.find((q) => q.name !== p.name);
        const r = p.defaultRange, s = other.defaultRange;
        assert.equal(engines.scalar.setAxisValues('x', p.name, r.from, r.to, r.steps), null, p.name);
        assert.equal(engines.scalar.setAxisValues('y', other.name, s.from, s.to, s.steps), null, other.name);
        assert.equal(engines.scalar.arm(), null);
    }
});

test('a row\'s counts are those of its cells in the native CSV', () => {
    const e = engines.simd128;
    const grid = { preset: 'Zavrelo 1', x: 'sonda_x=0:1000:37', y: 'sonda_vel_y=0.2:3:29' };
    const lines = native(nativeMap, [...nativeArgs(grid), '--csv', '-']).trimEnd().split('\n');
    const header = lines[0].split(',');
    const field = (cells, name) => cells[header.indexOf(name)];
    moduleMap(e, grid, 'csv');
    const allRising = [];
    for (let row = 0; row < e.rows; ++row) {
        const { counts } = e.computeRow(row);
        const cells = lines.slice(1 + row * e.columns, 1 + (row + 1) * e.columns).map((l) => l.split(','));
        e.facts.outcomes.forEach((o, i) =>
            assert.equal(counts.outcomes[i], cells.filter((c) => field(c, 'outcome') === o.id).length, `${o.id}, row ${row}`));
        assert.equal(counts.offPlot, cells.filter((c) => field(c, 'on_plot') === '0').length);
        const flybyGains = cells.map((c) => (field(c, 'outcome') === 'flyby' && field(c, 'gain') !== '' ? Number(field(c, 'gain')) : -Infinity));
        const top = Math.max(...flybyGains);
        assert.equal(counts.best?.column ?? -1, top === -Infinity ? -1 : flybyGains.indexOf(top));
        assert.deepEqual([...counts.rising], flybyGains.filter((g) => g > 0));
        assert.equal(counts.lowest, Math.min(0, ...flybyGains.filter((g) => g > -Infinity)));
        allRising.push(...counts.rising);
    }
    assert.ok(allRising.length > 100);
    const typical = e.typicalHighest(allRising);
    assert.ok(allRising.includes(typical));
    assert.ok(allRising.filter((g) => g > typical).length <= allRising.length / 100);
    assert.ok(allRising.filter((g) => g >= typical).length > allRising.length / 100);
    assert.equal(e.typicalHighest([]), 0);
});

test('the parameters stored in single precision are those whose read of 0.1 the armed run rounds', () => {
    const armed = Object.fromEntries(native(nativeTrace, ['--armed', '--', ...Array(8).fill('0.1')]).trimEnd().split('\n')
        .map((line) => line.split('=')));
    for (const p of engines.scalar.facts.parameters)
        assert.equal(p.single, Number(armed[p.name]) !== 0.1, p.name);
    assert.ok(engines.scalar.facts.parameters.some((p) => p.single) && engines.scalar.facts.parameters.some((p) => !p.single));
});

test('round tops for the chart', () => {
    const cases = [[1, 1], [1.2, 1.5], [0.07, 0.08], [7, 8], [8.5, 10], [2.1, 2.5], [450, 500], [1e-9, 1e-9]];
    for (const [value, top] of cases)
        assert.ok(Math.abs(engines.scalar.roundUp(value) - top) <= 1e-12 * top, `${value} -> ${engines.scalar.roundUp(value)}`);
});

test('axis ticks and colour scales are round and ordered', () => {
    const e = engines.scalar;
    const cases = [[0, 1000, 5, 200], [0, 800, 8, 100], [-3, 3, 6, 1], [0.2, 3, 5, 1], [0, 1, 10, 0.1]];
    for (const [lo, hi, count, step] of cases) {
        const ticks = e.axisTicks(lo, hi, count);
        assert.equal(ticks.step, step, `${lo}..${hi}`);
        assert.ok(ticks.values.every((v, i) => v >= lo && v <= hi && (i === 0 || v > ticks.values[i - 1])));
    }
    const scale = e.gainScale({ lowest: -0.22, highest: 2.5, typicalHighest: 1.7 });
    assert.deepEqual(scale, { low: -0.25, high: 2, clipped: true });
    assert.equal(e.gainColour(scale, 0), 0xffffff);
    assert.equal(e.gainColour(scale, 5), e.gainColour(scale, 2));
    assert.notEqual(e.gainColour(scale, -0.25), e.gainColour(scale, 0.25));
    assert.deepEqual(e.valueScale(3, 97, 'closest'), { low: 0, high: 100 });
    assert.equal(e.valueColour(0, 100, 'closest', 0), e.facts.valueRamp[0]);
    assert.equal(e.valueColour(0, 100, 'closest', 100), e.facts.valueRamp[e.facts.valueRamp.length - 1]);
    // The turn's scale is symmetric about 0, white at no turn, and its two sides differ.
    assert.deepEqual(e.valueScale(-338.3, 85.5, 'turn'), { low: -400, high: 400 });
    assert.equal(e.valueColour(-400, 400, 'turn', 0), 0xffffff);
    assert.notEqual(e.valueColour(-400, 400, 'turn', 300), e.valueColour(-400, 400, 'turn', -300));
});

test('bad requests get the engine\'s messages and leave the module usable', () => {
    const e = engines.scalar;
    assert.equal(e.setPreset('No such'), "unknown preset 'No such'");
    assert.match(e.setAxis('x', 'sonda_x=0:1:1'), /STEPS must be a whole number from 2 to 4096/);
    assert.equal(e.setAxis('x', 'sonda_x=0:1000:5'), null);
    assert.equal(e.setAxis('y', 'sonda_x=0:1:3'), null);
    assert.equal(e.arm(), 'sonda_x is on both axes');
    assert.throws(() => e.computeRow(0), RangeError);
    assert.match(e.setTicks(0), /ticks must be from 1/);
    assert.match(e.setTicks(2.5), /ticks must be from 1/);
    assert.equal(e.setPreset('CRASH'), "unknown preset 'CRASH'");
    assert.equal(e.setPreset('orbita-in-moto'), null);
    assert.equal(e.setPreset('Crash'), null);
    assert.equal(e.setAxis('y', 'sonda_y=0:800:3'), null);
    assert.equal(e.setTicks(2000), null);
    assert.equal(e.arm(), null);
    assert.throws(() => e.computeRow(3), RangeError);
    assert.equal(e.computeRow(2).outcome.length, 5);
    assert.throws(() => e.record(5, 0), RangeError);
    assert.throws(() => e.record(0, 0, 0), RangeError);
    assert.equal(e.record(4, 2, 10).ticks.length, 10);
});

// The velocity diagram's numbers against zavrelo-trace: V and v as the trace arms them, v′ the
// velocity its last row keeps after the exit, u′ = v′ − V (|u′| is the trace's rel_speed there),
// the turn the sum of each tick's turn of u, each in (−180°, 180°].
const traceDiagram = (preset, ticks) => {
    const armed = Object.fromEntries(native(nativeTrace, ['--preset', preset, '--armed']).trimEnd().split('\n').map((l) => l.split('=')));
    const lines = native(nativeTrace, ['--preset', preset, '--ticks', String(ticks)]).trimEnd().split('\n');
    const header = lines[0].split(',');
    const rows = lines.slice(1).map((l) => Object.fromEntries(l.split(',').map((v, i) => [header[i], v])));
    const V = Number(armed.planet_vel);
    const velocity = (x, y) => ({ x: Number(x), y: Math.fround(Number(y)) }); // vel_y is single
    const before = velocity(armed.sonda_vel_x, armed.sonda_vel_y);
    const last = rows[rows.length - 1];
    const after = velocity(last.sonda_vel_x, last.sonda_vel_y);
    let turn = 0, u = { x: before.x - V, y: before.y };
    for (const row of rows) {
        const next = { x: Number(row.sonda_vel_x) - V, y: Math.fround(Number(row.sonda_vel_y)) };
        turn += Math.atan2(u.x * next.y - u.y * next.x, u.x * next.x + u.y * next.y) * 180 / Math.PI;
        u = next;
    }
    return { V, before, after, relExit: Number(last.rel_speed), turn, crashed: rows.some((r) => r.crash === '1') };
};

const close = (actual, expected, what) => assert.ok(Math.abs(actual - expected) <= 1e-9 * Math.max(1, Math.abs(expected)), `${what}: ${actual} against ${expected}`);

for (const { preset, ticks, hasAfter, gains, quoted } of [
    // The figures the guide and the issue quote for Zavrelo 1: |u| 1.41421, |u′| 1.41355, turn 85.47°.
    { preset: 'Zavrelo 1', ticks: 2000, hasAfter: true, gains: true, quoted: { relBefore: 1.41421, relAfter: 1.41355, turn: 85.47, before: 1.00, after: 2.20 } },
    { preset: 'Guadagno < 0', ticks: 2000, hasAfter: true, gains: false },
    { preset: 'Crash', ticks: 400, hasAfter: false },
    { preset: 'Orbita', ticks: 3000, hasAfter: false },
]) {
    test(`the velocity diagram of ${preset} is zavrelo-trace's`, () => {
        const t = traceDiagram(preset, ticks);
        for (const [lanes, engine] of Object.entries(engines)) {
            assert.equal(engine.setPreset(preset), null);
            const run = engine.recordScenario(ticks);
            const v = run.velocities;
            assert.deepEqual(v.planet, { x: t.V, y: 0, length: Math.abs(t.V) }, lanes);
            assert.deepEqual([v.before.x, v.before.y], [t.before.x, t.before.y], `${lanes} v`);
            close(v.before.length, Math.hypot(t.before.x, t.before.y), `${lanes} |v|`);
            assert.deepEqual([v.relBefore.x, v.relBefore.y], [t.before.x - t.V, t.before.y], `${lanes} u`);
            close(v.relBefore.length, Math.hypot(t.before.x - t.V, t.before.y), `${lanes} |u|`);
            assert.equal(v.hasAfter, hasAfter, `${lanes} hasAfter`);
            if (!hasAfter) {
                assert.equal(v.after, null);
                assert.equal(v.relAfter, null);
                assert.ok(Number.isNaN(v.gain), `${lanes} no gain without an "after"`);
                continue;
            }
            assert.equal(t.crashed, false);
            assert.deepEqual([v.after.x, v.after.y], [t.after.x, t.after.y], `${lanes} v′`);
            assert.deepEqual([v.relAfter.x, v.relAfter.y], [t.after.x - t.V, t.after.y], `${lanes} u′`);
            assert.equal(engine.roundTripText(v.relAfter.length), engine.roundTripText(t.relExit), `${lanes} |u′| is the trace's rel_speed`);
            close(v.gain, Math.hypot(t.after.x, t.after.y) - Math.hypot(t.before.x, t.before.y), `${lanes} |v′| − |v|`);
            assert.equal(v.gain > 0, gains, `${lanes} the sign of the gain`);
            close(run.encounter.turn, t.turn, `${lanes} the turn`);
            if (quoted) {
                assert.equal(v.relBefore.length.toFixed(5), quoted.relBefore.toFixed(5));
                assert.equal(v.relAfter.length.toFixed(5), quoted.relAfter.toFixed(5));
                assert.equal(run.encounter.turn.toFixed(2), quoted.turn.toFixed(2));
                assert.equal(v.before.length.toFixed(2), quoted.before.toFixed(2));
                assert.equal(v.after.length.toFixed(2), quoted.after.toFixed(2));
            }
        }
    });
}
