#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Section of scripts/bench: the page's animation keeps time at "media" (ticks a second ÷ 10) and
# shows a tick a frame at "max", in headless Chromium, on build/web/zavrelo.html.
set -eu
build=$1
page=$build/web/zavrelo.html
if [ ! -f "$page" ]; then
    echo "run-web-animation: $page was not built (make web)" >&2
    exit 1
fi
here=$(cd "$(dirname "$0")" && pwd)
node "$here/web_animation_bench.mjs" "$page" 5
