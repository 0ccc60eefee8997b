#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A peer for zavrelo-map in NumPy: the same tick over all cells of the start-up map at once.

Runs zavrelo-map (all threads) and this script's own map of the start-up scenario over
sonda_x=0:1000:512 x sonda_vel_y=0.2:3:512 for 2000 ticks, checks that every cell's outcome is
the same in both, and only then prints "name value" lines: the two times in seconds. Usage:
numpy_peer.py ZAVRELO_MAP. Exits 3 with a message when NumPy is missing, 1 when the outcomes differ.
"""
import subprocess
import sys
import time

try:
    import numpy as np
except ImportError:
    print("numpy_peer: NumPy is missing (Debian's python3-numpy)", file=sys.stderr)
    sys.exit(3)

STEPS = 512
TICKS = 2000
X_AXIS = f"sonda_x=0:1000:{STEPS}"
Y_AXIS = f"sonda_vel_y=0.2:3:{STEPS}"


def armed(tool):
    """The start-up scenario armed as the window arms it, as zavrelo-trace, beside zavrelo-map, prints it."""
    trace = tool.replace("zavrelo-map", "zavrelo-trace")
    out = subprocess.run([trace, "--preset", "Zavrelo 1", "--armed"], check=True, capture_output=True, text=True)
    return {k: float(v) for k, v in (line.split("=") for line in out.stdout.split())}


def numpy_map(a):
    """Outcomes of every cell, row by row (y outer), with the tick's own operations in its order."""
    columns = np.arange(STEPS, dtype=np.float64)
    xs = 0.0 + (columns * (1000.0 - 0.0)) / (STEPS - 1)
    vys = (0.2 + (columns * (3.0 - 0.2)) / (STEPS - 1)).astype(np.float32).astype(np.float64)
    sx, vy = np.meshgrid(xs, vys)
    sx, vy = sx.ravel().copy(), vy.ravel().copy()
    n = sx.size
    px = np.full(n, a["planet_x"])
    sy = np.full(n, a["sonda_y"])
    vx = np.full(n, a["sonda_vel_x"])
    pv, y0, mass = a["planet_vel"], 400.0, a["planet_massa"]
    sphere, radius = a["sfera_influenza"], a["raggio_planet"]
    running = np.ones(n, dtype=bool)
    crashed = np.zeros(n, dtype=bool)
    entered = np.zeros(n, dtype=bool)
    inside = np.zeros(n, dtype=bool)
    with np.errstate(divide="ignore", invalid="ignore"):
        for _ in range(TICKS):
            px = np.where(running, px + pv, px)
            dx = px - sx
            dy = y0 - sy
            d = np.sqrt(dx * dx + dy * dy)
            d3 = d * d * d
            kick = running & (d < sphere) & (d3 != 0.0)
            vx = np.where(kick, vx + (mass * dx) / d3, vx)
            vy = np.where(kick, (vy + (mass * dy) / d3).astype(np.float32).astype(np.float64), vy)
            now_in = running & (d < sphere)
            entered |= now_in
            crash = running & (d < radius)
            crashed |= crash
            inside = np.where(running, now_in, inside)
            running &= ~crash
            sx = np.where(running, sx + vx, sx)
            sy = np.where(running, sy + vy, sy)
    return np.where(crashed, "crash", np.where(inside, "captured", np.where(entered, "flyby", "miss")))


def main():
    if len(sys.argv) != 2:
        print("usage: numpy_peer.py ZAVRELO_MAP", file=sys.stderr)
        return 2
    tool = sys.argv[1]
    a = armed(tool)
    args = [tool, "--preset", "Zavrelo 1", "--x", X_AXIS, "--y", Y_AXIS, "--ticks", str(TICKS)]
    table = subprocess.run(args + ["--csv", "-"], check=True, capture_output=True, text=True).stdout
    # The map's time is the summary's: the whole process, computing every cell, without a table to pass on.
    times = []
    for _ in range(5):
        start = time.perf_counter()
        subprocess.run(args, check=True, capture_output=True)
        times.append(time.perf_counter() - start)
    map_s = sorted(times)[len(times) // 2]
    start = time.perf_counter()
    outcomes = numpy_map(a)
    numpy_s = time.perf_counter() - start
    theirs = [line.split(",")[2] for line in table.splitlines()[1:]]
    differ = sum(1 for o, t in zip(outcomes, theirs) if o != t)
    if len(theirs) != outcomes.size or differ:
        print(f"numpy_peer: {differ} of {len(theirs)} outcomes differ from zavrelo-map's", file=sys.stderr)
        return 1
    print(f"cells {outcomes.size}")
    print(f"map_s {map_s}")
    print(f"numpy_s {numpy_s}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
