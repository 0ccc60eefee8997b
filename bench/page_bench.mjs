// SPDX-License-Identifier: GPL-3.0-or-later
// The page's default map in Debian's headless Chromium, its workers one per logical core, against
// native zavrelo-map with as many threads, both timed in the same run (medians of a few runs).
// The page's time runs from "Calcola" to the summary of the last row, its workers already started
// (as the page starts them when it opens) and its code past the browser's first compilations:
// the first maps are run and not counted.
//   node bench/page_bench.mjs PAGE_HTML ZAVRELO_MAP
// prints: page_ms, first_ms (the first map, right after the page opened), native_ms, workers

import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from '../web/page/node_modules/playwright-core/index.mjs';

const [pagePath, nativeMap] = process.argv.slice(2);
const runs = 9;
const warmUp = 3;
const median = (xs) => [...xs].sort((a, b) => a - b)[xs.length >> 1];

const profile = mkdtempSync(join(tmpdir(), 'zavrelo-bench-'));
const context = await chromium.launchPersistentContext(profile, {
  executablePath: '/usr/bin/chromium', headless: true, locale: 'it-IT',
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
try {
  const page = await context.newPage();
  await page.goto(pathToFileURL(pagePath).href);
  await page.waitForFunction(() => document.body.dataset.ready);
  const workers = await page.evaluate(() => navigator.hardwareConcurrency);
  const pageTimes = [];
  let first = 0;
  for (let i = 0; i < warmUp + runs; ++i) {
    const time = (await page.evaluate(async () => {
      const map = window.zavreloPage.map;
      const start = performance.now();
      const how = await map.compute(map.form.entries());
      if (how !== 'done') throw new Error(`the map ended ${how}`);
      return performance.now() - start;
    }));
    if (i === 0) first = time;
    if (i >= warmUp) pageTimes.push(time);
  }
  const { x, y } = await page.evaluate(() => window.zavreloPage.map.map.request);
  const nativeTimes = [];
  for (let i = 0; i < runs; ++i) {
    const start = process.hrtime.bigint();
    execFileSync(nativeMap, ['--preset', 'Zavrelo 1', '--x', `${x.parameter}=${x.from}:${x.to}:${x.steps}`,
      '--y', `${y.parameter}=${y.from}:${y.to}:${y.steps}`, '--threads', String(workers)], { stdio: 'ignore' });
    nativeTimes.push(Number(process.hrtime.bigint() - start) / 1e6);
  }
  console.log(`page_ms ${median(pageTimes).toFixed(1)}`);
  console.log(`first_ms ${first.toFixed(1)}`);
  console.log(`native_ms ${median(nativeTimes).toFixed(1)}`);
  console.log(`workers ${workers}`);
} finally {
  await context.close();
  rmSync(profile, { recursive: true, force: true });
}
