// SPDX-License-Identifier: GPL-3.0-or-later
// The page's state in the URL's fragment, in zavrelo-map's own words:
//   #map?preset=Crash&x=sonda_x=0:1000:201&y=sonda_y=0:800:161&ticks=2000&colour=closest&lang=en
// or the eight texts instead of the preset: texts=400,700,-1,200,350,650,0.2,-1.2 (each text
// percent-encoded, so that a comma inside one stays inside it). The only module that reads or
// writes the fragment.

const axisPattern = /^([a-z_]+)=([^:]*):([^:]*):([^:]*)$/;

function decoded(text) {
  try { return decodeURIComponent(text); } catch { return null; }
}

// The view and its fields, as texts; a part that cannot be read is left out.
export function readFragment(hash) {
  const text = hash.startsWith('#') ? hash.slice(1) : hash;
  const mark = text.indexOf('?');
  const view = decoded(mark < 0 ? text : text.slice(0, mark)) ?? '';
  const fields = new Map();
  if (mark >= 0) {
    for (const part of text.slice(mark + 1).split('&')) {
      const eq = part.indexOf('=');
      if (eq <= 0) continue;
      const name = decoded(part.slice(0, eq));
      if (name !== null && !fields.has(name)) fields.set(name, part.slice(eq + 1)); // values decode by kind
    }
  }
  return { view, fields };
}

// The bare words of a fragment's query, such as "run" in "#animation?preset=Crash&run".
export function fragmentFlags(hash) {
  const text = hash.startsWith('#') ? hash.slice(1) : hash;
  const mark = text.indexOf('?');
  return new Set(mark < 0 ? [] : text.slice(mark + 1).split('&').filter((p) => p && !p.includes('=')).map(decoded));
}

function axisEntry(raw, parameterNames) {
  const text = decoded(raw);
  if (text === null) return null;
  // NAME=FROM:TO:STEPS, each of the three percent-encoded where it holds ':' or '&'.
  const match = axisPattern.exec(raw) ?? axisPattern.exec(text);
  if (!match || !parameterNames.includes(match[1])) return null;
  const parts = match.slice(2).map(decoded);
  if (parts.includes(null)) return null;
  return { parameter: match[1], from: parts[0], to: parts[1], steps: parts[2] };
}

// What a map's fragment asks for, over `defaults` (the page's entries before it): only the fields
// it names and can be read change.
export function mapStateFrom(fields, defaults, facts) {
  const state = structuredClone(defaults);
  const names = facts.parameters.map((p) => p.name);
  const preset = fields.has('preset') ? decoded(fields.get('preset')) : null;
  // A preset by its id, or by its title as links named it before ids.
  const known = facts.presets.find((p) => p.id === preset) ?? facts.presets.find((p) => p.title === preset);
  if (known) {
    state.preset = known.id;
    state.texts = [...known.texts];
  }
  if (fields.has('texts')) {
    const texts = fields.get('texts').split(',').map(decoded);
    if (texts.length === names.length && !texts.includes(null)) {
      state.texts = texts;
      if (!known) state.preset = '';
    }
  }
  for (const axis of ['x', 'y']) {
    const entry = fields.has(axis) ? axisEntry(fields.get(axis), names) : null;
    if (entry) state[axis] = entry;
  }
  if (fields.has('ticks')) {
    const ticks = decoded(fields.get('ticks'));
    if (ticks !== null) state.ticks = ticks;
  }
  const colour = fields.has('colour') ? decoded(fields.get('colour')) : null;
  if (facts.colourings.includes(colour)) state.colouring = colour;
  return state;
}

export function mapFragment(state, lang, facts) {
  const preset = facts.presets.find((p) => p.id === state.preset);
  const ownTexts = !preset || preset.texts.some((t, i) => t !== state.texts[i]);
  const parts = [];
  if (!ownTexts) parts.push(`preset=${encodeURIComponent(preset.id)}`);
  else parts.push(`texts=${state.texts.map(encodeURIComponent).join(',')}`);
  for (const axis of ['x', 'y']) {
    const a = state[axis];
    parts.push(`${axis}=${a.parameter}=${[a.from, a.to, a.steps].map(encodeURIComponent).join(':')}`);
  }
  parts.push(`ticks=${encodeURIComponent(state.ticks)}`, `colour=${encodeURIComponent(state.colouring)}`, `lang=${encodeURIComponent(lang)}`);
  return `#map?${parts.join('&')}`;
}

// The language a fragment asks for, or null.
export function fragmentLanguage(fields, languages) {
  const lang = fields.has('lang') ? decoded(fields.get('lang')) : null;
  return languages.includes(lang) ? lang : null;
}
