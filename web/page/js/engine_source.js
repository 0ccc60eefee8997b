// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's script, which the page holds gzipped (both WebAssembly modules are most of the
// file): unpacked once, run on the page, and kept as text for each worker's Blob.

import { runScript, unpackScript } from './packed_script.js';

let source = null;

export async function loadEngineScript() {
  source = await unpackScript('zavrelo-engine');
  await runScript(source, 'the engine\'s script');
  return window.ZavreloEngine;
}

// The engine's script as text, once loadEngineScript has run.
export function engineScript() {
  return source;
}
