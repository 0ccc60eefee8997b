// SPDX-License-Identifier: GPL-3.0-or-later
// The map form's entries as typed, and the map they ask for or what is wrong with them, as the
// map window reads them: numbers by the lenient reading of the parameter boxes, so that a text
// means the same value on the page, in the window and in the animation. Messages are ids with
// their values; the catalogue words them.

export const entryFields = ['x.parameter', 'x.from', 'x.to', 'x.steps', 'y.parameter', 'y.from', 'y.to', 'y.steps', 'ticks'];

// The page's limits are the map window's (map_window/map_entries.h): a map of at most
// 1024 × 1024 cells, so that it fits a phone's memory at 16 bytes a cell, and 100000 ticks.
// The engine's facts do not carry them yet (web/page/NEEDS.md).
const windowLimits = { maxTicks: 100000, maxCells: 1024 * 1024 };

export function pageLimits(facts) {
  const l = facts.limits;
  return {
    minSteps: l.minSteps,
    maxSteps: l.maxSteps,
    maxTicks: Math.min(l.maxTicks, l.maxWindowTicks ?? windowLimits.maxTicks),
    maxCells: l.maxWindowCells ?? windowLimits.maxCells,
  };
}

// The entries of the page's first map: the first preset over the probe's start x and its y velocity.
export function defaultEntries(engine) {
  const { facts } = engine;
  const preset = facts.presets[0];
  return {
    preset: preset.id,
    texts: [...preset.texts],
    x: defaultAxisEntry(engine, 'sonda_x'),
    y: defaultAxisEntry(engine, 'sonda_vel_y'),
    ticks: String(facts.limits.defaultTicks),
    colouring: facts.colourings[0],
  };
}

export function defaultAxisEntry(engine, name) {
  const p = engine.facts.parameters.find((q) => q.name === name);
  return {
    parameter: name,
    from: engine.roundTripText(p.defaultRange.from),
    to: engine.roundTripText(p.defaultRange.to),
    steps: String(p.defaultRange.steps),
  };
}

// The entries the preset list fills in for a preset's id: its texts, the rest left as they are.
export function withPreset(entries, facts, id) {
  const preset = facts.presets.find((p) => p.id === id);
  return preset ? { ...entries, preset: id, texts: [...preset.texts] } : entries;
}

// The title pictures name a request's preset by, from its id; '' for texts of one's own.
export function presetTitle(facts, id) {
  return facts.presets.find((p) => p.id === id)?.title ?? '';
}

export function readEntries(engine, entries) {
  const { facts } = engine;
  const limits = pageLimits(facts);
  const out = { request: null, problems: [], notes: [], scenarioNotes: [] };
  const problem = (field, id, values = {}) => out.problems.push({ field, id, values });
  const commaNote = (text) => (text.includes(',') ? { id: 'entry.comma', values: { value: engine.roundTripText(engine.lenientParse(text)) } } : null);

  const number = (text, field) => {
    if (!engine.startsWithNumber(text)) {
      problem(field, 'entry.notNumber');
      return null;
    }
    const note = commaNote(text);
    if (note) out.notes.push({ field, ...note });
    return engine.lenientParse(text);
  };
  const whole = (text, field, low, high) => {
    const value = engine.startsWithNumber(text) ? engine.lenientParse(text) : NaN;
    if (!(value === Math.floor(value) && value >= low && value <= high)) {
      problem(field, 'entry.whole', { low, high });
      return null;
    }
    return value;
  };
  const axis = (name) => {
    const entry = entries[name];
    const from = number(entry.from, `${name}.from`);
    const to = number(entry.to, `${name}.to`);
    const steps = whole(entry.steps, `${name}.steps`, limits.minSteps, limits.maxSteps);
    if (from === null || to === null || steps === null) return null;
    if (from === to) {
      problem(`${name}.to`, 'entry.sameEnds');
      return null;
    }
    if (engine.setAxisValues(name, entry.parameter, from, to, steps) !== null) {
      problem(`${name}.to`, 'entry.tooWide');
      return null;
    }
    return { parameter: entry.parameter, from, to, steps };
  };

  const x = axis('x');
  const y = axis('y');
  if (entries.x.parameter === entries.y.parameter) problem('y.parameter', 'entry.sameParameter');
  const ticks = whole(entries.ticks, 'ticks', 1, limits.maxTicks);
  if (x && y && x.steps * y.steps > limits.maxCells)
    problem('y.steps', 'entry.tooMany', { x: x.steps, y: y.steps, most: limits.maxCells });
  entries.texts.forEach((text, index) => {
    const note = engine.startsWithNumber(text) ? commaNote(text) : { id: 'entry.noNumber', values: {} };
    if (note) out.scenarioNotes.push({ parameter: facts.parameters[index].name, ...note });
  });
  if (out.problems.length > 0) return out;

  const preset = facts.presets.find((p) => p.id === entries.preset);
  const own = !preset || preset.texts.some((t, i) => t !== entries.texts[i]);
  out.request = { preset: own ? '' : preset.id, texts: [...entries.texts], x, y, ticks };
  return out;
}
