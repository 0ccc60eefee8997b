// SPDX-License-Identifier: GPL-3.0-or-later
// The one-file page in a real browser: it opens from a file without an error, computes the
// default map in its workers and saves the CSV that zavrelo-map writes, describes a cell under
// the pointer and charts it on a click, speaks English at the switch, follows and keeps its link,
// answers bad entries beside their fields, stops its workers at "Annulla".

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { catalogues } from '../../web/page/js/catalogue.js';
import { createServer } from 'node:http';
import { computed, launch, openPage, pagePath } from './browser.mjs';

const nativeMap = process.env.ZAVRELO_MAP_TOOL;
const screenshots = process.env.ZAVRELO_SCREENSHOTS;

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
  const requests = [];
  before(async () => {
    context.on('request', (request) => requests.push(request.url()));
    ({ page, errors } = await openPage(context));
  });

  test('the page opens from a file with its engine and no console error', async () => {
    assert.deepEqual(requests.filter((url) => !/^(file|blob|data):/.test(url)), [], 'the page asks the network for nothing');
    assert.equal(await page.evaluate(() => document.body.dataset.failed ?? null), null);
    assert.match(await page.evaluate(() => document.body.dataset.ready), /^(simd128|scalar)$/);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'it');
    assert.deepEqual(errors, []);
  });

  test('"Calcola" computes the map in the workers, its summary in words', async () => {
    await computed(page);
    const summary = await page.textContent('#summary');
    assert.match(summary, /^28\.341 incontri in .+ — sorvolo [\d.]+, schianto [\d.]+, mancato [\d.]+, nella sfera [\d.]+/);
    assert.ok(await colours(page, 'map-canvas') > 20, 'the map shows its colours');
    assert.match(await page.evaluate(() => location.hash), /^#map\?preset=zavrelo-1&x=sonda_x=0:1000:201&y=sonda_vel_y=0\.2:3:141&ticks=2000&colour=gain&lang=it$/);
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
    // An entry typed after the map is read at once; the map's cells still chart.
    await page.fill('#x-from', '0');
    await page.click('#best');
    const summary = await page.textContent('#summary');
    const described = await page.textContent('#cell-text');
    const best = /miglior guadagno (\d+%) a ([^;(]+)/.exec(summary);
    assert.ok(best, summary);
    assert.equal(described.split(':')[0], best[2].trim());
    assert.match(described, new RegExp(`guadagno ${best[1]}`));
  });

  test('another colouring describes the cells by its own quantity', async () => {
    const p = await cellPoint(page, 100, 70);
    await page.selectOption('#colouring', 'closest');
    await page.mouse.move(p.x, p.y);
    assert.match(await page.textContent('#cell-text'), /, distanza minima \d+,\d(, |$)/);
    assert.match(await page.evaluate(() => location.hash), /&colour=closest&/);
    await page.selectOption('#colouring', 'gain');
  });

  test('"Salva PNG" saves the picture of the map', async () => {
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#save-png')]);
    assert.equal(download.suggestedFilename(), 'mappa.png');
    const png = readFileSync(await download.path());
    assert.equal(png.subarray(1, 4).toString(), 'PNG');
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [1600, 1000]);
  });

  test('a rectangle dragged zooms in; back, forward and "Tutta la mappa" walk the views', async () => {
    const from = await cellPoint(page, 20, 20), to = await cellPoint(page, 60, 50);
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move((from.x + to.x) / 2, (from.y + to.y) / 2);
    await page.mouse.move(to.x, to.y);
    await page.mouse.up();
    await computed(page, { press: false });
    const axes = () => page.evaluate(() => ['x-from', 'x-to', 'x-steps', 'y-from', 'y-to', 'y-steps'].map((id) => document.getElementById(id).value));
    const zoomed = await axes();
    // The cells' centres stand at their values: columns 20 to 60 are sonda X 100 to 300.
    assert.deepEqual(zoomed, ['100', '300', '201', '0.6', '1.2', '141']);
    assert.match(await page.evaluate(() => location.hash), /x=sonda_x=100:300:201&y=sonda_vel_y=0\.6:1\.2:141/);
    await page.click('#back');
    await computed(page, { press: false });
    assert.deepEqual(await axes(), ['0', '1000', '201', '0.2', '3', '141']);
    await page.click('#forward');
    await computed(page, { press: false });
    assert.deepEqual(await axes(), zoomed);
    await page.click('#home');
    await computed(page, { press: false });
    assert.deepEqual(await axes(), ['0', '1000', '201', '0.2', '3', '141']);
    assert.equal(await page.isDisabled('#back'), false);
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
    // The switch names the other language in its own words.
    const italianOnly = new Set(Object.entries(catalogues.it).filter(([id, s]) => catalogues.en[id] !== s && !s.includes('{') && !id.startsWith('lang.')).map(([, s]) => s));
    for (const text of english) {
      assert.ok(!italianOnly.has(text), `"${text}" is still Italian`);
      if (italian.has(text)) assert.match(text, /^([-\d.,: ]+%?|[xy]|Zavrelo.*|Crash|Orbita.*|Guadagno.*|vel\. [XY]|ticks?|min|max)$/, `"${text}" did not change`);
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

// The scenario of Zavrelo 1 is the middle cell of this map: sonda X 400, vel. Y 1.
describe('the velocity diagram', () => {
  // A browser of its own: the language these tests switch to is remembered, and the others' is Italian.
  let context;
  before(async () => { context = await launch(); });
  after(async () => { await context?.close(); });
  const fragment = '#map?preset=Zavrelo%201&x=sonda_x=300:500:3&y=sonda_vel_y=0:2:3&ticks=2000&lang=it';
  const labels = (page) => page.evaluate(() => Object.fromEntries(window.zavreloPage.map.diagramLabels.map((l) => [l.name, l.text])));
  // The labels the diagram wrote that leave its canvas or lie over another: none.
  const onCanvas = (page) => page.evaluate(() => {
    const box = document.getElementById('diagram-canvas').getBoundingClientRect();
    const labels = window.zavreloPage.map.diagramLabels;
    const over = (a, b) => a.x < b.x + b.w - 0.5 && b.x < a.x + a.w - 0.5 && a.y < b.y + b.h - 0.5 && b.y < a.y + a.h - 0.5;
    return [...labels.filter((l) => l.box.x < 0 || l.box.y < 0 || l.box.x + l.box.w > box.width || l.box.y + l.box.h > box.height).map((l) => l.text),
      ...labels.flatMap((a, i) => labels.slice(i + 1).filter((b) => over(a.box, b.box)).map((b) => `${a.text} over ${b.text}`))];
  });

  for (const [width, height] of [[1024, 768], [1920, 1080], [390, 844]])
    test(`a click on a cell shows its diagram beside its chart, with the run's lengths, in both languages (${width} × ${height})`, async () => {
      const { page, errors } = await openPage(context, { fragment, viewport: { width, height } });
      await computed(page, { press: false });
      assert.equal(await colours(page, 'diagram-canvas'), 1, 'no diagram before the click');
      assert.equal(await page.isVisible('#diagram-placeholder'), true);
      await page.locator('#map-canvas').scrollIntoViewIfNeeded();
      const p = await cellPoint(page, 1, 1);
      await page.mouse.click(p.x, p.y);
      await page.waitForFunction(() => document.getElementById('diagram-placeholder').hidden && window.zavreloPage.map.diagramLabels.length > 0);
      assert.ok(await colours(page, 'diagram-canvas') > 5, 'the diagram is drawn');
      assert.deepEqual(await labels(page), { planet: '|V| = 1,00', before: '|v| = 1,00', relBefore: '|u| = 1,41', after: '|v′| = 2,20',
        relAfter: '|u′| = 1,41', turn: '+85,5° antioraria' });
      assert.deepEqual(await onCanvas(page), [], 'no label leaves the canvas or lies over another');
      assert.match(await page.getAttribute('#diagram-canvas', 'aria-description'), /^Guadagno: \|v′\| − \|v\| = 2,20 − 1,00 = \+1,20\. /);
      // The diagram and the chart side by side or one under the other, never over each other.
      const [chart, diagram] = await Promise.all(['#chart-canvas', '#diagram-canvas'].map((id) => page.locator(id).boundingBox()));
      assert.ok(chart.x + chart.width <= diagram.x + 1 || chart.y + chart.height <= diagram.y + 1, 'the chart and the diagram apart');
      assert.ok(diagram.width >= 150 && diagram.height >= 150, `the diagram has room: ${diagram.width} × ${diagram.height}`);
      assert.equal(await page.isVisible('#view-animation'), false, 'the animation view hides under its tab, below the map too');
      if (screenshots) await page.screenshot({ path: join(screenshots, `diagram-${width}x${height}.png`), fullPage: true });

      await page.click('#language');
      await page.waitForFunction(() => window.zavreloPage.map.diagramLabels.some((l) => l.text.includes('1.41')));
      assert.deepEqual(await labels(page), { planet: '|V| = 1.00', before: '|v| = 1.00', relBefore: '|u| = 1.41', after: '|v′| = 2.20',
        relAfter: '|u′| = 1.41', turn: '+85.5° anticlockwise' });
      assert.deepEqual(await onCanvas(page), [], 'no label leaves the canvas or lies over another');
      assert.match(await page.getAttribute('#diagram-canvas', 'aria-description'), /^Gain: \|v′\| − \|v\| = 2\.20 − 1\.00 = \+1\.20\. /);
      assert.deepEqual(errors, []);
      await page.close();
    });

  test('a crash has no "after": no v′, no u′, no turn, and the diagram says why', async () => {
    const { page, errors } = await openPage(context, { fragment: '#map?preset=Crash&x=sonda_x=340:360:3&y=sonda_y=640:660:3&ticks=2000&lang=it' });
    await computed(page, { press: false });
    await page.evaluate(() => window.zavreloPage.map.select({ column: 1, row: 1 }));
    await page.waitForFunction(() => window.zavreloPage.map.diagramLabels.length > 0);
    assert.deepEqual(Object.keys(await labels(page)).sort(), ['before', 'planet', 'relBefore']);
    assert.match(await page.getAttribute('#diagram-canvas', 'aria-description'), /^Schianto al tick \d+: .*non c'è un «dopo»/);
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('a static web server', () => {
  test('serves the same file, which computes there too', async () => {
    const server = createServer((request, response) => {
      response.writeHead(200, { 'content-type': 'text/html; charset=utf-8' });
      response.end(readFileSync(pagePath));
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    try {
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (e) => errors.push(String(e)));
      page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
      await page.goto(`http://127.0.0.1:${server.address().port}/zavrelo.html#map?preset=Orbita&x=sonda_x=0:1000:31&y=sonda_vel_y=0.2:3:21`);
      await page.waitForFunction(() => document.body.dataset.ready);
      await computed(page, { press: false });
      assert.match(await page.textContent('#summary'), /^651 incontri in /);
      assert.deepEqual(errors, []);
      await page.close();
    } finally {
      server.close();
    }
  });
});

describe('the first visit', () => {
  test('an English browser gets the page in English', async () => {
    const english = await launch({ locale: 'en-US' });
    try {
      const { page, errors } = await openPage(english);
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
      assert.equal(await page.textContent('#compute'), catalogues.en['action.compute']);
      assert.deepEqual(errors, []);
    } finally {
      await english.close();
    }
  });
});

describe('links and entries', () => {
  test('a link computes the map it names, in its language, and the page keeps it up to date', async () => {
    const { page, errors } = await openPage(context, { fragment: '#map?preset=Crash&x=sonda_x=0:1000:21&y=sonda_y=0:800:17&ticks=2000&colour=closest&lang=en' });
    await computed(page, { press: false });
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    // The link named the preset by its title, as links did before ids; the list holds its id.
    assert.equal(await page.inputValue('#preset'), 'crash');
    assert.equal(await page.$eval('#preset', (s) => s.selectedOptions[0].textContent), 'Crash');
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
    ['a from that is no number', '#x-from', 'abc', 'x-messages', 'da: non è un numero', '0'],
    ['steps past the most', '#x-steps', '100000', 'x-messages', /^passi: un numero intero da 2 a \d+$/, '201'],
    ['equal ends', '#y-to', '0.2', 'y-messages', 'a: deve essere diverso da «da»', '3'],
    ['ticks of a fraction', '#ticks', '2.5', 'ticks-messages', 'tick: un numero intero da 1 a 100000', '2000'],
    ['too many encounters', '#x-steps', '1024', 'y-messages', null, '201'],
  ];
  for (const [name, field, text, list, message, mended] of bad) {
    test(`${name} gets its message beside the field, and no map`, async () => {
      const { page, errors } = await openPage(context);
      await page.fill(field, text);
      if (name === 'too many encounters') await page.fill('#y-steps', '1025');
      assert.equal(await page.isDisabled('#compute'), true);
      await page.press(field, 'Enter');
      const said = await page.locator(`#${list} li.problem`).allTextContents();
      if (message === null) assert.match(said.join('|'), /^passi: troppi incontri \(1024 × 1025\): al più 1\.048\.576 in tutto$/);
      else if (message instanceof RegExp) assert.match(said.join('|'), message);
      else assert.deepEqual(said, [message]);
      assert.equal(await page.evaluate(() => window.zavreloPage.map.map), null);
      // Mended, the entry lets the map be computed.
      await page.fill(field, mended);
      assert.deepEqual(await page.locator(`#${list} li.problem`).allTextContents(), []);
      assert.equal(await page.isDisabled('#compute'), false);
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

describe('touch', () => {
  test('two fingers spread apart zoom in about their middle', async () => {
    const { page, errors } = await openPage(context);
    await computed(page);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 2 });
    const centre = await cellPoint(page, 100, 70);
    const fingers = (apart) => [{ x: centre.x - apart, y: centre.y, id: 0 }, { x: centre.x + apart, y: centre.y, id: 1 }];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(20) });
    for (const apart of [30, 50, 80]) await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(apart) });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await computed(page, { press: false });
    // A quarter of each range about the cell's values, sonda X 500 and vel. Y 1.6.
    const axes = await page.evaluate(() => ['x-from', 'x-to', 'y-from', 'y-to'].map((id) => document.getElementById(id).value));
    assert.deepEqual(axes, ['375', '625', '1.25', '1.95']);
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('the workers', () => {
  test('"Annulla" stops them at once and the map says so', async () => {
    const { page, errors } = await openPage(context, { fragment: '#map?preset=Orbita&x=sonda_x=0:1000:1000&y=sonda_vel_y=0.2:3:1000&ticks=100000' });
    await page.waitForFunction(() => window.zavreloPage.map.map?.cells.doneRows >= 2, null, { timeout: 60000, polling: 50 });
    const workers = await page.evaluate(() => window.zavreloPage.map.pool.running());
    assert.equal(workers, await page.evaluate(() => navigator.hardwareConcurrency), 'a worker per logical core');
    assert.equal(page.workers().length, workers);
    await page.click('#cancel');
    const rows = await page.evaluate(() => window.zavreloPage.map.map.cells.doneRows);
    await page.waitForTimeout(800);
    assert.equal(await page.evaluate(() => window.zavreloPage.map.map.cells.doneRows), rows, 'no row comes after the cancel');
    // The browser reports each ended worker when it has torn it down.
    for (let waited = 0; page.workers().length > 0 && waited < 20000; waited += 100) await page.waitForTimeout(100);
    assert.equal(page.workers().length, 0, 'every worker has ended');
    assert.equal(await page.evaluate(() => window.zavreloPage.map.pool.running()), 0);
    assert.match(await page.textContent('#summary'), /^Calcolo annullato dopo .+: [\d.]+ di 1\.000\.000 incontri/);
    assert.match(await page.textContent('#progress-text'), /annullato/);
    assert.equal(await page.isDisabled('#cancel'), true);
    // The next map starts new workers.
    await page.fill('#x-steps', '11');
    await page.fill('#y-steps', '11');
    await page.fill('#ticks', '2000');
    await computed(page);
    assert.match(await page.textContent('#summary'), /^121 incontri in /);
    assert.deepEqual(errors, []);
    await page.close();
  });
});
