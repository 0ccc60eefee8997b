// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's script, which the page holds gzipped (both WebAssembly modules are most of the
// file): unpacked once, run on the page, and kept as text for each worker's Blob.

let source = null;

export async function loadEngineScript() {
  const packed = document.getElementById('zavrelo-engine').textContent.trim();
  const bytes = Uint8Array.from(atob(packed), (c) => c.charCodeAt(0));
  source = await new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'))).text();
  const url = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
  await new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = url;
    script.onload = resolve;
    script.onerror = () => reject(new Error('the engine\'s script did not run'));
    document.head.append(script);
  });
  return window.ZavreloEngine;
}

// The engine's script as text, once loadEngineScript has run.
export function engineScript() {
  return source;
}
