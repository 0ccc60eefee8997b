// SPDX-License-Identifier: GPL-3.0-or-later
// The page's velocity diagram from the engine's numbers: its sentence says the gain as |v′| − |v|
// or why there is no "after", in both languages; every tip and the circle of |u| lie on its plot,
// at the size of a small box and of a large one; its labels stay on the plot and clear of each other.

import test from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { textOf } from '../../web/page/js/catalogue.js';
import { Outcome } from '../../web/page/js/cells.js';
import { diagramSentence, drawDiagram, layoutDiagram } from '../../web/page/js/velocity_diagram.js';

const { loadEngine } = await import(pathToFileURL(join(process.env.ZAVRELO_WEB_DIR, 'zavrelo-engine.mjs')).href);
const engine = await loadEngine();
const texts = { it: (id, values) => textOf('it', id, values), en: (id, values) => textOf('en', id, values) };

const runOf = (preset, ticks = 2000) => {
  assert.equal(engine.setPreset(preset), null);
  return engine.recordScenario(ticks);
};

// A canvas that draws nothing and measures a text as 0.55 of its font's size a character.
function fakeContext() {
  let font = '10px sans-serif';
  const target = {
    get font() { return font; },
    set font(value) { font = value; },
    measureText: (text) => ({ width: text.length * 0.55 * Number.parseFloat(/([\d.]+)px/.exec(font)[1]) }),
  };
  return new Proxy(target, { get: (t, name) => (name in t ? t[name] : () => {}), set: (t, name, value) => { if (name === 'font') font = value; return true; } });
}

const sentences = [
  ['Zavrelo 1', 'it', 'Guadagno: |v′| − |v| = 2,20 − 1,00 = +1,20. Rispetto al pianeta la sonda esce veloce come è entrata (|u| = |u′| = 1,41), solo girata di +85,5° antioraria: con V sommata, v′ è più lunga di v.'],
  ['Zavrelo 1', 'en', 'Gain: |v′| − |v| = 2.20 − 1.00 = +1.20. Relative to the planet the probe leaves as fast as it came (|u| = |u′| = 1.41), only turned by +85.5° anticlockwise: with V added, v′ is longer than v.'],
  ['Guadagno < 0', 'it', 'Guadagno: |v′| − |v| = 0,48 − 2,08 = -1,60. Rispetto al pianeta la sonda esce veloce come è entrata (|u| = |u′| = 1,73), solo girata di -65,0° oraria: con V sommata, v′ è più corta di v.'],
  ['Guadagno 0', 'en', 'Gain: |v′| − |v| = 1.00 − 1.00 = 0.00. Relative to the planet the probe leaves as fast as it came (|u| = |u′| = 1.00), only turned by +138.5° anticlockwise: with V added, v′ is as long as v.'],
];
for (const [preset, lang, expected] of sentences)
  test(`the sentence of ${preset} (${lang}) says the gain as |v′| − |v|`, () => {
    assert.equal(diagramSentence(runOf(preset), engine, texts[lang], lang), expected);
  });

test('without an "after" the sentence says why: a crash at its tick, a probe still inside at the last', () => {
  const crash = runOf('Crash', 400);
  assert.equal(crash.encounter.outcome, Outcome.crash);
  const tick = String(crash.encounter.crashTick);
  assert.equal(diagramSentence(crash, engine, texts.it, 'it'), textOf('it', 'diagram.crash', { crash: tick }));
  assert.match(diagramSentence(crash, engine, texts.en, 'en'), new RegExp(`^Crash at tick ${tick}: .* no “after”`));
  const inside = runOf('Orbita', 3000);
  assert.equal(inside.encounter.outcome, Outcome.captured);
  assert.match(diagramSentence(inside, engine, texts.it, 'it'), /^Al tick 3000, l'ultimo, la sonda è ancora nella sfera/);
  assert.equal(diagramSentence(inside, engine, texts.en, 'en', true), 'in the sphere: no “after”');
  assert.equal(diagramSentence(runOf('Zavrelo 1'), engine, texts.it, 'it', true), '|v′| − |v| = 2,20 − 1,00 = +1,20');
});

test('where the one-tick step shows in |u′|, the sentence says so', () => {
  const run = runOf('Zavrelo 1');
  // The same run with u′ a little longer: 1,41 in, 1,46 out.
  const relAfter = { ...run.velocities.relAfter, length: 1.46 };
  const shifted = { ...run, velocities: { ...run.velocities, relAfter } };
  assert.match(diagramSentence(shifted, engine, texts.it, 'it'), /entra a \|u\| = 1,41 ed esce a \|u′\| = 1,46 \(il passo di un tick non conserva \|u\| esattamente\), girata di \+85,5° antioraria/);
  assert.match(diagramSentence(shifted, engine, texts.en, 'en'), /comes in at \|u\| = 1.41 and leaves at \|u′\| = 1.46 \(the one-tick step keeps \|u\| only nearly\)/);
});

const inside = (box, p, what) => assert.ok(p.x >= box.x - 1e-9 && p.x <= box.x + box.w + 1e-9 && p.y >= box.y - 1e-9 && p.y <= box.y + box.h + 1e-9,
  `${what} (${p.x.toFixed(1)}, ${p.y.toFixed(1)}) off the plot ${JSON.stringify(box)}`);
const overlap = (a, b) => a.x < b.x + b.w - 1e-9 && b.x < a.x + a.w - 1e-9 && a.y < b.y + b.h - 1e-9 && b.y < a.y + a.h - 1e-9;

for (const preset of ['Zavrelo 1', 'Zavrelo 3', 'Guadagno < 0', 'Guadagno 0', 'Crash', 'Orbita in mov'])
  for (const [w, h, f, brief] of [[280, 220, 9.6, true], [360, 260, 11, true], [700, 620, 12, false]])
    test(`${preset} at ${w} × ${h}: every tip and the circle of |u| on the plot, the labels on it and apart`, () => {
      const run = runOf(preset, 3000);
      const v = run.velocities;
      const options = { t: texts.it, lang: 'it', title: preset, fontPixels: f };
      const ctx = fakeContext();
      const l = layoutDiagram(ctx, { x: 0, y: 0, w, h }, run, engine, options);
      assert.equal(l.brief, brief, 'the sentence in brief only where the box is short of room');
      assert.equal(l.hasAfter, v.hasAfter);
      const tips = { origin: { x: 0, y: 0 }, V: v.planet, v: v.before, ...(v.hasAfter ? { 'v′': v.after } : {}) };
      for (const [name, tip] of Object.entries(tips)) inside(l.plot, l.at(tip), name);
      const r = v.relBefore.length;
      for (const [dx, dy] of [[r, 0], [-r, 0], [0, r], [0, -r]])
        inside(l.plot, l.at({ x: v.planet.x + dx, y: v.planet.y + dy }), 'the circle of |u|');
      const labels = drawDiagram(ctx, l, run, engine, options);
      assert.deepEqual(labels.map((x) => x.name).sort(),
        (v.hasAfter ? ['after', 'before', 'planet', 'relAfter', 'relBefore', 'turn'] : ['before', 'planet', 'relBefore']).sort());
      for (const label of labels) {
        inside(l.plot, label.box, `the label ${label.text}`);
        inside(l.plot, { x: label.box.x + label.box.w, y: label.box.y + label.box.h }, `the label ${label.text}`);
      }
      for (const a of labels) for (const b of labels) if (a !== b) assert.ok(!overlap(a.box, b.box), `${a.text} over ${b.text}`);
    });
