# SPDX-License-Identifier: GPL-3.0-or-later
# What the trace tool says about one tick of a preset's run. Sourced by the e2e scenarios; needs $TRACE.

# Prints the named columns of one tick, separated by blanks.
trace_tick() {
    local preset=$1 tick=$2
    shift 2
    "$TRACE" --preset "$preset" --ticks "$tick" |
        awk -F, -v tick="$tick" -v names="$*" '
            NR == 1 { for (i = 1; i <= NF; i++) column[$i] = i; next }
            $1 == tick {
                n = split(names, wanted, " ")
                for (i = 1; i <= n; i++) printf "%s%s", (i > 1 ? " " : ""), $(column[wanted[i]])
                print ""
            }'
}

# The tick at which a preset's run crashes, if it does within the given ticks.
trace_crash_tick() {
    "$TRACE" --preset "$1" --ticks "$2" |
        awk -F, 'NR == 1 { for (i = 1; i <= NF; i++) column[$i] = i; next }
                 $(column["crash"]) == 1 { print $1; exit }'
}

# The on-screen colour of a trail dot's palette number.
palette_rgb() {
    case $1 in
    12) echo 255,0,0 ;;
    14) echo 255,255,0 ;;
    15) echo 255,255,255 ;;
    *) echo "unknown palette colour $1" >&2; return 1 ;;
    esac
}
