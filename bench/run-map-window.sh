#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Section of scripts/bench: the map window on the largest map it accepts, 1024 × 1024 encounters of
# 100000 ticks, offscreen (bench_map_window_stall). The longest the event loop was held by each
# thing a teacher does, against the 50 ms after which a window feels stuck.
set -eu
build=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/qt_env.sh"
trap stop_qt_env EXIT

out=$(run_offscreen run-map-window "$build/bench/bench_map_window_stall")
printf '%s\n' "$out" | awk '
    BEGIN {
        what["computing_ms"] = "computing the map"
        what["zoom_in_ms"] = "Ctrl++"
        what["zoom_back_ms"] = "Ctrl+0"
        what["full_screen_ms"] = "F11"
        what["full_screen_back_ms"] = "F11 again"
        what["save_csv_ms"] = "saving the CSV"
        what["save_png_ms"] = "saving the PNG"
    }
    {
        printf "map window held on the largest map (1024 x 1024 x 100000 ticks): %s | %.1f ms | 50 ms | %.2f | target <= 50 ms\n", what[$1], $2, $2 / 50
    }'
