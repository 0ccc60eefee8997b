#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Section of scripts/bench: the encounter map. The physics of one tick against the tick's
# irreducible work; the default map on one thread with every value against the same map without
# on_plot, closest and turn (a time ratio); cells per second on T threads against T times the rate
# of one, for T = 1, 2, 4, ... and the cores present; zavrelo-map end to end against the same map computed in-process.
# Medians of five repetitions. Other work on a shared machine lowers the many-thread rows, so the
# cores it kept busy just before are printed as well.
set -eu
build=$1
for binary in "$build/bench/bench_map" "$build/bench/bench_map_run" "$build/tools/zavrelo-map"; do
    if [ ! -x "$binary" ]; then
        echo "run-map: $binary was not built" >&2
        exit 1
    fi
done
here=$(cd "$(dirname "$0")" && pwd)
. "$here/benchmark_csv.sh"
. "$here/qt_env.sh"

csv=$(mktemp)
log=$(mktemp)
rates=$(mktemp)
run=$(mktemp)
trap 'stop_qt_env; rm -f "$csv" "$log" "$rates" "$run"' EXIT

# The cores other work keeps busy, from the kernel's counts over one second before the section.
busy_cores() {
    read -r _ user nice system idle iowait irq softirq steal _ </proc/stat
    busy1=$((user + nice + system + irq + softirq + steal))
    total1=$((busy1 + idle + iowait))
    sleep 1
    read -r _ user nice system idle iowait irq softirq steal _ </proc/stat
    busy2=$((user + nice + system + irq + softirq + steal))
    total2=$((busy2 + idle + iowait))
    awk -v b=$((busy2 - busy1)) -v t=$((total2 - total1)) -v n="$(nproc)" 'BEGIN { printf "%.1f", (t > 0 ? b / t * n : 0) }'
}
busy=$(busy_cores)
if ! "$build/bench/bench_map" --benchmark_format=csv --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_min_time=0.3 >"$csv" 2>"$log"; then
    cat "$log" >&2
    exit 1
fi
benchmark_rates "$csv" >"$rates"
if ! "$build/bench/bench_map_run" "$build/tools/zavrelo-map" >"$run"; then
    echo "run-map: bench_map_run failed" >&2
    exit 1
fi

awk -v busy="$busy" -v cores="$(nproc)" '
FILENAME == ARGV[1] { rate[$1] = $2; next }
{ run[$1] = $2 }
function need(name) {
    if (!(name in rate)) {
        print "run-map: no result for " name > "/dev/stderr"
        exit 1
    }
    return rate[name]
}
END {
    printf "cores busy with other work in the second before | %s | %d cores | %.2f | T threads get at most (cores - busy) / T of T x 1 thread\n", busy, cores, busy / cores
    physics = 1e9 / need("physicsTick")
    floor = 1e9 / need("irreducibleTick")
    printf "advancePhysics per tick, Orbita (inside the sphere every tick) vs the bit-exact chain (1 root, 2 divisions, vel. Y to single), dependent | %.1f ns | %.1f ns | %.2f | target <= 1.5\n", physics, floor, physics / floor
    printf "default map 201x201 @ 2000 ticks, 1 thread, with on_plot, closest and turn vs without them | %.0f k/s | %.0f k/s | %.2f | target <= 1.3\n", need("defaultMapCells/all") / 1e3, need("defaultMapCells/baseline") / 1e3, need("defaultMapCells/baseline") / need("defaultMapCells/all")
    single = need("mapCells/1/real_time")
    for (t = 1; ; t *= 2) {
        if (t > cores) t = cores
        name = "mapCells/" t "/real_time"
        cells = need(name)
        printf "map cells/s, start-up map 256x480, %d thread%s vs %d x 1 thread | %.0f k/s | %.0f k/s | %.3f | target >= 0.85\n", t, (t > 1 ? "s" : ""), t, cells / 1e3, t * single / 1e3, cells / (t * single)
        if (t == cores) break
    }
    printf "zavrelo-map start-up map 512x512 @ %d ticks, process start to PNG written, vs computed in-process | %.0f ms | %.0f ms | %.2f | -\n", run["ticks_asked"] / run["cells"], run["end_to_end_s"] * 1e3, run["in_process_s"] * 1e3, run["end_to_end_s"] / run["in_process_s"]
    printf "zavrelo-map same run, ticks per second (%.1f M ticks run of %.0f M asked: cells stop early) vs physics alone, 1 thread | %.0f M/s | %.1f M/s | %.2f | -\n", run["ticks_run"] / 1e6, run["ticks_asked"] / 1e6, run["ticks_run"] / run["end_to_end_s"] / 1e6, need("physicsTick") / 1e6, run["ticks_run"] / run["end_to_end_s"] / need("physicsTick")
}' "$rates" "$run"
