#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A peer for zavrelo-map in Numba, as a competent user writes it: a plain loop a cell, compiled,
the cells shared out by prange on THREADS threads. A cell stops at its crash or once it is outside
the sphere and moving away, after which nothing it reports can change. The compilation is timed
apart (jit_s). Command line: see peer_main.py. Exits 3 with a message when Numba is missing."""
import sys

import peer_main

try:
    import numba
    import numpy as np
except ImportError:
    print("Numba is missing (Debian's python3-numba)", file=sys.stderr)
    sys.exit(3)


@numba.njit(parallel=True, fastmath=False, cache=False)
def cells(sxs, vys, ticks, px0, pv, y0, m, sphere, radius, sy0, vx0, outcome, gain):
    for i in numba.prange(sxs.size):
        px, sx, sy, vx = px0, sxs[i], sy0, vx0
        vy = vys[i]  # single, as the model holds it
        speed2 = vx * vx + np.float64(vy) * np.float64(vy)
        start = 0.0
        entered = False
        inside = False
        result = -1
        t = 1
        while t <= ticks:
            px = px + pv
            dx = px - sx
            dy = y0 - sy
            d = np.sqrt(dx * dx + dy * dy)
            inside = d < sphere
            if inside:
                d3 = d * d * d
                if d3 != 0.0:
                    vx = vx + (m * dx) / d3
                    vy = np.float32(np.float64(vy) + (m * dy) / d3)
                entered = True
            if d < radius:
                result = peer_main.CRASH
                break
            if inside:
                speed2 = vx * vx + np.float64(vy) * np.float64(vy)
            if t == 1:
                start = np.sqrt(speed2)
            sx = sx + vx
            sy = sy + np.float64(vy)
            # Outside and moving away: the straight drift only goes farther.
            if not inside and dx * (pv - vx) + dy * -np.float64(vy) >= 0.0:
                break
            t += 1
        if result < 0:
            result = peer_main.CAPTURED if inside else peer_main.FLYBY if entered else peer_main.MISS
        outcome[i] = result
        if result == peer_main.CRASH and t == 1:
            gain[i] = np.nan
        elif start == 0.0:
            gain[i] = 0.0
        else:
            gain[i] = np.sqrt(speed2) / start - 1.0


def compute(a, steps, ticks, threads):
    numba.set_num_threads(threads)
    sx, vy = peer_main.axes(np, steps)
    outcome = np.empty(sx.size, dtype=np.int8)
    gain = np.empty(sx.size)
    cells(sx, vy, ticks, a["planet_x"], a["planet_vel"], peer_main.PLANET_LINE, a["planet_massa"],
          a["sfera_influenza"], a["raggio_planet"], a["sonda_y"], a["sonda_vel_x"], outcome, gain)
    return outcome, gain


def prepare(a, threads):
    """Compiles the loop on a map of 2 x 2 cells and one tick."""
    compute(a, 2, 1, threads)


if __name__ == "__main__":
    if len(sys.argv) > 4 and sys.argv[4].isdigit() and int(sys.argv[4]) > numba.config.NUMBA_NUM_THREADS:
        print(f"numba_peer: at most {numba.config.NUMBA_NUM_THREADS} threads", file=sys.stderr)
        sys.exit(2)
    sys.exit(peer_main.main(compute, prepare))
