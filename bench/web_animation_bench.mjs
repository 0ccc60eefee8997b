// SPDX-License-Identifier: GPL-3.0-or-later

// The page's animation in headless Chromium: ticks a second at "media" against the 10 it asks
// for, and at "max" against the frames the display draws. Prints "name | figure | baseline |
// ratio | target" lines for scripts/bench. Usage: node web_animation_bench.mjs PAGE [SECONDS]

import { pathToFileURL } from 'node:url';

import { chromium } from '../web/page/node_modules/playwright-core/index.mjs';

const [page, secondsText = '5'] = process.argv.slice(2);
const url = /^[a-z]+:/.test(page) ? page : pathToFileURL(page).href;
const seconds = Number(secondsText);

const browser = await chromium.launch({ executablePath: process.env.ZAVRELO_CHROMIUM || '/usr/bin/chromium', args: ['--no-sandbox'] });

// Ticks and frames over `seconds` of a run of Orbita (which never crashes) at a speed.
async function measure(speed) {
    const tab = await browser.newPage({ viewport: { width: 1280, height: 900 } });
    await tab.goto(`${url}#animation?preset=Orbita&speed=${speed}&run`);
    await tab.waitForFunction(() => globalThis.zavreloAnimation?.clockOn);
    await tab.waitForTimeout(500);
    const out = await tab.evaluate((ms) => new Promise((resolve) => {
        const v = globalThis.zavreloAnimation;
        let frames = 0;
        const count = () => {
            ++frames;
            requestAnimationFrame(count);
        };
        requestAnimationFrame(count);
        const ticks = v.ticks;
        const start = performance.now();
        setTimeout(() => resolve({ ticks: v.ticks - ticks, frames, seconds: (performance.now() - start) / 1000 }), ms);
    }), seconds * 1000);
    await tab.close();
    return out;
}

const media = await measure('media');
const max = await measure('max');
await browser.close();

const row = (name, figure, baseline, unit, target) =>
    console.log(`${name} | ${figure.toFixed(2)} ${unit} | ${baseline.toFixed(2)} ${unit} | ${(figure / baseline).toFixed(3)} | ${target}`);
row('page animation ticks/s at "media" vs 10 a second (Chromium)', media.ticks / media.seconds, 10, 'ticks/s', 'target >= 0.97');
row('page animation ticks/s at "max" vs frames/s (Chromium)', max.ticks / max.seconds, max.frames / max.seconds, 'ticks/s', 'target >= 0.97');
