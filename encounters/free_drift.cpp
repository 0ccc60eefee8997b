// SPDX-License-Identifier: GPL-3.0-or-later

#include "free_drift.h"

#include <algorithm>
#include <cmath>

namespace zavrelo {

// Why stopping here gives exactly what running every tick gives.
//
// Take the state after tick k, a tick that was outside the sphere and did not crash. Write P for
// planet_x, pv for planet_vel, S = (sx, sy) for the probe, v = (vx, vy) for its velocity, T for
// max(sfera_influenza, raggio_planet) and R for the ticks left; u = 2^-53. A tick that measures
// d >= T gives no kick (d >= sfera_influenza) and no crash (d >= raggio_planet), so v stays and
// mod_vel is recomputed from the same numbers, bit for bit: the gain stays, no tick is inside, the
// entry and exit ticks stay, and so does the outcome (fly-by or miss). By induction it is enough
// that every tick k+j, j = 1..R, measures d >= T with finite numbers.
//
// The measured vector. Tick k+j computes P_j = P_{j-1} + pv, measures (P_j - Sx_{j-1},
// y0 - Sy_{j-1}), then drifts S_j = S_{j-1} + v, each sum rounded to double (pv, vy and y0 are
// singles, widened exactly; outside the sphere no new single is rounded). The planet moves as
// well as the probe: in exact arithmetic the vector is q_j = r + (j-1) w, with r = (P + pv - sx,
// y0 - sy) and the relative velocity w = (pv - vx, -vy). Each rounded sum is off by at most
// u |sum|, and M = |P| + |sx| + |sy| + (R+1)(|pv| + |vx| + |vy|) bounds every coordinate on the
// way (within a relative R u < 2^-22), so the computed vector lies within 2.3 R u M of q_j, and
// its length is computed to a relative 4u: d_{k+j} >= |q_j| (1 - 4u) - 2.3 R u M.
//
// A bound L <= |q_j| for all j >= 1, that is for t = j - 1 >= 0 on the line r + t w:
//  (a) if r.w >= 0 the distance only grows, |r + t w|^2 = |r|^2 + 2t r.w + t^2 |w|^2 >= |r|^2:
//      L = |r|. This is the probe outside and leaving, its distance growing;
//  (b) for w != 0 no point of the line is nearer than L = |r x w| / |w|, which stops a probe
//      that passes the whole sphere by at its first tick.
// The test below computes r, w and L in double from the state, which adds at most 8u (M + |r|)
// and a relative 4u. It trusts the sign of r.w only above 2^-46 (M + |r|) |w|, over 30 times the
// rounding of the dot product, and asks L (1 - 2^-40) - 2^-48 (R+2)(M + |r|) >= T, at least 4
// times every error above. Underflow cannot spoil this: the dot product's bound gets 2^-1000 more
// (none for w = 0, an exact 0), (b) is used only for |w| >= 2^-500, and L loses 2^-500 more.
// M <= 2^500 keeps every square below 2^1006: nothing overflows and the state stays finite.
// T <= 0 needs no argument, no finite d lies below it.
bool FreeDrift::outsideForGood(const RunState& s, bool inside, int remainingTicks)
{
    if (inside) {
        m_lineChecked = false; // a kick starts a new line
        return false;
    }
    const double ticks = remainingTicks;
    const double rx = (s.planet_x + s.planet_vel) - s.sonda_x;
    const double ry = s.y0 - s.sonda_y;
    const double wx = s.planet_vel - s.sonda_vel_x;
    const double wy = -double(s.sonda_vel_y);
    const double m = std::fabs(s.planet_x) + std::fabs(s.sonda_x) + std::fabs(s.sonda_y)
        + (ticks + 1.0) * (std::fabs(s.planet_vel) + std::fabs(s.sonda_vel_x) + std::fabs(s.sonda_vel_y));
    if (!(m <= 0x1p500))
        return false;
    const double rSize = std::fabs(rx) + std::fabs(ry); // >= |r|
    const double slack = 0x1p-48 * (ticks + 2.0) * (m + rSize) + 0x1p-500;
    const double threshold = std::max<double>(s.sfera_influenza, s.raggio_planet);

    const double dot = rx * wx + ry * wy;
    const double underflow = wx == 0.0 && wy == 0.0 ? 0.0 : 0x1p-1000; // no error in exact zeros
    if (dot >= 0x1p-46 * (m + rSize) * (std::fabs(wx) + std::fabs(wy)) + underflow)
        return std::sqrt(rx * rx + ry * ry) * (1.0 - 0x1p-40) - slack >= threshold;

    // The line's closest approach is the same at every tick of the line: look once.
    if (m_lineChecked)
        return false;
    m_lineChecked = true;
    const double w = std::sqrt(wx * wx + wy * wy);
    if (!(w >= 0x1p-500))
        return false;
    return std::fabs(rx * wy - ry * wx) / w * (1.0 - 0x1p-40) - slack >= threshold;
}

} // namespace zavrelo
