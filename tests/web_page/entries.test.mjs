// SPDX-License-Identifier: GPL-3.0-or-later
// The map form's entries read as the map window reads them, by the engine's own number reader:
// each bad entry gets its message beside its field, a text read other than it may look gets a
// note, and a good form gives the request the workers compute. Runs the engine's module in Node.

import test from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { defaultEntries, presetTitle, readEntries, withPreset } from '../../web/page/js/entries.js';
import { armEngine } from '../../web/page/js/arm.js';

const { loadEngine } = await import(pathToFileURL(join(process.env.ZAVRELO_WEB_DIR, 'zavrelo-engine.mjs')).href);
const engine = await loadEngine();
const start = defaultEntries(engine);

const axis = (a, changes) => ({ ...start, [a]: { ...start[a], ...changes } });

const problems = [
  ['a from that is no number', axis('x', { from: 'abc' }), [['x.from', 'entry.notNumber', {}]]],
  ['a to that is empty', axis('y', { to: '' }), [['y.to', 'entry.notNumber', {}]]],
  ['steps of a fraction', axis('x', { steps: '20.5' }), [['x.steps', 'entry.whole', { low: 2, high: 4096 }]]],
  ['one step', axis('y', { steps: '1' }), [['y.steps', 'entry.whole', { low: 2, high: 4096 }]]],
  ['steps past the most', axis('y', { steps: '4097' }), [['y.steps', 'entry.whole', { low: 2, high: 4096 }]]],
  ['ends that read the same', axis('x', { from: '5', to: '5,9' }), [['x.to', 'entry.sameEnds', {}]]],
  ['a range past the numbers', axis('x', { from: '-1e308', to: '1e308' }), [['x.to', 'entry.tooWide', {}]]],
  ['one parameter on both axes', axis('y', { parameter: 'sonda_x' }), [['y.parameter', 'entry.sameParameter', {}]]],
  ['no ticks', { ...start, ticks: '0' }, [['ticks', 'entry.whole', { low: 1, high: 100000 }]]],
  ['ticks past the most', { ...start, ticks: '100001' }, [['ticks', 'entry.whole', { low: 1, high: 100000 }]]],
  ['too many encounters', { ...start, x: { ...start.x, steps: '1024' }, y: { ...start.y, steps: '1025' } },
    [['y.steps', 'entry.tooMany', { x: 1024, y: 1025, most: 1048576 }]]],
];

for (const [name, entries, expected] of problems)
  test(`${name}: a message beside the field, and no request`, () => {
    const reading = readEntries(engine, entries);
    assert.equal(reading.request, null);
    assert.deepEqual(reading.problems.map((p) => [p.field, p.id, p.values]), expected);
  });

test('the largest map the page takes is 1024 × 1024', () => {
  const reading = readEntries(engine, { ...start, x: { ...start.x, steps: '1024' }, y: { ...start.y, steps: '1024' }, ticks: '100000' });
  assert.deepEqual(reading.problems, []);
  assert.equal(reading.request.x.steps * reading.request.y.steps, 1024 * 1024);
});

test('a comma ends a number, as in the boxes: a note, not a problem', () => {
  const reading = readEntries(engine, axis('x', { to: '1000,5' }));
  assert.deepEqual(reading.notes, [{ field: 'x.to', id: 'entry.comma', values: { value: '1000' } }]);
  assert.equal(reading.request.x.to, 1000);
});

test('a scenario text without a number reads as 0, and one with a comma as its whole part', () => {
  const texts = [...start.texts];
  texts[4] = 'abc';
  texts[7] = '1,5';
  const reading = readEntries(engine, { ...start, texts });
  assert.deepEqual(reading.scenarioNotes.map((n) => [n.parameter, n.id, n.values]),
    [['sonda_x', 'entry.noNumber', {}], ['sonda_vel_y', 'entry.comma', { value: '1' }]]);
  assert.equal(reading.request.preset, '', 'texts of ones own name no preset');
});

test('the default entries ask for the first preset over the probe\'s x and its y velocity', () => {
  const { request } = readEntries(engine, start);
  assert.deepEqual(request, {
    preset: engine.facts.presets[0].id, texts: engine.facts.presets[0].texts,
    x: { parameter: 'sonda_x', from: 0, to: 1000, steps: 201 }, y: { parameter: 'sonda_vel_y', from: 0.2, to: 3, steps: 141 }, ticks: 2000,
  });
  assert.equal(armEngine(engine, request), null);
  assert.deepEqual([engine.columns, engine.rows], [201, 141]);
});

test('a preset fills in its texts and keeps the axes', () => {
  const crash = withPreset(axis('x', { from: '10' }), engine.facts, 'crash');
  assert.deepEqual(crash.texts, engine.facts.presets.find((p) => p.title === 'Crash').texts);
  assert.equal(crash.x.from, '10');
  assert.equal(readEntries(engine, crash).request.preset, 'crash');
  assert.equal(presetTitle(engine.facts, readEntries(engine, crash).request.preset), 'Crash');
  assert.deepEqual(withPreset(start, engine.facts, 'no such preset'), start);
  // The list's values are ids: a title is none.
  assert.deepEqual(withPreset(start, engine.facts, 'Crash'), start);
  assert.equal(presetTitle(engine.facts, ''), '');
});

test('the Italian names of the parameters are the C++ table\'s, and their short names follow its rule', async () => {
  const { catalogues } = await import('../../web/page/js/catalogue.js');
  const it = catalogues.it;
  const start = ' iniziale';
  for (const p of engine.facts.parameters) {
    assert.equal(it[`param.${p.name}`], p.label, p.name);
    assert.equal(it[`form.group.${p.name.startsWith('sonda') ? 'probe' : 'planet'}`], p.group, p.name);
    // "X iniziale" and "Y iniziale" stand under both bodies: the body's name tells them apart.
    const short = p.label.endsWith(start) ? `${p.group.toLowerCase()} ${p.label.slice(0, -start.length)}` : p.label;
    assert.equal(it[`paramShort.${p.name}`], short, p.name);
  }
});
