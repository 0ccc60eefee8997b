// SPDX-License-Identifier: GPL-3.0-or-later
// The animation view's pure parts: its fragment read and written, its alarm's pace, how it fits.

import test from 'node:test';
import assert from 'node:assert/strict';
import { fragmentFlags, readFragment } from '../../web/page/js/fragment.js';
import { animationFragment, animationStateFrom } from '../../web/page/animation/fragment.mjs';
import { flashColour, flashCount, flashMilliseconds } from '../../web/page/animation/alarm.mjs';
import { arrangement, plotSize } from '../../web/page/animation/fit.mjs';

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

const rooms = [
  // name, viewport and the view's top, then narrow, the view's height and the least text size
  ['a whiteboard in full screen', { width: 1024, height: 768, top: 50, full: true }, false, 768, 20],
  ['a whiteboard under the page\'s tabs', { width: 1024, height: 768, top: 50, full: false }, false, 718, 18.8],
  ['a large screen: the text stops at 28 px', { width: 1920, height: 1080, top: 0, full: true }, false, 1080, 28],
  ['a phone upright: controls below, as tall as they are', { width: 390, height: 844, top: 90, full: false }, true, null, 16],
  ['a phone in full screen fills it', { width: 390, height: 844, top: 90, full: true }, true, 844, 16],
  ['a low window keeps room for the controls', { width: 1200, height: 300, top: 50, full: false }, false, 320, 15],
];
for (const [name, room, narrow, height, font] of rooms)
  test(`the view fits ${name}`, () => {
    const a = arrangement(room);
    assert.deepEqual([a.narrow, a.height], [narrow, height]);
    assert.ok(a.font >= font && a.font <= 28, `font ${a.font}`);
  });

test('the plot keeps the world\'s 1000 : 800 in whole pixels, within its box', () => {
  for (const [w, h] of [[700, 700], [1000, 300], [374, 299.2], [2000, 1600], [50, 50]]) {
    const p = plotSize(w, h, 1.25);
    assert.ok(p.width <= Math.max(w, 100) && p.height <= Math.max(h, 80), `${w}×${h} → ${p.width}×${p.height}`);
    assert.ok(Math.abs(p.width / p.height - 1.25) < 0.02);
    assert.ok(p.width === 100 || p.width === Math.floor(w) || p.height >= Math.floor(h) - 1, `${w}×${h} → ${p.width}×${p.height}: room left`);
  }
});
