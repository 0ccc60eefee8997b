// SPDX-License-Identifier: GPL-3.0-or-later
// The map form: the preset list, the eight parameter boxes, the two axes and the ticks, built
// from the engine's facts; it reads and writes the entries as typed and shows the messages of
// their reading beside the fields.

import { entryFields } from './entries.js';
import { wholeNumberText } from './numbers.js';

const axisParts = ['from', 'to', 'steps'];

function element(tag, props = {}, children = []) {
  const el = document.createElement(tag);
  for (const [k, v] of Object.entries(props)) {
    if (k === 'dataset') Object.assign(el.dataset, v);
    else if (k in el) el[k] = v;
    else el.setAttribute(k, v);
  }
  for (const c of children) el.append(c);
  return el;
}

function textInput(id) {
  return element('input', { id, autocomplete: 'off', spellcheck: false, inputMode: 'decimal' });
}

export class MapForm {
  constructor(root, facts) {
    this.root = root;
    this.facts = facts;
    this.preset = root.querySelector('#preset');
    this.ticks = root.querySelector('#ticks');
    this.colouring = document.getElementById('colouring');
    for (const p of facts.presets) this.preset.append(element('option', { value: p.id, textContent: p.title }));
    this.preset.append(element('option', { value: '', dataset: { text: 'picture.custom' } }));
    for (const c of facts.colourings) this.colouring.append(element('option', { value: c, dataset: { text: `colouring.${c}` } }));

    // The boxes in two groups, the planet's and the probe's, as the windows show them.
    this.boxes = [];
    const boxes = root.querySelector('#boxes');
    const groups = {};
    facts.parameters.forEach((p, index) => {
      const group = p.body;
      if (!groups[group]) {
        groups[group] = element('div', { className: 'group' }, [element('span', { className: 'group-name', dataset: { text: `form.group.${group}` } })]);
        boxes.append(groups[group]);
      }
      const input = textInput(`box-${p.name}`);
      input.dataset.index = index;
      groups[group].append(element('label', { htmlFor: input.id, dataset: { text: `param.${p.name}` } }), input);
      this.boxes.push(input);
    });

    // One line an axis under the columns' names, which name its fields with the axis's letter.
    this.axes = {};
    const axes = root.querySelector('#axes');
    for (const axis of ['x', 'y']) {
      const name = element('span', { className: 'axis-name', id: `axis-${axis}`, textContent: axis });
      const select = element('select', { id: `${axis}-parameter` });
      select.setAttribute('aria-labelledby', `axis-${axis} col-parameter`);
      for (const p of facts.parameters) select.append(element('option', { value: p.name, dataset: { text: `paramShort.${p.name}` } }));
      const fields = { parameter: select };
      axes.append(name, select);
      for (const part of axisParts) {
        const input = textInput(`${axis}-${part}`);
        input.setAttribute('aria-labelledby', `axis-${axis} col-${part}`);
        fields[part] = input;
        axes.append(input);
      }
      const messages = element('ul', { className: 'messages axis-messages', id: `${axis}-messages` });
      axes.append(messages);
      this.axes[axis] = { ...fields, messages };
    }
    this.ticksMessages = root.querySelector('#ticks-messages');
    this.scenarioMessages = root.querySelector('#scenario-messages');
    this.preset.addEventListener('change', () => this.onPreset?.(this.preset.value));
    root.querySelector('#swap').addEventListener('click', () => this.swapAxes());
  }

  fieldElement(field) {
    if (field === 'ticks') return this.ticks;
    const [axis, part] = field.split('.');
    return this.axes[axis][part];
  }

  entries() {
    const axis = (a) => ({
      parameter: this.axes[a].parameter.value,
      from: this.axes[a].from.value, to: this.axes[a].to.value, steps: this.axes[a].steps.value,
    });
    return {
      preset: this.preset.value,
      texts: this.boxes.map((b) => b.value),
      x: axis('x'), y: axis('y'),
      ticks: this.ticks.value,
      colouring: this.colouring.value,
    };
  }

  setEntries(entries) {
    const known = this.facts.presets.some((p) => p.id === entries.preset);
    this.preset.value = known ? entries.preset : '';
    entries.texts.forEach((t, i) => { this.boxes[i].value = t; });
    for (const a of ['x', 'y']) {
      this.axes[a].parameter.value = entries[a].parameter;
      for (const part of axisParts) this.axes[a][part].value = entries[a][part];
    }
    this.ticks.value = entries.ticks;
    this.colouring.value = entries.colouring;
  }

  swapAxes() {
    const e = this.entries();
    this.setEntries({ ...e, x: e.y, y: e.x });
    this.onEdit?.();
  }

  // The reading's problems and notes beside their fields: "da: non è un numero".
  showReading(reading, t, lang) {
    for (const field of entryFields) this.fieldElement(field).removeAttribute('aria-invalid');
    for (const list of [this.axes.x.messages, this.axes.y.messages, this.ticksMessages, this.scenarioMessages]) list.replaceChildren();
    const listOf = (field) => (field === 'ticks' ? this.ticksMessages : this.axes[field[0]].messages);
    const text = (m) => t(m.id, m.id === 'entry.tooMany' ? { ...m.values, most: wholeNumberText(m.values.most, lang) } : m.values);
    const fieldName = (field) => t(`field.${field.split('.').pop()}`);
    for (const m of reading.problems) {
      this.fieldElement(m.field).setAttribute('aria-invalid', 'true');
      listOf(m.field).append(element('li', { className: 'problem', textContent: t('form.fieldMessage', { field: fieldName(m.field), text: text(m) }) }));
    }
    for (const m of reading.notes)
      listOf(m.field).append(element('li', { className: 'note', textContent: t('form.fieldMessage', { field: fieldName(m.field), text: text(m) }) }));
    for (const m of reading.scenarioNotes)
      this.scenarioMessages.append(element('li', { className: 'note', textContent: t('form.fieldMessage', { field: t(`paramShort.${m.parameter}`), text: text(m) }) }));
  }
}
