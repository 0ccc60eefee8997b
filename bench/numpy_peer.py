#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A peer for zavrelo-map in NumPy, as a competent NumPy user writes it: the tick over the cells
still running, in place; a cell leaves the arrays at its crash or once it is outside the sphere
and moving away, after which nothing it reports can change. NumPy runs on one thread, whatever
THREADS says. Command line: see peer_main.py. Exits 3 with a message when NumPy is missing."""
import sys

import peer_main

try:
    import numpy as np
except ImportError:
    print("NumPy is missing (Debian's python3-numpy)", file=sys.stderr)
    sys.exit(3)


def compute(a, steps, ticks, _threads):
    pv, y0, m = a["planet_vel"], peer_main.PLANET_LINE, a["planet_massa"]
    sphere, radius = a["sfera_influenza"], a["raggio_planet"]
    sx, vy = peer_main.axes(np, steps)  # vy in single, as the model holds it
    n = sx.size
    cell = np.arange(n)
    sy = np.full(n, a["sonda_y"])
    vx = np.full(n, a["sonda_vel_x"])
    speed2 = vx * vx + vy.astype(np.float64) ** 2
    start = np.zeros(n)
    entered = np.zeros(n, dtype=bool)
    inside = np.zeros(n, dtype=bool)
    outcome = np.empty(n, dtype=np.int8)
    gain = np.full(n, np.nan)
    px = a["planet_x"]  # the same for every cell of this map
    dx, dy, d = np.empty(n), np.empty(n), np.empty(n)

    def finish(done, result):
        outcome[cell[done]] = result
        s = start[done]
        with np.errstate(divide="ignore", invalid="ignore"):
            gain[cell[done]] = np.where(s == 0.0, 0.0, np.sqrt(speed2[done]) / s - 1.0)

    for t in range(1, ticks + 1):
        if cell.size == 0:
            break
        px = px + pv
        np.subtract(px, sx, out=dx)
        np.subtract(y0, sy, out=dy)
        np.multiply(dx, dx, out=d)
        d += dy * dy
        np.sqrt(d, out=d)
        np.less(d, sphere, out=inside)
        k = np.flatnonzero(inside)
        if k.size:
            dk = d[k]
            d3 = dk * dk * dk
            k, d3 = k[d3 != 0.0], d3[d3 != 0.0]
            vx[k] += (m * dx[k]) / d3
            vy[k] = vy[k] + (m * dy[k]) / d3  # computed in double, stored rounded to single
            entered |= inside
        crash = d < radius
        if crash.any():
            finish(crash, peer_main.CRASH)
            if t == 1:
                gain[cell[crash]] = np.nan
        if k.size:
            v = vy[k].astype(np.float64)
            speed2[k] = vx[k] * vx[k] + v * v
        if t == 1:
            np.sqrt(speed2, out=start)
        sx += vx
        sy += vy
        # Outside and moving away: the straight drift only goes farther.
        leaving = ~inside & (dx * (pv - vx) + dy * -vy.astype(np.float64) >= 0.0) & ~crash
        if leaving.any():
            finish(leaving & entered, peer_main.FLYBY)
            finish(leaving & ~entered, peer_main.MISS)
        done = crash | leaving
        if done.any():
            keep = ~done
            cell, sx, sy, vx, vy, speed2, start, entered, inside = (
                x[keep] for x in (cell, sx, sy, vx, vy, speed2, start, entered, inside))
            dx, dy, d = dx[: cell.size], dy[: cell.size], d[: cell.size]
    finish(inside, peer_main.CAPTURED)
    finish(~inside & entered, peer_main.FLYBY)
    finish(~inside & ~entered, peer_main.MISS)
    return outcome, gain


if __name__ == "__main__":
    sys.exit(peer_main.main(compute))
