#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Section of scripts/bench: the map window on the largest map it accepts, 1024 × 1024 encounters of
# 100000 ticks, offscreen (bench_map_window_stall). The longest the event loop was held by each
# thing a teacher does, against the 50 ms after which a window feels stuck.
set -eu
build=$1
binary=$build/bench/bench_map_window_stall
if [ ! -x "$binary" ]; then
    echo "run-map-window: $binary was not built" >&2
    exit 1
fi
here=$(cd "$(dirname "$0")" && pwd)
. "$here/qt_env.sh"

config=$(mktemp -d)
log=$(mktemp)
trap 'stop_qt_env; rm -rf "$config" "$log"' EXIT

# Settings of its own, so that the bench neither reads nor changes the user's.
if ! out=$(XDG_CONFIG_HOME="$config" QT_QPA_PLATFORM=offscreen "$binary" 2>"$log"); then
    cat "$log" >&2
    echo "run-map-window: bench_map_window_stall failed" >&2
    exit 1
fi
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
