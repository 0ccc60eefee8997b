# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=sh
# Sourced by the run-*.sh sections that run a Google Benchmark program. benchmark_rates CSV prints
# "name items_per_second" for each median of the program's --benchmark_format=csv output (run with
# --benchmark_repetitions and --benchmark_report_aggregates_only=true), "_median" left off.
benchmark_rates() {
    awk -F, '
    $1 == "name" {
        for (i = 1; i <= NF; i++) column[$i] = i
        next
    }
    {
        name = $1
        gsub(/"/, "", name)
        if (name !~ /_median$/) next
        sub(/_median$/, "", name)
        rate = $(column["items_per_second"])
        if (rate > 0) print name, rate
    }' "$1"
}
