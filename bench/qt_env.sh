# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=sh
# Sourced by the run-*.sh sections that start Qt programs: a private runtime directory, so that Qt
# neither warns about a missing one nor shares one with a desktop session. Callers trap
# stop_qt_env on EXIT.
qt_runtime=$(mktemp -d)
chmod 700 "$qt_runtime"
export XDG_RUNTIME_DIR="$qt_runtime"
unset QT_QPA_PLATFORM

stop_qt_env() {
    rm -rf "$qt_runtime"
}

# run_offscreen SECTION BINARY: runs a bench program of the map window offscreen with settings of
# its own, so that it neither reads nor changes the user's, and prints what it printed; says why
# and fails when it is missing or fails.
run_offscreen() {
    if [ ! -x "$2" ]; then
        echo "$1: $2 was not built" >&2
        return 1
    fi
    offscreen_config=$(mktemp -d)
    offscreen_log=$(mktemp)
    if ! XDG_CONFIG_HOME="$offscreen_config" QT_QPA_PLATFORM=offscreen "$2" 2>"$offscreen_log"; then
        cat "$offscreen_log" >&2
        echo "$1: $(basename "$2") failed" >&2
        rm -rf "$offscreen_config" "$offscreen_log"
        return 1
    fi
    rm -rf "$offscreen_config" "$offscreen_log"
}
