// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the page shares with the desktop windows come from the desktop's Qt catalogues: an
// entry the table names must be there and finished, its places %1 … must fit the table's names,
// and no text of the page's own catalogues may retype an Italian text the catalogues hold.

import test from 'node:test';
import assert from 'node:assert/strict';
import { desktopTexts, readCatalogue, readCatalogues, namedSlots } from '../../web/page/desktop_texts.mjs';
import table from '../../web/page/js/texts/desktop.js';
import it from '../../web/page/js/texts/it.js';
import en from '../../web/page/js/texts/en.js';
import { animationTexts } from '../../web/page/animation/texts.mjs';
import { catalogues } from '../../web/page/js/catalogue.js';

// A catalogue as lupdate writes it, with one message in each state the reader tells apart.
const ts = `<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>MapEntries</name>
    <message>
        <source>un numero intero da %1 a %2</source>
        <translation>a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>troppi incontri (%1 × %2): al più %L3 in tutto</source>
        <translation>%L3 encounters at most, not %1 × %2</translation>
    </message>
    <message>
        <source>l&apos;intervallo &lt;da&gt; &amp; «a»</source>
        <translation>the &quot;from&quot; &amp; “to” range</translation>
    </message>
    <message>
        <source>da</source>
        <comment>start of a range</comment>
        <translation>from</translation>
    </message>
    <message>
        <source>da</source>
        <translation>by</translation>
    </message>
    <message>
        <source>non ancora tradotto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tradotto a metà</source>
        <translation type="unfinished">half done</translation>
    </message>
    <message>
        <source>non più nel codice</source>
        <translation type="vanished">no longer in the code</translation>
    </message>
    <message numerus="yes">
        <source>%n incontri</source>
        <translation>
            <numerusform>%n encounter</numerusform>
            <numerusform>%n encounters</numerusform>
        </translation>
    </message>
    <message>
        <source>con {graffe}</source>
        <translation>with {braces}</translation>
    </message>
    <message>
        <source> avvia l&apos;animazione</source>
        <translation> starts the animation</translation>
    </message>
    <message>
        <source>C&amp;olori e &amp;&amp; </source>
        <translation>Co&amp;lours &amp;&amp; </translation>
    </message>
    <message>
        <source>inglese senza posto %1</source>
        <translation>English without the place</translation>
    </message>
</context>
</TS>
`;
const messages = readCatalogue(ts);
const entry = (source, more = {}) => ({ context: 'MapEntries', source, ...more });

test('an entry of the catalogue gives both languages, its places named as the table says', () => {
  const texts = desktopTexts(messages, {
    'entry.whole': entry('un numero intero da %1 a %2', { slots: ['low', 'high'] }),
    'entry.tooMany': entry('troppi incontri (%1 × %2): al più %L3 in tutto', { slots: ['x', 'y', 'most'] }),
    'entry.escaped': entry("l'intervallo <da> & «a»"),
    'field.from': entry('da', { comment: 'start of a range' }),
    'field.by': entry('da'),
    'hint.start': entry(" avvia l'animazione", { trim: true }),
    'hint.spaced': entry(" avvia l'animazione"),
    'summary.cells': entry('%n incontri', { count: 'cells' }),
    'action.colouring': entry('C&olori e && ', { plain: true, trim: true }),
    'anim.colouring': entry('C&olori e && '),
  });
  assert.deepEqual(texts.it, {
    'entry.whole': 'un numero intero da {low} a {high}',
    'entry.tooMany': 'troppi incontri ({x} × {y}): al più {most} in tutto',
    'entry.escaped': "l'intervallo <da> & «a»",
    'field.from': 'da',
    'field.by': 'da',
    'hint.start': "avvia l'animazione",
    'hint.spaced': " avvia l'animazione",
    'summary.cells': '{cells} incontri',
    'action.colouring': 'Colori e &',
    'anim.colouring': 'C&olori e && ',
  });
  assert.deepEqual(texts.en, {
    'entry.whole': 'a whole number from {low} to {high}',
    'entry.tooMany': '{most} encounters at most, not {x} × {y}',
    'entry.escaped': 'the "from" & “to” range',
    'field.from': 'from',
    'field.by': 'by',
    'hint.start': 'starts the animation',
    'hint.spaced': ' starts the animation',
    'summary.cells': ['{cells} encounter', '{cells} encounters'],
    'action.colouring': 'Colours &',
    'anim.colouring': 'Co&lours && ',
  });
});

const faults = [
  ['an entry in no catalogue', entry('non ci sono'), /"t" \(MapEntries: "non ci sono"\) is in no catalogue/],
  ['an entry of another context', { context: 'MapForm', source: 'da' }, /is in no catalogue/],
  ['an entry with another comment', entry('da', { comment: 'altro' }), /is in no catalogue/],
  ['an entry not yet translated', entry('non ancora tradotto'), /is unfinished/],
  ['an entry whose translation is not marked done', entry('tradotto a metà'), /is unfinished/],
  ['an entry that vanished from the code', entry('non più nel codice'), /is in no catalogue/],
  ['a count the table does not name', entry('%n incontri'), /the Italian has %n but the table names no count/],
  ['a place the table does not name', entry('un numero intero da %1 a %2', { slots: ['low'] }), /the Italian has %2 but the table names 1/],
  ['a name no place takes', entry('da', { slots: ['value'] }), /the Italian does not use \{value\}/],
  ['an English that drops a place', entry('inglese senza posto %1', { slots: ['value'] }), /the English "English without the place" does not use \{value\}/],
  ['a text with braces', entry('con {graffe}'), /holds a brace/],
];
for (const [name, wrong, message] of faults)
  test(`${name} fails the build, naming the page's id`, () => {
    assert.throws(() => desktopTexts(messages, { t: wrong, fine: entry('da') }), message);
  });

test('every fault is named at once', () => {
  assert.throws(() => desktopTexts(messages, { a: entry('non ci sono'), b: entry('non ancora tradotto') }),
    (e) => /"a"/.test(e.message) && /"b"/.test(e.message));
});

test('the places of a Qt text and the page\'s slots', () => {
  assert.equal(namedSlots('%2 di %1, %L3', ['done', 'total', 'left']), '{total} di {done}, {left}');
  assert.equal(namedSlots('100% fatto', []), '100% fatto');
  assert.equal(namedSlots('%Ln di %1', ['total'], 'done'), '{done} di {total}');
  assert.throws(() => namedSlots('%1', []), /%1/);
});

test('every page text the table names is in the desktop\'s catalogues, finished', () => {
  const texts = desktopTexts();
  for (const id of Object.keys(table)) {
    assert.deepEqual(catalogues.it[id], texts.it[id], id);
    assert.deepEqual(catalogues.en[id], texts.en[id], id);
  }
});

test('a text from the desktop\'s catalogues is not also one of the page\'s own', () => {
  for (const own of [it, en, animationTexts.it, animationTexts.en])
    for (const id of Object.keys(table)) assert.ok(!(id in own), `"${id}" is both in the table and typed in the page's catalogue`);
});

// Compared as a person reads them: places and slots alike, a mnemonic's & and the spaces around
// left out. A text of places and signs alone ("%1: %2") says nothing of its own: not compared.
const readAs = (text) => text.replace(/%L?\d{1,2}|%n|\{\w+\}/g, '\u0000').replace(/&(.)/g, (_, c) => c).trim();
const saysWords = (text) => /\p{L}/u.test(text.replace(/%L?\d{1,2}|%n|\{\w+\}/g, ''));

function retyped(own, catalogue) {
  const desktop = new Map();
  for (const [k] of catalogue) {
    const [context, source] = k.split('\u0000');
    if (saysWords(source)) desktop.set(readAs(source), `${context}: "${source}"`);
  }
  return Object.entries(own).filter(([, text]) => desktop.has(readAs(text))).map(([id, text]) => `"${id}" retypes "${text}" (${desktop.get(readAs(text))})`);
}

test('a retyped text is found whatever its places, mnemonic or spaces', () => {
  assert.deepEqual(retyped({
    a: 'un numero intero da {low} a {high}', b: 'avvia l\'animazione', c: 'Da', d: '{field}: {text}', e: 'da', f: 'mezzo',
  }, messages), [
    '"a" retypes "un numero intero da {low} a {high}" (MapEntries: "un numero intero da %1 a %2")',
    '"b" retypes "avvia l\'animazione" (MapEntries: " avvia l\'animazione")',
    '"e" retypes "da" (MapEntries: "da")',
  ]);
});

test('no Italian text of the page\'s own is retyped from the desktop\'s catalogues', () => {
  assert.deepEqual(retyped({ ...it, ...animationTexts.it }, readCatalogues()), [], 'name them in js/texts/desktop.js');
});
