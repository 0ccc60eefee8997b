#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Section of scripts/bench: the map engine near its limit. Cell-ticks per core, lanes against one
# cell at a time and AVX-512 lanes against AVX2 ones; the AVX2 lanes against the AVX2 throughput
# floor of a tick's bit-exact arithmetic; one cell's engine tick against that arithmetic alone;
# zavrelo-map's scaling over the cores, in the process and as a whole process, its --csv
# against its summary, and its peak memory for a summary and for --png. Its peers are
# bench/run-peers.sh's.
set -eu
build=$1
map="$build/tools/zavrelo-map"
for binary in "$build/bench/bench_lanes" "$build/bench/bench_map_threads" "$build/bench/bench_peak_memory" "$map"; do
    if [ ! -x "$binary" ]; then
        echo "run-lanes: $binary was not built" >&2
        exit 1
    fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cores=$(nproc)

# Median wall time in seconds of three runs of a command. Each run's table is a new file: removing
# the last run's, which replacing it would do, is no part of writing one.
median_time() {
    for _ in 1 2 3; do
        rm -f "$work/map.csv"
        start=$(date +%s.%N)
        "$@" >/dev/null
        end=$(date +%s.%N)
        echo "$start $end"
    done | awk '{ print $2 - $1 }' | sort -g | sed -n 2p
}

"$build/bench/bench_lanes" >"$work/lanes"
one=$(median_time "$map" --preset "Zavrelo 1" --x sonda_x=0:1000:1024 --y sonda_vel_y=0.2:3:1024 --threads 1)
all=$(median_time "$map" --preset "Zavrelo 1" --x sonda_x=0:1000:1024 --y sonda_vel_y=0.2:3:1024 --threads "$cores")
summary=$(median_time "$map" --preset "Zavrelo 1" --x sonda_x=0:1000:2048 --y sonda_vel_y=0.2:3:2048)
table=$(median_time "$map" --preset "Zavrelo 1" --x sonda_x=0:1000:2048 --y sonda_vel_y=0.2:3:2048 --csv "$work/map.csv")
# The disk's own floor for that table: as many bytes written and made durable, as the program
# makes them before the new file replaces an old one, with nothing to compute.
mebibytes=$(( ($(stat -c %s "$work/map.csv") + 1048575) / 1048576 ))
rm -f "$work/map.csv"
disk=$(median_time dd if=/dev/zero of="$work/map.csv" bs=1M count="$mebibytes" conv=fdatasync status=none)
rm -f "$work/map.csv"

"$build/bench/bench_map_threads" 1024 2000 1 "$cores" >"$work/inside"
"$build/bench/bench_peak_memory" "$map" --preset "Zavrelo 1" --x sonda_x=0:1000:4096 --y sonda_vel_y=0.2:3:4096 >>"$work/inside"
# The same maps drawn: the picture keeps of each cell only what it draws.
for steps in 1024 4096; do
    "$build/bench/bench_peak_memory" "$map" --preset "Zavrelo 1" --x sonda_x=0:1000:$steps --y sonda_vel_y=0.2:3:$steps \
        --png "$work/map.png" >"$work/drawn"
    sed -n "s/^maxrss_kb /png_${steps}_maxrss_kb /p" "$work/drawn" >>"$work/inside"
done
rm -f "$work/map.png" "$work/drawn"

awk -v one="$one" -v all="$all" -v cores="$cores" -v summary="$summary" -v table="$table" -v disk="$disk" -v mib="$mebibytes" '
{ v[$1] = $2 }
# The target column, with whether this run met it.
function atLeast(ratio, target, unit) { return sprintf("target >= %s%s: %s", target, unit, ratio >= target ? "met" : "missed") }
function atMost(ratio, target, unit) { return sprintf("target <= %s%s: %s", target, unit, ratio <= target ? "met" : "missed") }
END {
    r = v["startup_lanes_ns"] / v["startup_lanes_noturn_ns"]
    printf "map time, lanes, 1 thread, with the turn counted vs without: start-up 512x512 | %.2f ns | %.2f ns | %.3f | %s\n", v["startup_lanes_ns"], v["startup_lanes_noturn_ns"], r, atMost(r, 1.05, "")
    r = v["loops_lanes_ns"] / v["loops_lanes_noturn_ns"]
    printf "  the same, Zavrelo 3 201x201 (loops round the planet) | %.2f ns | %.2f ns | %.3f | %s\n", v["loops_lanes_ns"], v["loops_lanes_noturn_ns"], r, atMost(r, 1.05, "")
    r = v["orbita_lanes_ns"] / v["orbita_lanes_noturn_ns"]
    printf "  the same, Orbita (inside every tick) | %.2f ns | %.2f ns | %.3f | %s\n", v["orbita_lanes_ns"], v["orbita_lanes_noturn_ns"], r, atMost(r, 1.05, "")
    r = v["startup_scalar_ns"] / v["startup_lanes_ns"]
    printf "map cell-ticks/s per core, lanes vs scalar engine (start-up 512x512, 2000 ticks, 1 thread) | %.1f ns | %.1f ns | %.2f x | %s\n", v["startup_lanes_ns"], v["startup_scalar_ns"], r, atLeast(r, 3.5, " x")
    if ("startup_avx512_ns" in v) {
        r = v["startup_avx2_ns"] / v["startup_avx512_ns"]
        printf "AVX-512 lanes vs AVX2 lanes per cell-tick (start-up 512x512, 2000 ticks, 1 thread) | %.2f ns | %.2f ns | %.2f x | %s\n", v["startup_avx512_ns"], v["startup_avx2_ns"], r, atLeast(r, 1.3, " x")
        r = v["orbita_avx2_ns"] / v["orbita_avx512_ns"]
        printf "  the same, Orbita (inside every tick) | %.2f ns | %.2f ns | %.2f x | -\n", v["orbita_avx512_ns"], v["orbita_avx2_ns"], r
    } else
        printf "AVX-512 lanes vs AVX2 lanes per cell-tick | - | - | - | target >= 1.3 x: skipped, no AVX-512\n"
    if ("avx2_floor_ns" in v) {
        r = v["startup_avx2_ns"] / v["avx2_floor_ns"]
        printf "AVX2 lanes ns per cell-tick (start-up 512x512) vs AVX2 throughput floor of the bit-exact chain | %.2f ns | %.2f ns | %.2f | %s\n", v["startup_avx2_ns"], v["avx2_floor_ns"], r, atMost(r, 3, "")
        r = v["orbita_avx2_ns"] / v["avx2_floor_ns"]
        printf "AVX2 lanes ns per cell-tick, Orbita (inside every tick) vs the same floor | %.2f ns | %.2f ns | %.2f | %s\n", v["orbita_avx2_ns"], v["avx2_floor_ns"], r, atMost(r, 3, "")
    } else
        printf "lanes ns per cell-tick vs AVX2 throughput floor of the bit-exact chain | - | - | - | target <= 3: skipped, no AVX2\n"
    r = v["orbita_scalar_ns"] / v["chain_ns"]
    printf "scalar engine tick, Orbita, vs the bit-exact chain alone (root, 2 divisions, single vel. Y; 1 cell) | %.1f ns | %.1f ns | %.2f | %s\n", v["orbita_scalar_ns"], v["chain_ns"], r, atMost(r, 1.15, "")
    r = v["orbita_lanes_ns"] / v["chain_ns"]
    printf "lanes per cell-tick, Orbita, vs the bit-exact chain alone, 1 thread | %.1f ns | %.1f ns | %.2f | %s\n", v["orbita_lanes_ns"], v["chain_ns"], r, atMost(r, 1.15, "")
    r = v["in_process_1_s"] / (v["in_process_" cores "_s"] * cores)
    printf "zavrelo-map 1024x1024 start-up, %d threads vs 1 thread / %d (in the process) | %.4f s | %.4f s | %.3f | %s\n", cores, cores, v["in_process_" cores "_s"], v["in_process_1_s"] / cores, r, atLeast(r, 0.85, "")
    r = one / (all * cores)
    printf "zavrelo-map 1024x1024 start-up, summary, %d threads vs 1 thread / %d (whole process) | %.4f s | %.4f s | %.3f | %s\n", cores, cores, all, one / cores, r, atLeast(r, 0.8, "")
    cellsMb = 4096 * 4096 * v["cell_bytes"] / 1048576
    printf "zavrelo-map 4096x4096 summary, peak resident memory vs the map'\''s cells held (%d B each) | %.0f MB | %.0f MB | %.3f | %s\n", v["cell_bytes"], v["maxrss_kb"] / 1024, cellsMb, v["maxrss_kb"] / 1024 / cellsMb, atMost(v["maxrss_kb"] / 1024, 100, " MB")
    for (steps = 1024; steps <= 4096; steps *= 4) {
        cellsMb = steps * steps * v["cell_bytes"] / 1048576
        pngMb = v["png_" steps "_maxrss_kb"] / 1024
        printf "zavrelo-map %dx%d --png, peak resident memory vs the map'\''s cells held (%d B each) | %.0f MB | %.0f MB | %.3f | no target; its drawn cells alone (%d B each) %.0f MB\n", steps, steps, v["cell_bytes"], pngMb, cellsMb, pngMb / cellsMb, v["drawn_cell_bytes"], steps * steps * v["drawn_cell_bytes"] / 1048576
    }
    r = table / summary
    printf "zavrelo-map 2048x2048 --csv FILE vs summary only | %.3f s | %.3f s | %.2f | %s\n", table, summary, r, atMost(r, 1.25, "")
    r = table / disk
    printf "  the same --csv FILE vs the disk writing and syncing its %d MiB alone (dd conv=fdatasync) | %.3f s | %.3f s | %.2f | the floor under the line above: %.2f x summary\n", mib, table, disk, r, disk / summary
}' "$work/lanes" "$work/inside"
