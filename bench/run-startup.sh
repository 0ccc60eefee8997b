#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Section of scripts/bench: the start-up of the program and of the map window, from launch to the
# first frame, and the peak resident memory up to then, against an empty Qt Widgets window (and,
# for scale, one that shows a single caption), offscreen and under Xvfb. bench_startup launches
# them in turns; medians.
set -eu
build=$1
bench=$build/bench
for program in bench_startup bench_startup_zavrelo bench_startup_mappa bench_empty_window bench_label_window; do
    if [ ! -x "$bench/$program" ]; then
        echo "run-startup: $bench/$program was not built" >&2
        exit 1
    fi
done
here=$(cd "$(dirname "$0")" && pwd)
. "$here/qt_env.sh"
. "$here/xvfb.sh"

results=$(mktemp)
trap 'stop_xvfb; stop_qt_env; rm -f "$results"' EXIT

launches=20

# Appends "platform name value" for each median.
measure() {
    if ! out=$("$bench/bench_startup" "$launches" "$bench/bench_startup_zavrelo" "$bench/bench_startup_mappa" \
        "$bench/bench_empty_window" "$bench/bench_label_window"); then
        echo "run-startup: bench_startup failed ($1)" >&2
        exit 1
    fi
    printf '%s\n' "$out" | awk -v p="$1" '{ print p, $1, $2 }' >>"$results"
}

export QT_QPA_PLATFORM=offscreen
measure offscreen
start_xvfb
export QT_QPA_PLATFORM=xcb
measure xvfb
stop_xvfb

awk '
{ v[$1, $2] = $3 }
function atMost(ratio, target) { return sprintf("target <= %s: %s", target, ratio <= target ? "met" : "missed") }
function row(name, figure, baseline, unit, scale, target) {
    printf "%s | %.1f %s | %.1f %s | %.3f | %s\n", name, figure / scale, unit, baseline / scale, unit, figure / baseline, target
}
END {
    split("offscreen xvfb", platforms, " ")
    for (i = 1; i <= 2; i++) {
        p = platforms[i]
        z = "bench_startup_zavrelo"; e = "bench_empty_window"; l = "bench_label_window"
        row("start-up to first frame vs empty window (" p ")", v[p, z "_first_frame_us"], v[p, e "_first_frame_us"], "ms", 1000, atMost(v[p, z "_first_frame_us"] / v[p, e "_first_frame_us"], 1.25))
        row("start-up peak RSS vs empty window (" p ")", v[p, z "_maxrss_kb"], v[p, e "_maxrss_kb"], "MB", 1024, atMost(v[p, z "_maxrss_kb"] / v[p, e "_maxrss_kb"], 1.3))
        row("start-up to first frame vs one-caption window (" p ")", v[p, z "_first_frame_us"], v[p, l "_first_frame_us"], "ms", 1000, "-")
        row("start-up peak RSS vs one-caption window (" p ")", v[p, z "_maxrss_kb"], v[p, l "_maxrss_kb"], "MB", 1024, "-")
        m = "bench_startup_mappa"
        row("map window start-up to first frame vs empty window (" p ")", v[p, m "_first_frame_us"], v[p, e "_first_frame_us"], "ms", 1000, atMost(v[p, m "_first_frame_us"] / v[p, e "_first_frame_us"], 1.3))
        row("map window start-up peak RSS vs empty window (" p ")", v[p, m "_maxrss_kb"], v[p, e "_maxrss_kb"], "MB", 1024, atMost(v[p, m "_maxrss_kb"] / v[p, e "_maxrss_kb"], 1.3))
    }
}' "$results"
