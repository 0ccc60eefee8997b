#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Section of scripts/bench: zavrelo-trace's CSV path. Ticks per second of a million-tick trace
# against the physics alone, and a one-tick run against a program that only loads Qt Core.
set -eu
build=$1
for binary in "$build/bench/bench_trace" "$build/bench/bench_empty_core" "$build/tools/zavrelo-trace"; do
    if [ ! -x "$binary" ]; then
        echo "run-trace: $binary was not built" >&2
        exit 1
    fi
done

if ! out=$("$build/bench/bench_trace" "$build/tools/zavrelo-trace" "$build/bench/bench_empty_core"); then
    echo "run-trace: bench_trace failed" >&2
    exit 1
fi
printf '%s\n' "$out" | awk '
{ v[$1] = $2 }
END {
    printf "zavrelo-trace CSV, 1M ticks of Zavrelo 1 vs physics alone | %.2f M ticks/s | %.1f M ticks/s | %.3f | target >= 0.05 (at most 20x slower)\n",
        v["trace_ticks_per_s"] / 1e6, v["physics_ticks_per_s"] / 1e6, v["trace_ticks_per_s"] / v["physics_ticks_per_s"]
    printf "zavrelo-trace one-tick run vs a program loading only Qt Core | %.2f ms | %.2f ms | %.2f | figure <= 3 ms\n",
        v["one_tick_ms"], v["empty_core_ms"], v["one_tick_ms"] / v["empty_core_ms"]
}'
