// SPDX-License-Identifier: GPL-3.0-or-later
// Zooming gives the axis boxes short texts; the views computed are walked back and forth as a
// browser walks its pages.

import test from 'node:test';
import assert from 'node:assert/strict';
import { zoomedAxis, scaledRange } from '../../web/page/js/zoom.js';
import { ViewHistory } from '../../web/page/js/view_history.js';

const roundTrip = (v) => String(v);
const axis = { parameter: 'sonda_x', from: '0', to: '1000', steps: '201' };
const zooms = [
  ['a tenth of the new step', 123.4567, 456.789, '123.5', '456.8'],
  ['a tenth of a small step', 0.123456, 0.223456, '0.12346', '0.22346'],
  ['whole numbers without a point', 100.0004, 300.0004, '100', '300'],
  ['no "-0"', -0.0001, 50, '0', '50'],
  ['exact texts where rounding would make the ends meet', 1.0000000000000002, 1.0000000000000004, '1.0000000000000002', '1.0000000000000004'],
];
for (const [name, from, to, fromText, toText] of zooms)
  test(`a zoom writes ${name}`, () => {
    assert.deepEqual(zoomedAxis(axis, from, to, roundTrip), { ...axis, from: fromText, to: toText });
  });

test('a range scaled about a centre keeps the centre', () => {
  assert.deepEqual(scaledRange({ from: 0, to: 100 }, 25, 0.5), { from: 12.5, to: 62.5 });
  assert.deepEqual(scaledRange({ from: 0, to: 100 }, 25, 2), { from: -25, to: 175 });
});

test('back and forward walk the views; a new one drops those ahead', () => {
  const h = new ViewHistory();
  assert.equal(h.back(), null);
  for (const v of ['a', 'b', 'c']) h.record({ v });
  assert.deepEqual(h.back(), { v: 'b' });
  assert.deepEqual(h.back(), { v: 'a' });
  assert.equal(h.canGoBack(), false);
  assert.deepEqual(h.forward(), { v: 'b' });
  h.record({ v: 'd' });
  assert.equal(h.canGoForward(), false);
  assert.deepEqual(h.back(), { v: 'b' });
  assert.deepEqual(h.back(), { v: 'a' });
});

test('the same view twice is recorded once, and a view is a copy', () => {
  const h = new ViewHistory();
  const view = { v: 'a', x: { from: '0' } };
  h.record(view);
  h.record({ v: 'a', x: { from: '0' } });
  view.x.from = 'changed';
  h.record({ v: 'b' });
  assert.deepEqual(h.back(), { v: 'a', x: { from: '0' } });
  assert.equal(h.canGoBack(), false);
});

test('the oldest views go first past the most', () => {
  const h = new ViewHistory();
  for (let i = 0; i < ViewHistory.maxViews + 5; ++i) h.record({ i });
  let first = null;
  while (h.canGoBack()) first = h.back();
  assert.deepEqual(first, { i: 5 });
});
