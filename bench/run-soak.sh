#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Section of scripts/bench: a million ticks of the window at the speed "max", offscreen (bench_soak),
# for the start-up texts, whose probe leaves the view after a few thousand ticks, and for the preset
# "Orbita", whose probe circles the planet in view throughout. Resident memory at the end against
# the start, and the tick rate over the last 10 % against the first 10 %.
set -eu
build=$1
binary=$build/bench/bench_soak
if [ ! -x "$binary" ]; then
    echo "run-soak: $binary was not built" >&2
    exit 1
fi
here=$(cd "$(dirname "$0")" && pwd)
. "$here/qt_env.sh"
# The world the view shows, for the check that the probe stayed in view.
. "$build/design_geometry.sh"

log=$(mktemp)
trap 'stop_qt_env; rm -f "$log"' EXIT

ticks=1000000

# soak LABEL STAYS_IN_VIEW [PRESET]: the rows of one run; LABEL names it in the table.
soak() {
    label=$1
    inView=$2
    shift 2
    if ! out=$(QT_QPA_PLATFORM=offscreen "$binary" "$ticks" "$@" 2>"$log"); then
        cat "$log" >&2
        echo "run-soak: bench_soak $* failed" >&2
        exit 1
    fi
    printf '%s\n' "$out" | awk -v label="$label" -v inView="$inView" -v left="$WORLD_LEFT" -v right="$WORLD_RIGHT" \
        -v bottom="$WORLD_BOTTOM" -v top="$WORLD_TOP" '
        { v[$1] = $2 }
        function shown(x) { return x >= 1000 ? sprintf("%.0f", x) : sprintf("%.1f", x) }
        function row(name, figure, baseline, unit, target) {
            printf "%s (%s) | %s %s | %s %s | %.3f | %s\n", name, label, shown(figure), unit, shown(baseline), unit,
                figure / baseline, target
        }
        END {
            if (v["running"] != 1)
                print "run-soak: the run of " label " ended before its last tick" > "/dev/stderr"
            if (inView && (v["probe_x"] < left || v["probe_x"] > right || v["probe_y"] < bottom || v["probe_y"] > top))
                print "run-soak: the probe of " label " left the view" > "/dev/stderr"
            row("soak RSS end vs start", v["rss_end_kb"] / 1024, v["rss_start_kb"] / 1024, "MB", "target <= 1.05")
            row("soak tick rate last 10% vs first 10%", v["last_tenth_ticks_per_s"], v["first_tenth_ticks_per_s"],
                "ticks/s", "target >= 0.9")
        }'
}

soak "start-up texts, 1M ticks" 0
soak "Orbita, 1M ticks" 1 Orbita
