// SPDX-License-Identifier: GPL-3.0-or-later
// The page holds its big scripts gzipped, in base64, in <script> elements of a type no browser
// runs: unpacked by the browser's own DecompressionStream, run as a script of the page.

export async function unpackScript(id) {
  const packed = document.getElementById(id).textContent.trim();
  const bytes = Uint8Array.from(atob(packed), (c) => c.charCodeAt(0));
  return new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'))).text();
}

export function runScript(source, what) {
  const url = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = url;
    script.onload = () => { URL.revokeObjectURL(url); resolve(); };
    script.onerror = () => reject(new Error(`${what} did not run`));
    document.head.append(script);
  });
}
