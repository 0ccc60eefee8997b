// SPDX-License-Identifier: GPL-3.0-or-later
// The fragment reads and writes a map's state in zavrelo-map's words, and a link read back gives
// the state it was written from, whatever the texts hold.

import test from 'node:test';
import assert from 'node:assert/strict';
import { readFragment, mapStateFrom, mapFragment, fragmentLanguage } from '../../web/page/js/fragment.js';

// A small world of facts, shaped as the engine's.
const facts = {
  parameters: ['planet_massa', 'planet_x', 'planet_vel', 'sfera_influenza', 'sonda_x', 'sonda_y', 'sonda_vel_x', 'sonda_vel_y'].map((name) => ({ name })),
  presets: [
    { id: 'zavrelo-1', title: 'Zavrelo 1', texts: ['100', '600', '-1', '150', '400', '100', '0', '1'] },
    { id: 'crash', title: 'Crash', texts: ['400', '700', '-1', '200', '350', '650', '0.2', '-1.2'] },
    { id: 'guadagno-negativo', title: 'Guadagno < 0', texts: ['200', '800', '-1.5', '150', '640', '180', '-1.2', '1.7'] },
  ],
  colourings: ['gain', 'closest', 'time', 'turn'],
};
const defaults = {
  preset: 'zavrelo-1', texts: [...facts.presets[0].texts],
  x: { parameter: 'sonda_x', from: '0', to: '1000', steps: '201' },
  y: { parameter: 'sonda_vel_y', from: '0.2', to: '3', steps: '141' },
  ticks: '2000', colouring: 'gain',
};

test('the example link reads as the map it names', () => {
  const { view, fields } = readFragment('#map?preset=crash&x=sonda_x=0:1000:201&y=sonda_y=0:800:161&ticks=2000&colour=closest&lang=en');
  assert.equal(view, 'map');
  const state = mapStateFrom(fields, defaults, facts);
  assert.deepEqual(state, {
    preset: 'crash', texts: facts.presets[1].texts,
    x: { parameter: 'sonda_x', from: '0', to: '1000', steps: '201' },
    y: { parameter: 'sonda_y', from: '0', to: '800', steps: '161' },
    ticks: '2000', colouring: 'closest',
  });
  assert.equal(fragmentLanguage(fields, ['it', 'en']), 'en');
});

// Links written before ids named the preset by its title; they still open it.
const presetNames = [
  ['an id', 'preset=crash', 'crash'],
  ['a title, as links before ids', 'preset=Crash', 'crash'],
  ['a title with blanks and <', 'preset=Guadagno%20%3C%200', 'guadagno-negativo'],
  ['its id', 'preset=guadagno-negativo', 'guadagno-negativo'],
];

for (const [name, part, id] of presetNames) {
  test(`a preset named by ${name} opens the preset`, () => {
    const state = mapStateFrom(readFragment(`#map?${part}`).fields, defaults, facts);
    assert.equal(state.preset, id);
    assert.deepEqual(state.texts, facts.presets.find((p) => p.id === id).texts);
  });
}

const roundTrips = [
  ['a preset', { ...defaults, preset: 'crash', texts: [...facts.presets[1].texts] }],
  ['a preset whose title has blanks and <', { ...defaults, preset: 'guadagno-negativo', texts: [...facts.presets[2].texts] }],
  ['texts of ones own', { ...defaults, preset: '', texts: ['1,5', 'a&b=c', '2:3', ' 7 ', '', '-0', '1e3', '%20'] }],
  ['a preset whose texts were changed', { ...defaults, texts: ['100', '600', '-1', '150', '400', '100', '0', '2'] }],
  ['axis texts with the separators in them', { ...defaults, x: { parameter: 'planet_vel', from: '-1:5', to: '2&3', steps: '1=0' } }],
  ['every colouring', { ...defaults, colouring: 'turn' }],
  ['ticks as typed', { ...defaults, ticks: '2e3 ' }],
];

for (const [name, state] of roundTrips) {
  test(`a link written from ${name} reads back as it`, () => {
    const link = mapFragment(state, 'it', facts);
    const { view, fields } = readFragment(link);
    assert.equal(view, 'map');
    const back = mapStateFrom(fields, defaults, facts);
    const expected = { ...state };
    // Changed texts are texts of one's own: the preset list says so.
    if (state.preset && facts.presets.find((p) => p.id === state.preset).texts.some((t, i) => t !== state.texts[i])) expected.preset = '';
    assert.deepEqual(back, expected);
    assert.equal(fragmentLanguage(fields, ['it', 'en']), 'it');
  });
}

test('a preset link names the preset by its id, not its texts', () => {
  const link = mapFragment({ ...defaults, preset: 'crash', texts: [...facts.presets[1].texts] }, 'en', facts);
  assert.match(link, /^#map\?preset=crash&x=sonda_x=0:1000:201&y=sonda_vel_y=0\.2:3:141&ticks=2000&colour=gain&lang=en$/);
});

const unreadable = [
  ['an unknown preset', 'preset=Nessuno'],
  ['a preset in another case', 'preset=CRASH'],
  ['an axis of no parameter', 'x=sonda_z=0:1:2'],
  ['an axis without its steps', 'x=sonda_x=0:1'],
  ['a broken escape', 'x=sonda_x=%E0:1:2'],
  ['seven texts', 'texts=1,2,3,4,5,6,7'],
  ['an unknown colouring', 'colour=rainbow'],
  ['a field without a value', 'ticks'],
];

for (const [name, part] of unreadable) {
  test(`${name} leaves the entries as they were`, () => {
    const { fields } = readFragment(`#map?${part}`);
    assert.deepEqual(mapStateFrom(fields, defaults, facts), defaults);
  });
}

test('a fragment in pieces: the view alone, nothing, a language the page lacks', () => {
  assert.deepEqual(readFragment(''), { view: '', fields: new Map() });
  assert.equal(readFragment('#map').view, 'map');
  assert.equal(fragmentLanguage(readFragment('#map?lang=fr').fields, ['it', 'en']), null);
  // The first of two fields of the same name counts, as the links a page writes have one each.
  assert.equal(readFragment('#map?ticks=5&ticks=6').fields.get('ticks'), '5');
});
