// SPDX-License-Identifier: GPL-3.0-or-later
// The page starts: the engine loaded (SIMD128 lanes where the browser has them), the shell and
// its views set up, the fragment followed.

import { addAnimationView } from '../animation/page_view.mjs';
import { loadEngineScript } from './engine_source.js';
import { MapPage } from './map_page.js';
import { Shell } from './shell.js';

async function start() {
  const engine = await (await loadEngineScript()).loadEngine();
  const shell = new Shell(document);
  const section = document.getElementById('view-map');
  const map = new MapPage(section, engine, shell);
  shell.addView({
    id: 'map', tabText: 'view.map', section,
    fromFragment: (fields) => map.fromFragment(fields),
    languageChanged: () => map.languageChanged(),
  });
  const animation = addAnimationView(shell, engine, map);
  shell.route();
  document.body.dataset.ready = engine.lanes;
  window.zavreloPage = { engine, shell, map, animation }; // for the page's tests and the benchmark
  window.zavreloAnimation = animation;
}

start().catch((error) => {
  document.body.dataset.failed = String(error?.message ?? error);
  throw error;
});
