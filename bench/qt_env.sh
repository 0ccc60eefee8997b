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
