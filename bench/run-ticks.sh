#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Section of scripts/bench: the window's tick rate at the speed "max" against a bare 1 ms timer,
# and its CPU time per tick against the reference tick (bench_ticks), offscreen and under Xvfb.
# Each is run for the same time, in turns, five times; the figures are medians.
set -eu
build=$1
binary=$build/bench/bench_ticks
if [ ! -x "$binary" ]; then
    echo "run-ticks: $binary was not built" >&2
    exit 1
fi
here=$(cd "$(dirname "$0")" && pwd)
. "$here/qt_env.sh"
. "$here/xvfb.sh"

results=$(mktemp)
log=$(mktemp)
trap 'stop_xvfb; stop_qt_env; rm -f "$results" "$log"' EXIT

seconds=2
repetitions=5

# Appends "platform mode ticks seconds cpu_us" for one measurement.
measure() {
    platform=$1
    mode=$2
    shift 2
    if ! out=$("$binary" "$@" 2>"$log"); then
        cat "$log" >&2
        echo "run-ticks: bench_ticks $* failed ($platform)" >&2
        exit 1
    fi
    printf '%s\n' "$out" | awk -v p="$platform" -v m="$mode" '
        { v[$1] = $2 }
        END { print p, m, v["ticks"], v["seconds"], v["cpu_us"] }' >>"$results"
}

run_platform() {
    rep=0
    while [ "$rep" -lt "$repetitions" ]; do
        measure "$1" bare bare "$seconds"
        measure "$1" reference reference "$seconds"
        measure "$1" window window "$seconds"
        measure "$1" orbit window "$seconds" Orbita
        rep=$((rep + 1))
    done
}

export QT_QPA_PLATFORM=offscreen
run_platform offscreen
start_xvfb
export QT_QPA_PLATFORM=xcb
run_platform xvfb
stop_xvfb

awk '
function median(list,    n, a, i, j, t) {
    n = split(list, a, " ")
    for (i = 2; i <= n; i++)
        for (j = i; j > 1 && a[j - 1] + 0 > a[j] + 0; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
}
function shown(v) {
    if (v >= 100) return sprintf("%.0f", v)
    if (v >= 10) return sprintf("%.1f", v)
    return sprintf("%.2f", v)
}
function row(name, figure, baseline, unit, target) {
    printf "%s | %s %s | %s %s | %.3f | %s\n", name, shown(figure), unit, shown(baseline), unit, figure / baseline, target
}
{
    rate[$1, $2] = rate[$1, $2] " " ($3 / $4)
    cpu[$1, $2] = cpu[$1, $2] " " ($5 / $3)
}
END {
    split("offscreen xvfb", platforms, " ")
    for (i = 1; i <= 2; i++) {
        p = platforms[i]
        row("ticks/s window vs bare timer (" p ")", median(rate[p, "window"]), median(rate[p, "bare"]), "ticks/s", "target >= 0.97")
        row("ticks/s window Orbita vs bare timer (" p ")", median(rate[p, "orbit"]), median(rate[p, "bare"]), "ticks/s", "target >= 0.97")
        row("CPU us/tick window vs reference tick (" p ")", median(cpu[p, "window"]), median(cpu[p, "reference"]), "us", "target <= 1.1")
        row("CPU us/tick window Orbita vs reference tick (" p ")", median(cpu[p, "orbit"]), median(cpu[p, "reference"]), "us", "target <= 1.1")
        row("CPU us/tick reference tick vs bare timer (" p ")", median(cpu[p, "reference"]), median(cpu[p, "bare"]), "us", "-")
    }
}' "$results"
