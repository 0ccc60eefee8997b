// SPDX-License-Identifier: GPL-3.0-or-later
// The one-file page in a real browser: it opens from a file without an error, computes the
// default map in its workers and saves the CSV that zavrelo-map writes, describes a cell under
// the pointer and charts it on a click, speaks English at the switch, follows and keeps its link,
// answers bad entries beside their fields, stops its workers at "Annulla".

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { catalogues } from '../../web/page/js/catalogue.js';
import { computed, launch, openPage } from './browser.mjs';

const nativeMap = process.env.ZAVRELO_MAP_TOOL;

let context;
before(async () => { context = await launch(); });
after(async () => { await context?.close(); });

// The centre of a cell of the map on the screen.
async function cellPoint(page, column, row) {
  return page.evaluate(([c, r]) => {
    const view = window.zavreloPage.map.mapView;
    const l = view.layout;
    const box = document.getElementById('map-canvas').getBoundingClientRect();
    const { columns, rows } = view.map.cells;
    return { x: box.left + l.plot.x + (c + 0.5) * l.plot.w / columns, y: box.top + l.plot.y + l.plot.h - (r + 0.5) * l.plot.h / rows };
  }, [column, row]);
}

// How many colours a canvas shows: a blank one shows one.
const colours = (page, id) => page.evaluate((canvasId) => {
  const c = document.getElementById(canvasId);
  const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  const seen = new Set();
  for (let i = 0; i < data.length; i += 16) seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
  return seen.size;
}, id);

describe('the default map', () => {
  let page, errors;
  before(async () => {
    ({ page, errors } = await openPage(context));
  });

  test('the page opens from a file with its engine and no console error', async () => {
    assert.equal(await page.evaluate(() => document.body.dataset.failed ?? null), null);
    assert.match(await page.evaluate(() => document.body.dataset.ready), /^(simd128|scalar)$/);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'it');
    assert.deepEqual(errors, []);
  });

  test('"Calcola" computes the map in the workers, its summary in words', async () => {
    await computed(page);
    const summary = await page.textContent('#summary');
    assert.match(summary, /^28341 incontri in .+ — sorvolo \d+, schianto \d+, mancato \d+, nella sfera \d+/);
    assert.ok(await colours(page, 'map-canvas') > 20, 'the map shows its colours');
    assert.match(await page.evaluate(() => location.hash), /^#map\?preset=Zavrelo%201&x=sonda_x=0:1000:201&y=sonda_vel_y=0\.2:3:141&ticks=2000&colour=gain&lang=it$/);
    assert.deepEqual(errors, []);
  });

  test('the saved CSV is the one zavrelo-map writes for the same grid', { skip: !nativeMap && 'ZAVRELO_MAP_TOOL is not set' }, async () => {
    const [download] = await Promise.all([page.waitForEvent('download', { timeout: 120000 }), page.click('#save-csv')]);
    assert.equal(download.suggestedFilename(), 'mappa.csv');
    const saved = readFileSync(await download.path());
    const native = execFileSync(nativeMap, ['--preset', 'Zavrelo 1', '--x', 'sonda_x=0:1000:201', '--y', 'sonda_vel_y=0.2:3:141', '--ticks', '2000', '--csv', '-'],
      { maxBuffer: 1 << 28 });
    assert.ok(native.length > 28341 * 20);
    assert.ok(saved.equals(native), `the page's CSV (${saved.length} bytes) differs from zavrelo-map's (${native.length} bytes)`);
  });

  test('the pointer over a cell describes it; a click charts its run', async () => {
    const p = await cellPoint(page, 100, 70);
    await page.mouse.move(p.x, p.y);
    const place = await page.evaluate(() => {
      const m = window.zavreloPage.map.map;
      return [m.xValues[100], m.yValues[70]];
    });
    const described = await page.textContent('#cell-text');
    assert.equal(described.split(':')[0], `sonda X ${place[0]}, vel. Y ${String(place[1].toFixed(2)).replace('.', ',')}`);
    assert.match(described, /: (sorvolo|schianto al tick \d+|mancato|nella sfera|fuori scala)/);
    assert.equal(await colours(page, 'chart-canvas'), 1, 'no chart before the click');
    await page.mouse.click(p.x, p.y);
    await page.waitForFunction(() => document.getElementById('chart-placeholder').hidden);
    await page.waitForTimeout(100);
    assert.ok(await colours(page, 'chart-canvas') > 5, 'the chart is drawn');
    assert.match(await page.getAttribute('#chart-canvas', 'aria-description'), /^(Sorvolo|Schianto|Mancato|Nella sfera|Fuori scala): /);
    assert.deepEqual(errors, []);
  });

  test('"Miglior guadagno" selects the best fly-by, which the summary names', async () => {
    await page.click('#best');
    const summary = await page.textContent('#summary');
    const described = await page.textContent('#cell-text');
    const best = /miglior guadagno (\d+%) a ([^;(]+)/.exec(summary);
    assert.ok(best, summary);
    assert.equal(described.split(':')[0], best[2].trim());
    assert.match(described, new RegExp(`guadagno ${best[1]}`));
  });

  test('the English switch changes every visible text', async () => {
    const visibleTexts = () => page.evaluate(() => {
      const texts = [];
      const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
      for (let n = walker.nextNode(); n; n = walker.nextNode()) {
        const el = n.parentElement;
        if (n.textContent.trim() && el.closest('script') === null && el.checkVisibility()) texts.push(n.textContent.trim());
      }
      for (const el of document.querySelectorAll('[title], [aria-label]')) if (el.checkVisibility()) texts.push(el.title, el.getAttribute('aria-label') ?? '');
      for (const o of document.querySelectorAll('option')) texts.push(o.textContent);
      return texts.filter((s) => s);
    });
    const italian = new Set(await visibleTexts());
    await page.click('#language');
    const english = await visibleTexts();
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    assert.equal(await page.title(), catalogues.en['page.title']);
    // No Italian text of the catalogue, nor any Italian text seen before, but numbers and names.
    const italianOnly = new Set(Object.entries(catalogues.it).filter(([id, s]) => catalogues.en[id] !== s && !s.includes('{')).map(([, s]) => s));
    for (const text of english) {
      assert.ok(!italianOnly.has(text), `"${text}" is still Italian`);
      if (italian.has(text)) assert.match(text, /^([-\d.,: ]+|[xy]|Zavrelo.*|Crash|Orbita.*|Guadagno.*|vel\. [XY]|ticks?)$/, `"${text}" did not change`);
    }
    assert.match(await page.textContent('#summary'), /^28,341 encounters in .+ — fly-by \d/);
    assert.match(await page.evaluate(() => location.hash), /lang=en$/);
    // The choice is remembered for the next visit.
    const again = await openPage(context);
    assert.equal(await again.page.evaluate(() => document.documentElement.lang), 'en');
    await again.page.click('#language');
    await again.page.close();
  });
});

describe('links and entries', () => {
  test('a link computes the map it names, in its language, and the page keeps it up to date', async () => {
    const { page, errors } = await openPage(context, { fragment: '#map?preset=Crash&x=sonda_x=0:1000:21&y=sonda_y=0:800:17&ticks=2000&colour=closest&lang=en' });
    await computed(page, { press: false });
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    assert.equal(await page.inputValue('#preset'), 'Crash');
    assert.equal(await page.inputValue('#y-parameter'), 'sonda_y');
    assert.equal(await page.inputValue('#y-to'), '800');
    assert.equal(await page.inputValue('#colouring'), 'closest');
    assert.match(await page.textContent('#summary'), /^357 encounters in /);
    await page.fill('#ticks', '1500');
    assert.match(await page.evaluate(() => location.hash), /&ticks=1500&/);
    await page.fill('#box-sonda_vel_x', '0,5');
    const hash = await page.evaluate(() => location.hash);
    assert.match(hash, /^#map\?texts=400,700,-1,200,350,650,0%2C5,-1\.2&/);
    assert.deepEqual(errors, []);
    await page.close();
  });

  const bad = [
    ['a from that is no number', '#x-from', 'abc', 'x-messages', 'da: non è un numero'],
    ['steps past the most', '#x-steps', '100000', 'x-messages', /^passi: un numero intero da 2 a \d+$/],
    ['equal ends', '#y-to', '0.2', 'y-messages', 'a: deve essere diverso da «da»'],
    ['ticks of a fraction', '#ticks', '2.5', 'ticks-messages', 'tick: un numero intero da 1 a 100000'],
    ['too many encounters', '#x-steps', '1024', 'y-messages', null],
  ];
  for (const [name, field, text, list, message] of bad) {
    test(`${name} gets its message beside the field, and no map`, async () => {
      const { page, errors } = await openPage(context);
      await page.fill(field, text);
      if (name === 'too many encounters') await page.fill('#y-steps', '1025');
      await page.click('#compute');
      const said = await page.locator(`#${list} li.problem`).allTextContents();
      if (message === null) assert.match(said.join('|'), /^passi: troppi incontri \(1024 × 1025\): al più 1\.048\.576 in tutto$/);
      else if (message instanceof RegExp) assert.match(said.join('|'), message);
      else assert.deepEqual(said, [message]);
      assert.equal(await page.evaluate(() => window.zavreloPage.map.map), null);
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  test('a comma in a number is read as the boxes read it, and said', async () => {
    const { page } = await openPage(context);
    await page.fill('#x-to', '1000,5');
    await page.fill('#box-sonda_x', 'abc');
    const notes = await page.locator('#x-messages li.note').allTextContents();
    assert.deepEqual(notes, ['a: letto come 1000: i decimali vanno dopo il punto']);
    assert.deepEqual(await page.locator('#scenario-messages li').allTextContents(), ['sonda X: nessun numero: letto come 0']);
    await page.close();
  });
});

describe('the workers', () => {
  test('"Annulla" stops them at once and the map says so', async () => {
    const { page, errors } = await openPage(context, { fragment: '#map?preset=Orbita&x=sonda_x=0:1000:1000&y=sonda_vel_y=0.2:3:1000&ticks=100000' });
    await page.waitForFunction(() => window.zavreloPage.map.map?.cells.doneRows >= 2, null, { timeout: 60000, polling: 50 });
    const workers = await page.evaluate(() => window.zavreloPage.map.job.activeWorkers());
    assert.ok(workers >= 1);
    assert.ok(page.workers().length >= 1);
    await page.click('#cancel');
    const rows = await page.evaluate(() => window.zavreloPage.map.map.cells.doneRows);
    await page.waitForTimeout(800);
    assert.equal(await page.evaluate(() => window.zavreloPage.map.map.cells.doneRows), rows, 'no row comes after the cancel');
    assert.equal(page.workers().length, 0, 'every worker has ended');
    assert.match(await page.textContent('#summary'), /^Calcolo annullato dopo .+: [\d.]+ di 1\.000\.000 incontri/);
    assert.match(await page.textContent('#progress-text'), /annullato/);
    assert.equal(await page.isDisabled('#cancel'), true);
    assert.deepEqual(errors, []);
    await page.close();
  });
});
