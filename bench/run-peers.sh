#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Section of scripts/bench: zavrelo-map against its peers on the start-up map, 512x512 cells x 2000
# ticks: NumPy, Numba and C with OpenMP, each as a competent programmer of it writes it (bench/*_peer*).
# Each peer's every cell, outcome and gain, must equal zavrelo-map's before any of its times is
# taken. Times are medians, in the process (the computation alone) and of the whole process (from
# its start to its end), on one thread and on every core; a ratio is the peer's time over
# zavrelo-map's. zavrelo-map's runs are its summary, which works out what the peers do (each cell's
# outcome and gain, and whether it stayed on the plot); what it costs to work out every value of a
# cell besides is its own row. A peer whose package is missing is skipped with a message.
set -eu
build=$1
map="$build/tools/zavrelo-map"
for binary in "$map" "$build/tools/zavrelo-trace" "$build/bench/bench_map_threads"; do
    if [ ! -x "$binary" ]; then
        echo "run-peers: $binary was not built" >&2
        exit 1
    fi
done
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cores=$(nproc)
steps=512
ticks=2000
# Debian's own Python, where python3-numpy and python3-numba install their modules.
python=/usr/bin/python3
[ -x "$python" ] || python=python3

# Median wall time in seconds of five runs of a command.
median_time() {
    for _ in 1 2 3 4 5; do
        start=$(date +%s.%N)
        "$@" >/dev/null
        end=$(date +%s.%N)
        echo "$start $end"
    done | awk '{ print $2 - $1 }' | sort -g | sed -n 3p
}

"$build/tools/zavrelo-trace" --preset "Zavrelo 1" --armed >"$work/armed"
set -- --preset "Zavrelo 1" --x "sonda_x=0:1000:$steps" --y "sonda_vel_y=0.2:3:$steps" --ticks "$ticks"
"$map" "$@" --csv "$work/map.csv"
{
    echo "zavrelo-map whole_1 $(median_time "$map" "$@" --threads 1)"
    echo "zavrelo-map whole_$cores $(median_time "$map" "$@" --threads "$cores")"
    "$build/bench/bench_map_threads" "$steps" "$ticks" 1 "$cores" | awk '
        $1 == "lanes" { print "zavrelo-map lanes " $2; next }
        $1 ~ /^everything_/ { sub(/_s$/, "", $1); print "zavrelo-map " $1 " " $2; next }
        { sub(/^in_process_/, "", $1); sub(/_s$/, "", $1); print "zavrelo-map inside_" $1 " " $2 }'
} >"$work/times"

for peer in c numba numpy; do
    case $peer in
    c)
        if [ ! -x "$build/bench/bench_c_peer" ]; then
            echo "run-peers: C peer skipped: bench_c_peer was not built (no OpenMP for C found)" >&2
            continue
        fi
        set -- "$build/bench/bench_c_peer" ;;
    numba) set -- "$python" "$here/numba_peer.py" ;;
    numpy) set -- "$python" "$here/numpy_peer.py" ;;
    esac
    status=0
    "$@" "$work/armed" "$steps" "$ticks" "$cores" cells >"$work/cells" 2>"$work/err" || status=$?
    if [ "$status" -eq 3 ]; then
        echo "run-peers: $peer peer skipped: $(cat "$work/err")" >&2
        continue
    elif [ "$status" -ne 0 ]; then
        echo "run-peers: $peer peer failed:" >&2
        cat "$work/err" >&2
        exit 1
    fi
    # zavrelo-map's table, then the peer's cells in the same order: outcome and gain equal, the
    # gains as numbers.
    if ! awk -F'[ ,]' -v peer="$peer" '
        NR == FNR { if (FNR > 1) { outcome[FNR - 1] = $3; gain[FNR - 1] = ($7 == "" ? "none" : $7) } next }
        {
            n++
            same = $1 == outcome[n] && ($2 == "none" || gain[n] == "none" ? $2 == gain[n] : $2 + 0 == gain[n] + 0)
            if (!same && ++bad <= 3)
                printf "run-peers: %s peer, cell %d: %s %s against zavrelo-map'\''s %s %s\n", peer, n, $1, $2, outcome[n], gain[n] > "/dev/stderr"
        }
        END {
            if (n != length(outcome) || bad) {
                printf "run-peers: %s peer: %d of %d cells differ from zavrelo-map'\''s (%d cells)\n", peer, bad, n, length(outcome) > "/dev/stderr"
                exit 1
            }
        }' "$work/map.csv" "$work/cells"; then
        exit 1
    fi
    echo "$peer checked $(wc -l <"$work/cells")" >>"$work/times"
    # NumPy runs on one thread whatever it is told.
    threads="1 $cores"
    [ "$peer" = numpy ] && threads=1
    for t in $threads; do
        "$@" "$work/armed" "$steps" "$ticks" "$t" time 5 | awk -v peer="$peer" -v t="$t" '
            $1 == "seconds" { print peer " inside_" t " " $2 }
            $1 == "jit_s" { print peer " jit " $2 }' >>"$work/times"
        echo "$peer whole_$t $(median_time "$@" "$work/armed" "$steps" "$ticks" "$t" once)" >>"$work/times"
    done
done

awk -v cores="$cores" -v cpu="$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)" '
{ time[$1, $2] = $3; if ($1 != "zavrelo-map") peers[$1] = 1 }
function label(p) { return p == "c" ? "C loop with OpenMP (-O3)" : p == "numba" ? "Numba prange" : "NumPy (one thread)" }
# The peer s time on t threads: NumPy s one thread stands for every number.
function peerTime(p, kind, t) { return (p, kind "_" t) in time ? time[p, kind "_" t] : time[p, kind "_1"] }
END {
    split("c numba numpy", order, " ")
    printf "peers: processor | %s, %d cores, zavrelo-map on %s lanes | - | - | -\n", cpu, cores, time["zavrelo-map", "lanes"]
    for (i = 1; i <= 3; i++)
        if ((order[i], "checked") in time)
            printf "peers: %s, outcome and gain equal to zavrelo-map'\''s on every cell before timing | %d cells | - | - | -\n", label(order[i]), time[order[i], "checked"]
    split("inside whole", kinds, " ")
    for (k = 1; k <= 2; k++) {
        kind = kinds[k]
        how = kind == "inside" ? "in-process" : "whole process"
        n = split("1 " cores, counts, " ")
        for (c = 1; c <= n; c++) {
            t = counts[c]
            ours = time["zavrelo-map", kind "_" t]
            best = ""
            for (i = 1; i <= 3; i++) {
                p = order[i]
                if (!(p in peers))
                    continue
                r = peerTime(p, kind, t) / ours
                printf "peers: zavrelo-map vs %s, %d thread%s, %s | %.4f s | %.4f s | %.2f x | -\n", label(p), t, t == 1 ? "" : "s", how, ours, peerTime(p, kind, t), r
                if (best == "" || peerTime(p, kind, t) < peerTime(best, kind, t))
                    best = p
            }
            target = t == 1 ? 4 : 3
            if (best == "") {
                printf "peers: zavrelo-map vs the fastest peer, %d thread%s, %s | - | - | - | target >= %d x: skipped, no peer\n", t, t == 1 ? "" : "s", how, target
                continue
            }
            r = peerTime(best, kind, t) / ours
            printf "peers: zavrelo-map vs the fastest peer (%s), %d thread%s, %s | %.4f s | %.4f s | %.2f x | target >= %d x: %s\n", label(best), t, t == 1 ? "" : "s", how, ours, peerTime(best, kind, t), r, target, (r >= target ? "met" : "missed")
        }
    }
    # What the summary leaves out, the closest approach and the turn, worked out as for --csv.
    n = split("1 " cores, counts, " ")
    for (c = 1; c <= n; c++) {
        t = counts[c]
        printf "peers: zavrelo-map working out every value of a cell (as --csv does) vs the summary, %d thread%s, in-process | %.4f s | %.4f s | %.2f | -\n", t, t == 1 ? "" : "s", time["zavrelo-map", "everything_" t], time["zavrelo-map", "inside_" t], time["zavrelo-map", "everything_" t] / time["zavrelo-map", "inside_" t]
    }
    if (("numba", "jit") in time)
        printf "peers: Numba compiling its loop (in the whole-process rows, not the in-process ones) | %.3f s | - | - | -\n", time["numba", "jit"]
}' "$work/times"
