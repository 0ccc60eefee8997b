// SPDX-License-Identifier: GPL-3.0-or-later
// The page's number texts are the map window's: Italian and English notation, four digits whole,
// longer numbers grouped, decimals as a step or an axis needs them, durations in words.

import test from 'node:test';
import assert from 'node:assert/strict';
import { fixedText, tickText, valueDecimals, durationText, shortDurationText, roundUp, stepDecimals } from '../../web/page/js/numbers.js';

const fixed = [
  [2000, 0, 'it', '2000'], [40401, 0, 'it', '40.401'], [40401, 0, 'en', '40,401'], [1048576, 0, 'it', '1.048.576'],
  [-12345.5, 1, 'it', '-12.345,5'], [-12345.5, 1, 'en', '-12,345.5'], [9999.96, 1, 'it', '10000,0'],
  [1.35, 2, 'it', '1,35'], [-0.04, 1, 'en', '0.0'], [0.125, 2, 'en', '0.13'], [2.5, 0, 'it', '3'],
];
for (const [value, decimals, lang, text] of fixed)
  test(`${value} with ${decimals} decimals in ${lang} reads "${text}"`, () => assert.equal(fixedText(value, decimals, lang), text));

const ticks = [
  [0.5, 0.1, 'it', '0,5'], [1000, 200, 'it', '1000'], [20000, 5000, 'it', '20.000'], [1e-12, 0.2, 'en', '0.0'],
  [-3e-17, 0.1, 'en', '0.0'], [2.25, 0.05, 'en', '2.25'], [12, 2, 'en', '12'],
];
for (const [value, step, lang, text] of ticks)
  test(`the tick ${value} of step ${step} reads "${text}" in ${lang}`, () => assert.equal(tickText(value, step, lang), text));

test('the decimals of a step', () => {
  assert.deepEqual([1, 0.5, 0.1, 0.02, 20, 1e-15].map(stepDecimals), [0, 1, 1, 2, 0, 12]);
});

const axes = [
  ['whole steps', [0, 5, 10, 15], 0],
  ['the default velocities', Array.from({ length: 141 }, (_, i) => 0.2 + i * 0.02), 2],
  ['a step of a third, which more decimals tell apart', [0, 1 / 3, 2 / 3, 1], 1],
  ['values closer than their step suggests', [1, 1.04, 1.05, 1.1], 2],
];
for (const [name, values, decimals] of axes)
  test(`an axis of ${name} is written with ${decimals} decimals`, () => assert.equal(valueDecimals(values), decimals));

const durations = [
  [240, 'it', '240 ms', '1 s'], [2500, 'it', '2,5 s', '3 s'], [2500, 'en', '2.5 s', '3 s'], [12000, 'it', '12 s', '12 s'],
  [185000, 'it', '3 min 05 s', '3 min'], [59600, 'en', '1 min 00 s', '1 min'],
];
for (const [ms, lang, long, short] of durations)
  test(`${ms} ms reads "${long}" and briefly "${short}" in ${lang}`, () => {
    assert.equal(durationText(ms, lang), long);
    assert.equal(shortDurationText(ms, lang), short);
  });

test('round limits of the scales', () => {
  assert.deepEqual([0.87, 1, 1.2, 2.6, 7, 0.0042, 123].map(roundUp), [1, 1, 1.5, 3, 8, 0.005, 150]);
});
