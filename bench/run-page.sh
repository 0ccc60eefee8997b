#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Section of scripts/bench: the web page's default map in headless Chromium, a worker per logical
# core, against native zavrelo-map on as many threads (bench/page_bench.mjs).
set -eu
build=$1
here=$(cd "$(dirname "$0")" && pwd)
page="$build/web/zavrelo.html"
map="$build/tools/zavrelo-map"
for file in "$page" "$map"; do
    if [ ! -e "$file" ]; then
        echo "run-page: $file was not built (make web)" >&2
        exit 1
    fi
done
out=$(node "$here/page_bench.mjs" "$page" "$map")
printf '%s\n' "$out" | awk '
    { v[$1] = $2 }
    END {
        printf "the page'"'"'s default map in Chromium (%d workers) vs native zavrelo-map --threads %d | %.1f ms | %.1f ms | %.2f | target <= 3\n", v["workers"], v["workers"], v["page_ms"], v["native_ms"], v["page_ms"] / v["native_ms"]
        printf "the same, the first map right after the page opened (workers still loading) | %.1f ms | %.1f ms | %.2f | none\n", v["first_ms"], v["native_ms"], v["first_ms"] / v["native_ms"]
    }'
