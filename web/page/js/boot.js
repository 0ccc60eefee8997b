// SPDX-License-Identifier: GPL-3.0-or-later
// The one script the page runs as it is: it unpacks the page's own script (main.js and all it
// imports, gzipped by bundle.mjs) and runs it.

import { runScript, unpackScript } from './packed_script.js';

unpackScript('zavrelo-page').then((source) => runScript(source, 'the page\'s script')).catch((error) => {
  document.body.dataset.failed = String(error?.message ?? error);
  throw error;
});
