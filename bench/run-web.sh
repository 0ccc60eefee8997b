#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Section of scripts/bench: the web edition. The WebAssembly engine in Node against the native one,
# one thread, in-process, on the start-up map: plain WebAssembly against the native scalar engine,
# SIMD128 lanes against the native SSE2 lanes (both 2 doubles a register); zavrelo.html's size.
set -eu
build=$1
here=$(cd "$(dirname "$0")" && pwd)
if [ ! -x "$build/bench/bench_lanes" ] || [ ! -f "$build/web/zavrelo-engine.mjs" ]; then
    echo "run-web: bench_lanes or the web engine was not built (make bench builds both)" >&2
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/bench/bench_lanes" startup >"$work/native"
node --no-experimental-fetch "$here/web_bench.mjs" "$build/web" >"$work/web"
page=-1
[ -f "$build/web/zavrelo.html" ] && page=$(stat -c %s "$build/web/zavrelo.html")

awk -v page="$page" '
{ v[$1] = $2 }
function atLeast(ratio, target) { return sprintf("target >= %s: %s", target, ratio >= target ? "met" : "missed") }
END {
    r = v["startup_scalar_ns"] / v["wasm_scalar_ns"]
    printf "web engine speed, WebAssembly scalar vs native scalar (start-up 512x512, 2000 ticks, 1 thread, ns per cell-tick) | %.2f ns | %.2f ns | %.2f | %s\n", v["wasm_scalar_ns"], v["startup_scalar_ns"], r, atLeast(r, 0.85)
    r = v["startup_sse2_ns"] / v["wasm_simd128_ns"]
    printf "web engine speed, SIMD128 lanes vs native SSE2 lanes (the same map) | %.2f ns | %.2f ns | %.2f | %s\n", v["wasm_simd128_ns"], v["startup_sse2_ns"], r, atLeast(r, 0.85)
    r = v["wasm_scalar_ns"] / v["wasm_simd128_ns"]
    printf "  SIMD128 lanes vs WebAssembly scalar (the same map) | %.2f ns | %.2f ns | %.2f x | -\n", v["wasm_simd128_ns"], v["wasm_scalar_ns"], r
    if (page >= 0)
        printf "zavrelo.html size | %.0f KB | 400 KB | %.2f | target <= 400 KB: %s\n", page / 1000, page / 400000, page <= 400000 ? "met" : "missed"
    else
        printf "zavrelo.html size | - | 400 KB | - | target <= 400 KB: skipped, no page built\n"
}' "$work/native" "$work/web"
