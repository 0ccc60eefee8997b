// SPDX-License-Identifier: GPL-3.0-or-later
// The page fits a whiteboard and a phone: at 1024 × 768, 1920 × 1080 and 390 × 844 no control or
// text is cut or lies over another, the whiteboard's texts are 20 px or more, and the keyboard
// reaches every control. Screenshots of each size are left in ZAVRELO_SCREENSHOTS when it is set.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { computed, launch, openPage } from './browser.mjs';

let context;
before(async () => { context = await launch(); });
after(async () => { await context?.close(); });

// The boxes of what a person reads or uses: controls, labels, headings, texts, pictures.
function boxesOnPage() {
  const selector = 'button, input, select, label > span, .group-name, .axis-name, h1, legend, .heading, .status, .messages li, canvas, .progress';
  const boxes = [];
  for (const el of document.querySelectorAll(selector)) {
    if (!el.checkVisibility() || el.closest('[hidden]')) continue;
    const r = el.getBoundingClientRect();
    if (r.width === 0 || r.height === 0) continue;
    const style = getComputedStyle(el);
    const text = el.matches('input, select, canvas, .progress') ? '' : el.textContent.trim();
    boxes.push({
      what: `${el.tagName.toLowerCase()}#${el.id || ''}.${el.className || ''} "${text.slice(0, 30)}"`,
      x: r.left + window.scrollX, y: r.top + window.scrollY, w: r.width, h: r.height,
      font: Number.parseFloat(style.fontSize), text,
      cut: el.matches('button, label > span, .heading, h1, .group-name') && (el.scrollWidth > el.clientWidth + 1 || el.scrollHeight > el.clientHeight + 1),
      path: [...(function* up(e) { for (; e; e = e.parentElement) yield e; }(el))].length,
      id: el.id,
    });
  }
  return { boxes, width: document.documentElement.clientWidth, height: window.innerHeight, scrollWidth: document.documentElement.scrollWidth,
    panelOverflows: (() => { const p = document.querySelector('.panel'); return getComputedStyle(p).overflowY === 'auto' && p.scrollHeight > p.clientHeight + 1; })() };
}

const overlap = (a, b) => Math.min(a.x + a.w, b.x + b.w) - Math.max(a.x, b.x) > 0.5 && Math.min(a.y + a.h, b.y + b.h) - Math.max(a.y, b.y) > 0.5;
const inside = (a, b) => a.x >= b.x - 0.5 && a.y >= b.y - 0.5 && a.x + a.w <= b.x + b.w + 0.5 && a.y + a.h <= b.y + b.h + 0.5;

const sizes = [
  { name: 'whiteboard', width: 1024, height: 768, minFont: 20, scrolls: false },
  { name: 'full-hd', width: 1920, height: 1080, minFont: 20, scrolls: false },
  { name: 'phone', width: 390, height: 844, minFont: 14, scrolls: true },
];

for (const size of sizes) {
  describe(`at ${size.width} × ${size.height}`, () => {
    let page;
    before(async () => {
      ({ page } = await openPage(context, { viewport: { width: size.width, height: size.height } }));
      await computed(page);
      await page.locator('#map-canvas').scrollIntoViewIfNeeded();
      const p = await page.evaluate(() => {
        const l = window.zavreloPage.map.mapView.layout;
        const box = document.getElementById('map-canvas').getBoundingClientRect();
        return { x: box.left + l.plot.x + l.plot.w * 0.6, y: box.top + l.plot.y + l.plot.h * 0.4 };
      });
      await page.mouse.click(p.x, p.y);
      await page.waitForFunction(() => document.getElementById('chart-placeholder').hidden);
      await page.waitForTimeout(200);
      if (process.env.ZAVRELO_SCREENSHOTS)
        await page.screenshot({ path: join(process.env.ZAVRELO_SCREENSHOTS, `page-${size.width}x${size.height}.png`), fullPage: size.scrolls });
    });
    after(async () => { await page?.close(); });

    test('nothing is cut, nothing lies over another, nothing leaves the screen sideways', async () => {
      const { boxes, width, height, scrollWidth, panelOverflows } = await page.evaluate(boxesOnPage);
      assert.ok(boxes.length > 40, `only ${boxes.length} boxes found`);
      assert.ok(scrollWidth <= width, `the page is ${scrollWidth} px wide on a screen of ${width}`);
      for (const b of boxes) {
        assert.ok(b.x >= -0.5 && b.x + b.w <= width + 0.5, `${b.what} leaves the screen sideways`);
        if (!size.scrolls) assert.ok(b.y >= -0.5 && b.y + b.h <= height + 0.5, `${b.what} lies below the screen`);
        assert.ok(!b.cut, `${b.what} is cut`);
      }
      if (!size.scrolls) assert.ok(!panelOverflows, 'the form needs scrolling');
      for (let i = 0; i < boxes.length; ++i)
        for (let j = i + 1; j < boxes.length; ++j) {
          const [a, b] = [boxes[i], boxes[j]];
          if (inside(a, b) || inside(b, a)) continue; // a label's text in its label, a canvas in its frame
          assert.ok(!overlap(a, b), `${a.what} lies over ${b.what}`);
        }
    });

    test(`the texts are ${size.minFont} px or more`, async () => {
      const { boxes } = await page.evaluate(boxesOnPage);
      for (const b of boxes) if (b.text) assert.ok(b.font >= size.minFont - 0.01, `${b.what} is ${b.font} px`);
    });
  });
}

describe('the keyboard', () => {
  test('Tab reaches every control, and the map takes the arrows and Enter', async () => {
    const { page } = await openPage(context);
    await computed(page);
    const controls = await page.evaluate(() => [...document.querySelectorAll('button, input, select, canvas[tabindex]')]
      .filter((el) => el.checkVisibility() && !el.disabled).map((el) => el.id));
    const reached = new Set();
    await page.focus('body');
    for (let i = 0; i < controls.length + 10; ++i) {
      await page.keyboard.press('Tab');
      reached.add(await page.evaluate(() => document.activeElement?.id));
    }
    for (const id of controls) assert.ok(reached.has(id), `Tab never reaches #${id}`);
    await page.focus('#map-canvas');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowUp');
    const described = await page.textContent('#cell-text');
    assert.match(described, /^sonda X [\d,]+, vel\. Y [\d,]+: /);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('chart-placeholder').hidden);
    await page.close();
  });
});
