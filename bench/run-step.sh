#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Section of scripts/bench: one tick of a Zavrelo 1 run and the number text conversions, each
# against its baseline from the same run of bench_step. Prints
# "name | figure | baseline | ratio | target" lines; ratio is figure / baseline.
set -eu
build=$1
binary=$build/bench/bench_step
if [ ! -x "$binary" ]; then
    echo "run-step: $binary was not built" >&2
    exit 1
fi

here=$(cd "$(dirname "$0")" && pwd)
. "$here/benchmark_csv.sh"

csv=$(mktemp)
log=$(mktemp)
rates=$(mktemp)
trap 'rm -f "$csv" "$log" "$rates"' EXIT

# Medians of five repetitions keep one noisy repetition out of the table.
if ! "$binary" --benchmark_format=csv --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_min_time=0.2 >"$csv" 2>"$log"; then
    cat "$log" >&2
    exit 1
fi

# Rows: table name, measured benchmark, baseline benchmark, target.
# A step at the fastest timer must leave most of its 1 ms tick to the window.
rows='stepAnimation, Zavrelo 1 (per tick)|stepAnimationRun|stepAnimationBaselinePhysicsOnly|figure < 10 us (1% of a 1 ms tick)
re-arm share of a tick (1 per 400)|stepAnimationRearm|stepAnimationRun|-
lenientParse "600\r\n"|lenientParseText/start_text|lenientParseBaselineFromChars/start_text|-
lenientParse "-1.5"|lenientParseText/fraction|lenientParseBaselineFromChars/fraction|-
lenientParse " 1 2 3 . 4 5 e - 6 "|lenientParseText/spaced_exponent|lenientParseBaselineFromChars/spaced_exponent|-
lenientParse "&HFFFF"|lenientParseText/hexadecimal|lenientParseBaselineFromChars/hexadecimal|-
formatReadout 360.0014 "###0"|formatReadoutValue/distance|formatReadoutBaselineToChars/distance|-
formatReadout 2.2015 "##0.00"|formatReadoutValue/speed|formatReadoutBaselineToChars/speed|-
formatReadout 1.2015 "###0%"|formatReadoutValue/gain|formatReadoutBaselineToChars/gain|-
formatReadout 1e300 "###0"|formatReadoutValue/huge_distance|formatReadoutBaselineToChars/huge_distance|-'

# Every benchmark counts its items (ticks or calls); the figure is nanoseconds per item.
benchmark_rates "$csv" >"$rates"
printf '%s\n' "$rows" | awk -F'|' -v rates="$rates" '
function ns(name) {
    if (!(name in perItem)) {
        print "run-step: no result for " name > "/dev/stderr"
        failed = 1
        return 0
    }
    return perItem[name]
}
function shown(v) {
    if (v >= 100) return sprintf("%.0f", v)
    if (v >= 10) return sprintf("%.1f", v)
    if (v >= 1) return sprintf("%.2f", v)
    return sprintf("%.3g", v)
}
BEGIN {
    while ((getline line < rates) > 0) {
        split(line, f, " ")
        perItem[f[1]] = 1e9 / f[2]
    }
}
{
    figure = ns($2)
    baseline = ns($3)
    if (figure == 0 || baseline == 0) next
    printf "%s | %s ns | %s ns | %s | %s\n", $1, shown(figure), shown(baseline), shown(figure / baseline), $4
}
END { exit failed }
'
