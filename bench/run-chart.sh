#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Section of scripts/bench: the map window while a cell's chart of 100000 ticks is made, offscreen
# (bench_chart_stall). The longest the event loop was held from a click on a cell until its chart
# was painted, against the time the same chart takes on the window's thread in one go.
set -eu
build=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/qt_env.sh"
trap stop_qt_env EXIT

out=$(run_offscreen run-chart "$build/bench/bench_chart_stall")
printf '%s\n' "$out" | awk '
    { v[$1] = $2 }
    END {
        printf "map window held by a click on a 100000-tick cell until its chart is painted, vs the chart made in one go | %.1f ms | %.1f ms | %.2f | target <= 50 ms\n", v["longest_stall_ms"], v["one_go_ms"], v["longest_stall_ms"] / v["one_go_ms"]
    }'
