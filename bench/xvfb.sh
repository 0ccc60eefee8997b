# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=sh
# Sourced by the run-*.sh sections that need an X display. start_xvfb starts Xvfb on a display
# it finds free and exports DISPLAY; stop_xvfb ends that server. Callers trap stop_xvfb on EXIT.
xvfb_pid=""

start_xvfb() {
    xvfb_display=$(mktemp)
    xvfb_log=$(mktemp)
    # -displayfd lets the server pick the first free display and write its number when it is ready.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$xvfb_display" 2>"$xvfb_log" &
    xvfb_pid=$!
    tries=0
    while [ ! -s "$xvfb_display" ]; do
        tries=$((tries + 1))
        if [ "$tries" -gt 100 ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
            echo "xvfb: Xvfb did not start" >&2
            cat "$xvfb_log" >&2
            rm -f "$xvfb_display" "$xvfb_log"
            return 1
        fi
        sleep 0.1
    done
    DISPLAY=:$(head -n 1 "$xvfb_display")
    export DISPLAY
    rm -f "$xvfb_display" "$xvfb_log"
}

stop_xvfb() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    fi
}
