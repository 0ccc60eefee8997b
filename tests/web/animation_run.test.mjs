// SPDX-License-Identifier: GPL-3.0-or-later

// The animation's run in the wasm module against zavrelo-trace: the same texts give the same
// planet places, dots, colours, readouts and crash, tick by tick.
//
// ZAVRELO_WEB_ENGINE names the engine's wrapper (build/web/zavrelo-engine.mjs), ZAVRELO_TRACE the
// native trace tool. Both modules, plain and SIMD128, hold the animation's functions.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { pathToFileURL } from 'node:url';

import { RunEngine } from '../../web/page/animation/run_engine.mjs';

const tracePath = process.env.ZAVRELO_TRACE;
const maxTicks = 3000;

const { loadEngine } = await import(pathToFileURL(process.env.ZAVRELO_WEB_ENGINE).href);
const lanes = process.env.ZAVRELO_WEB_LANES || 'scalar';
const mapEngine = await loadEngine({ lanes });
const engine = new RunEngine(mapEngine.m);

function trace(args) {
    const text = execFileSync(tracePath, args, { encoding: 'utf8', maxBuffer: 1 << 28 });
    const [header, ...rows] = text.trimEnd().split('\n');
    const names = header.split(',');
    return rows.map((row) => Object.fromEntries(row.split(',').map((v, i) => [names[i], v])));
}

// The trace writes infinities and NaN as "inf", "-inf" and "nan".
const cNumber = (text) => ({ inf: Infinity, '-inf': -Infinity, nan: NaN })[text] ?? Number(text);
const single = (text) => Math.fround(cNumber(text));

// Runs the module from the texts as the page does and compares every tick with the trace's row.
function compareRun(texts, traceArgs, separator = '.') {
    const rows = trace([...traceArgs, '--ticks', String(maxTicks)]);
    engine.setTexts(texts, 'max', separator);
    engine.arm();
    let ticks = 0;
    for (const row of rows) {
        const t = engine.tick();
        ++ticks;
        const at = `tick ${row.tick}`;
        assert.equal(ticks, Number(row.tick), at);
        assert.equal(t.planet.left, single(row.planet_left), `${at} planet left`);
        assert.equal(t.planet.top, single(row.planet_top), `${at} planet top`);
        assert.equal(t.inSphere, row.inside === '1', `${at} inside`);
        assert.equal(t.crashed, row.crash === '1', `${at} crash`);
        if (t.crashed) {
            assert.equal(t.dot, undefined, at);
            break;
        }
        assert.equal(t.dot.x, single(row.dot_x), `${at} dot x`);
        assert.equal(t.dot.y, single(row.dot_y), `${at} dot y`);
        assert.equal(t.dot.colour, Number(row.colour), `${at} colour`);
        assert.deepEqual(t.readouts, [row.dist, row.speed.replace('.', separator), row.gain], `${at} readouts`);
        if (t.ended) break;
    }
    // The trace stops where the run stops: at a crash, where the numbers run out, or at the limit.
    assert.equal(ticks, rows.length);
    return rows;
}

const presets = mapEngine.facts.presets;

test('the preset list holds the eight scenarios in the window\'s order', () => {
    assert.deepEqual(
        presets.map((p) => p.title),
        ['Zavrelo 1', 'Zavrelo 2', 'Zavrelo 3', 'Guadagno 0', 'Guadagno < 0', 'Orbita', 'Orbita in mov', 'Crash'],
    );
});

for (const preset of presets) {
    test(`preset ${preset.title}: every tick equals the trace`, () => {
        compareRun(preset.texts, ['--preset', preset.title]);
    });
}

// Scenarios no preset holds: each reaches a branch of the tick the presets leave out.
const scenarios = [
    ['the desktop\'s start-up texts, a line break after the planet\'s x', ['100', '600\r\n', '-1', '150', '400', '100', '0', '1']],
    ['a probe started inside the sphere', ['300', '500', '0', '200', '450', '380', '0.5', '0']],
    ['a probe started inside the planet crashes at its first tick', ['100', '500', '-1', '150', '499', '400', '0', '0']],
    ['a probe at the planet\'s exact centre after its move', ['100', '501', '-1', '150', '500', '400', '0', '0']],
    ['a probe at rest turns yellow once out of the sphere', ['400', '600', '-1', '150', '420', '400', '0', '0']],
    ['no sphere: no kick, white dots, 0% gain', ['400', '600', '-1', '0', '400', '100', '0', '1']],
    ['a negative mass pushes away', ['-400', '600', '-1', '200', '400', '100', '0', '1']],
    ['lenient texts: blanks, comma, trailing letters, hexadecimal', ['1 000', '6e2', '-1,5', '150abc', '&H190', '100', '.5', '1.5.2']],
    ['numbers that leave the range of doubles end the run', ['1e308', '600', '-1', '1e308', '400', '100', '1e300', '1e30']],
];

for (const [name, texts] of scenarios) {
    test(`scenario: ${name}`, () => {
        compareRun(texts, texts);
    });
}

test('a crash comes at the same tick as the trace\'s, and the readouts keep the tick before', () => {
    const rows = compareRun(presets.find((p) => p.title === 'Crash').texts, ['--preset', 'Crash']);
    assert.equal(rows.at(-1).crash, '1');
    assert.ok(rows.length > 1 && rows.length < maxTicks);
});

test('the readouts show the decimal separator they are given', () => {
    compareRun(presets[0].texts, ['--preset', presets[0].title], ',');
});

// The parse table: each text in a box arms the value the trace arms from it.
const parseTexts = ['600\r\n', '-1.5', ' 42', '1 000', '1,5', '12abc', '1.5.2', '.5', '2e3', 'abc', '', '-', '.',
    '&HFFFF', '&o17', '1e999', '-1e999', '2E', '3e+', '0.1', '-\t5'];

test('each box reads a text as the trace\'s armed state does', () => {
    const armed = (texts) => Object.fromEntries(
        execFileSync(tracePath, ['--armed', ...texts], { encoding: 'utf8' }).trimEnd().split('\n').map((l) => l.split('=')),
    );
    for (const text of parseTexts) {
        for (let box = 0; box < 8; ++box) {
            const texts = [...presets[0].texts];
            texts[box] = text;
            engine.setTexts(texts, 'media', '.');
            assert.equal(engine.arm(), 100);
            const expected = Object.values(armed(texts)).slice(0, 8).map(Number);
            assert.equal(engine.parameter(box), expected[box], `${JSON.stringify(text)} in box ${box}`);
        }
    }
});

test('the speed list\'s texts give their intervals; any other text gives 100 ms', () => {
    const cases = [['media', 100], ['min', 200], ['max', 1], ['Max', 100], ['max ', 100], ['', 100]];
    assert.deepEqual(engine.speeds(), ['media', 'min', 'max']);
    for (const [text, ms] of cases) {
        engine.setTexts(presets[0].texts, text, '.');
        assert.equal(engine.interval(), ms, JSON.stringify(text));
        assert.equal(engine.arm(), ms, JSON.stringify(text));
    }
});

test('the start positions place the markers centred on the typed places', () => {
    const texts = ['100', '250', '-1', '150', '700', '300', '0', '1'];
    engine.setTexts(texts, 'max', '.');
    engine.placeStart();
    const r = engine.frame.planetRadius;
    const side = engine.frame.probeSide;
    assert.deepEqual(engine.planetPlace(), { left: Math.fround(250 - r), top: Math.fround(400 + r) });
    assert.deepEqual(engine.probePlace(), { left: Math.fround(700 - side / 2), top: Math.fround(300 + side / 2) });
});

test('a new decimal separator writes the last tick\'s readouts again; a crash keeps them empty', () => {
    const rows = trace(['--preset', 'Crash', '--ticks', String(maxTicks)]);
    const crash = presets.find((p) => p.title === 'Crash').texts;
    engine.setTexts(crash, 'max', '.');
    engine.arm();
    for (let i = 0; i < 150; ++i) engine.tick();
    const row = rows[149];
    assert.deepEqual(engine.setSeparator(','), [row.dist, row.speed.replace('.', ','), row.gain]);
    while (!engine.tick().crashed);
    assert.deepEqual(engine.setSeparator('.'), ['', '', '']);
});
