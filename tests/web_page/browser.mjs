// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's headless Chromium driven by playwright-core, on the one-file page opened from file://.
// No browser is downloaded: the system's own runs, with a fresh profile and no network services.

import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from '../../web/page/node_modules/playwright-core/index.mjs';

export const pagePath = process.env.ZAVRELO_PAGE;
export const pageUrl = () => pathToFileURL(pagePath).href;

const flags = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'];

// An Italian browser unless told otherwise: the page's first language follows the browser's.
export async function launch({ locale = 'it-IT' } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'zavrelo-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.ZAVRELO_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: flags,
    acceptDownloads: true,
    viewport: { width: 1024, height: 768 },
    locale,
  });
  context.close = ((close) => async () => { await close(); rmSync(profile, { recursive: true, force: true }); })(context.close.bind(context));
  return context;
}

// A page of the context opened on the file (with `fragment`), its console errors gathered, once
// the engine has loaded.
export async function openPage(context, { fragment = '', viewport = { width: 1024, height: 768 }, languages } = {}) {
  const page = await context.newPage();
  await page.setViewportSize(viewport);
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  if (languages) await page.addInitScript((list) => Object.defineProperty(navigator, 'languages', { get: () => list }), languages);
  await page.goto(pageUrl() + fragment);
  await page.waitForFunction(() => document.body.dataset.ready || document.body.dataset.failed, null, { timeout: 30000 });
  return { page, errors };
}

// Presses "Calcola" (or waits for the computation a link started) and waits for its end.
export async function computed(page, { press = true, timeout = 120000 } = {}) {
  if (press) await page.click('#compute');
  await page.waitForFunction(() => {
    const m = window.zavreloPage.map;
    return m.map && !m.job && m.map.cells.complete();
  }, null, { timeout, polling: 100 });
}
