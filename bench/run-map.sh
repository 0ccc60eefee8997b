#!/bin/sh
# Section of scripts/bench: the encounter map. The physics of one tick against the tick's
# irreducible work; cells per second on T threads against T times the rate of one, for T = 1, 2,
# 4, ... and the cores present; zavrelo-map end to end against the same map computed in-process.
# Medians of five repetitions. Other work on a shared machine lowers the many-thread rows, so the
# load average at the start is printed as well.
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

load=$(cut -d' ' -f1 /proc/loadavg)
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

awk -v load="$load" -v cores="$(nproc)" '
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
    printf "load average when the map section began | %s | %d cores | - | the thread rows suffer from other work\n", load, cores
    physics = 1e9 / need("physicsTick")
    floor = 1e9 / need("irreducibleTick")
    printf "advancePhysics per tick, Orbita (inside the sphere every tick) vs 2 roots and 1 division, dependent | %.1f ns | %.1f ns | %.2f | target <= 1.5\n", physics, floor, physics / floor
    single = need("mapCells/1/real_time")
    for (t = 1; ; t *= 2) {
        if (t > cores) t = cores
        name = "mapCells/" t "/real_time"
        cells = need(name)
        printf "map cells/s, start-up map 128x480, %d thread%s vs %d x 1 thread | %.0f k/s | %.0f k/s | %.3f | target >= 0.85\n", t, (t > 1 ? "s" : ""), t, cells / 1e3, t * single / 1e3, cells / (t * single)
        if (t == cores) break
    }
    printf "zavrelo-map start-up map 512x512 @ %d ticks, process start to PNG written, vs computed in-process | %.0f ms | %.0f ms | %.2f | -\n", run["ticks_asked"] / run["cells"], run["end_to_end_s"] * 1e3, run["in_process_s"] * 1e3, run["end_to_end_s"] / run["in_process_s"]
    printf "zavrelo-map same run, ticks per second (%.1f M ticks run of %.0f M asked: cells stop early) vs physics alone, 1 thread | %.0f M/s | %.1f M/s | %.2f | -\n", run["ticks_run"] / 1e6, run["ticks_asked"] / 1e6, run["ticks_run"] / run["end_to_end_s"] / 1e6, need("physicsTick") / 1e6, run["ticks_run"] / run["end_to_end_s"] / need("physicsTick")
}' "$rates" "$run"
