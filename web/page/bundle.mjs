// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the page as ONE self-contained HTML file: its CSS, its JavaScript, the engine's wrapper
// and both engine modules (their wasm inside) inline, so that it opens from a file, a USB stick
// or any static server, offline. The engine's script, gzipped (its WebAssembly is most of the
// page), runs on the page and is also the first part of each worker's Blob, after which comes the
// worker's own script. The page's own script is gzipped too (a third of the size): a small
// script unpacks and runs it. The texts the page shares with the desktop windows are read from
// the desktop's catalogues (desktop_texts.mjs) as the page is written.
//   node web/page/bundle.mjs OUT_HTML BUILD_WEB_DIR

import { build } from 'esbuild';
import { readFile, writeFile, rename } from 'node:fs/promises';
import { gzipSync } from 'node:zlib';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { desktopTexts } from './desktop_texts.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const [out, webDir] = process.argv.slice(2);
if (!out || !webDir) {
  console.error('usage: node bundle.mjs OUT_HTML BUILD_WEB_DIR');
  process.exit(2);
}

// The texts the page shares with the desktop windows, read from the desktop's catalogues now:
// the page gets them as a literal in place of the module that reads them under Node.
const desktopCatalogue = {
  name: 'desktop-texts',
  setup(b) {
    b.onLoad({ filter: /[\\/]js[\\/]texts[\\/]from_desktop\.js$/ }, () => ({ contents: `export default ${JSON.stringify(desktopTexts())};`, loader: 'js' }));
  },
};

async function script(entry, globalName) {
  const result = await build({
    entryPoints: [entry], bundle: true, write: false, format: 'iife', globalName, minify: true, plugins: [desktopCatalogue],
    target: ['chrome100', 'firefox100', 'safari15'], platform: 'browser', legalComments: 'none',
    // The emscripten glue names Node's modules on its Node path only, which a page never takes.
    external: ['fs', 'path', 'url', 'module', 'crypto', 'worker_threads', 'node:*'],
    logLevel: 'error',
  });
  return result.outputFiles[0].text;
}

// An inline script ends at the first "</script" and changes state at "<!--": neither may occur.
function inline(code, what) {
  if (/<\/script|<!--/i.test(code)) throw new Error(`${what} holds a text that would end its <script> early`);
  return code;
}

// A script gzipped, in base64, which js/packed_script.js unpacks.
function packed(id, code) {
  return `<script id="${id}" type="application/gzip;base64">${gzipSync(code, { level: 9 }).toString('base64')}</script>`;
}

const engine = await script(resolve(webDir, 'zavrelo-engine.mjs'), 'ZavreloEngine');
const worker = await script(join(here, 'js/worker.js'));
const main = await script(join(here, 'js/main.js'));
const boot = await script(join(here, 'js/boot.js'));
const css = (await build({ entryPoints: [join(here, 'style.css')], bundle: true, write: false, minify: true, logLevel: 'error' })).outputFiles[0].text;
const html = await readFile(join(here, 'index.html'), 'utf8');
const scripts = [
  packed('zavrelo-engine', engine),
  `<script id="zavrelo-worker" type="text/plain">${inline(worker, 'the worker')}</script>`,
  packed('zavrelo-page', main),
  `<script>${inline(boot, 'the page\'s unpacker')}</script>`,
].join('\n');
const page = html.replace('/*STYLE*/', () => inline(css.trim(), 'the style')).replace('<!--SCRIPTS-->', () => scripts);
await writeFile(`${out}.part`, page);
await rename(`${out}.part`, out);
console.log(`${out}: ${(Buffer.byteLength(page) / 1024).toFixed(0)} KB`);
