// SPDX-License-Identifier: GPL-3.0-or-later
// The animation view's pure parts: its fragment read and written, and its alarm's pace.

import test from 'node:test';
import assert from 'node:assert/strict';
import { fragmentFlags, readFragment } from '../../web/page/js/fragment.js';
import { animationFragment, animationStateFrom } from '../../web/page/animation/fragment.mjs';
import { flashColour, flashCount, flashMilliseconds } from '../../web/page/animation/alarm.mjs';

const reads = [
  ['a preset and a speed', '#animation?preset=Crash&speed=media', { preset: 'Crash', speed: 'media' }],
  ['a title with blanks and "<"', '#animation?preset=Guadagno%20%3C%200', { preset: 'Guadagno < 0' }],
  ['eight texts, a comma inside one', '#animation?texts=400,700,-1,200,350,650,1%2C5,-1.2&speed=min',
    { texts: ['400', '700', '-1', '200', '350', '650', '1,5', '-1.2'], speed: 'min' }],
  ['seven texts are none', '#animation?texts=1,2,3,4,5,6,7', {}],
  ['a broken escape leaves the field out', '#animation?preset=%E0%A4&texts=1,2,3,4,5,6,7,%zz', {}],
  ['nothing', '#animation', {}],
];
for (const [name, hash, state] of reads)
  test(`the fragment reads ${name}`, () => {
    assert.deepEqual(animationStateFrom(readFragment(hash).fields), state);
  });

test('"run" is a bare word of the fragment, beside its fields', () => {
  assert.deepEqual([...fragmentFlags('#animation?preset=Crash&run&speed=max')], ['run']);
  assert.deepEqual([...fragmentFlags('#animation?preset=Crash&speed=max')], []);
  assert.deepEqual([...fragmentFlags('')], []);
});

test('a state written reads back the same, in either form', () => {
  const states = [
    { preset: 'Orbita in mov', texts: [], speed: 'max', run: false },
    { preset: undefined, texts: ['1 000', '&H190', '-1,5', '', '.5', 'a&b=c', '1e3', '-0'], speed: 'media', run: true },
  ];
  for (const s of states) {
    const hash = animationFragment(s, 'en');
    const back = animationStateFrom(readFragment(hash).fields);
    assert.deepEqual(back, s.preset === undefined ? { texts: s.texts, speed: s.speed } : { preset: s.preset, speed: s.speed });
    assert.equal(fragmentFlags(hash).has('run'), s.run);
    assert.equal(readFragment(hash).fields.get('lang'), 'en');
  }
});

test('the alarm changes colour at most three times a second, yellow, white, light magenta, ending on magenta', () => {
  assert.ok(flashMilliseconds >= 1000 / 3);
  const colours = Array.from({ length: flashCount }, (_, i) => flashColour(i + 1));
  assert.deepEqual(colours.slice(0, 3), [14, 15, 13]);
  assert.equal(colours.at(-1), 13);
  assert.equal(flashCount % 3, 0);
});
