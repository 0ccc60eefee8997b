# SPDX-License-Identifier: GPL-3.0-or-later
"""What the Python peers of zavrelo-map share: their command line, the armed scenario, the map's
axes and what they print, as bench_c_peer does.

A peer is run as PEER ARMED STEPS TICKS THREADS MODE, where ARMED holds `zavrelo-trace --armed`'s
lines and the map is sonda_x=0:1000:STEPS x sonda_vel_y=0.2:3:STEPS. MODE is
  cells     every cell's "outcome gain" (row by row, the gain "none" where there is none),
  once      the cells of each outcome (the whole process is timed from outside),
  time N    "seconds S": the median of N computations after one more, in this process.
"""
import sys
import time

OUTCOMES = ("crash", "captured", "flyby", "miss")
CRASH, CAPTURED, FLYBY, MISS = range(len(OUTCOMES))
PLANET_LINE = 400.0  # y0: half the world's 800 units
USAGE = "usage: PEER ARMED STEPS TICKS THREADS cells|once|time N"


def read_armed(path):
    with open(path, encoding="ascii") as f:
        return {k: float(v) for k, v in (line.strip().split("=") for line in f if "=" in line)}


def axes(np, steps):
    """The cells' sonda_x and sonda_vel_y, row by row, as zavrelo-map's axes make them."""
    i = np.arange(steps, dtype=np.float64)
    xs = 0.0 + (i * (1000.0 - 0.0)) / (steps - 1)
    vys = (0.2 + (i * (3.0 - 0.2)) / (steps - 1)).astype(np.float32)
    sx, vy = np.meshgrid(xs, vys)
    return sx.ravel().copy(), vy.ravel().copy()


def main(compute, prepare=None):
    """Runs `compute(armed, steps, ticks, threads)`, which returns the outcomes and gains (NaN for
    none) of every cell, as the command line asks. `prepare(armed, threads)`, when given, runs
    first; its seconds are printed as "jit_s" in the time mode."""
    try:
        armed = read_armed(sys.argv[1])
        steps, ticks, threads = (int(v) for v in sys.argv[2:5])
        mode = sys.argv[5]
    except (IndexError, ValueError, OSError) as error:
        print(f"{USAGE} ({error})", file=sys.stderr)
        return 2
    started = time.perf_counter()
    if prepare:
        prepare(armed, threads)
    prepared = time.perf_counter() - started
    if mode == "cells":
        outcome, gain = compute(armed, steps, ticks, threads)
        lines = (f"{OUTCOMES[o]} {'none' if g != g else repr(float(g))}" for o, g in zip(outcome.tolist(), gain.tolist()))
        sys.stdout.write("\n".join(lines) + "\n")
    elif mode == "once":
        outcome, _ = compute(armed, steps, ticks, threads)
        for o, name in enumerate(OUTCOMES):
            print(f"{name}: {int((outcome == o).sum())}")
    elif mode == "time" and len(sys.argv) == 7 and int(sys.argv[6]) >= 1:
        compute(armed, steps, ticks, threads)  # warms the caches and starts the threads
        seconds = []
        for _ in range(int(sys.argv[6])):
            start = time.perf_counter()
            compute(armed, steps, ticks, threads)
            seconds.append(time.perf_counter() - start)
        print(f"seconds {sorted(seconds)[len(seconds) // 2]}")
        if prepare:
            print(f"jit_s {prepared}")
    else:
        print(USAGE, file=sys.stderr)
        return 2
    return 0
