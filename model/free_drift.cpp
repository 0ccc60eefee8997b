#include "free_drift.h"

#include <algorithm>
#include <cmath>

namespace zavrelo {

// Why stopping here gives exactly what running every tick gives.
//
// Take the state after tick k, a tick that was outside the sphere and did not crash. Write P for
// planet_x, pv for planet_vel, S = (sx, sy) for the probe, v = (vx, vy) for its velocity, T for
// max(sfera_influenza, raggio_planet) and R for the ticks left. If a tick measures d >= T it gives
// no kick (d >= sfera_influenza) and no crash (d >= raggio_planet), so v and mod_vel stay as they
// are: the gain is recomputed from the same numbers, bit for bit, no tick is inside, the entry and
// exit ticks stay, and the outcome (flyby or miss) stays. By induction it is enough to show that
// every tick k+j, j = 1..R, measures d >= T with finite numbers.
//
// Tick k+j computes P_j = P_{j-1} + pv and measures (P_j - Sx_{j-1}, y0 - Sy_{j-1}), then drifts
// S_j = S_{j-1} + v, each operation rounded to double. The planet moves too: the vector measured
// at tick k+j is, in exact arithmetic, q_j = r + (j-1) w with r = (P + pv - sx, y0 - sy) and the
// relative velocity w = (pv - vx, -vy). The single-precision numbers pv, vy and y0 are widened
// exactly, and outside the sphere no new single is rounded. The computed positions differ from
// the exact line by the roundings of the j additions, at most j u M, where u = 2^-53 and M bounds
// every coordinate on the way: M = |P| + |sx| + |sy| + (R+1)(|pv| + |vx| + |vy|) does, within a
// relative R u < 2^-22. The distance is then computed to within a relative 4u. So
// d_{k+j} >= |q_j| - 2^-53 (2R + 8)(M + |r|) - 4u |q_j|, the 8 covering the rounding of r itself.
//
// |q_j| has a lower bound L for every j >= 1 (t = j - 1 >= 0):
//  (a) if r.w >= 0 the distance only grows: |r + t w|^2 = |r|^2 + 2t r.w + t^2 |w|^2 >= |r|^2,
//      so L = |r|; this is the probe outside and leaving, its distance growing;
//  (b) always, for w != 0, no point of the line is nearer than L = |r x w| / |w|, which stops
//      a probe that will pass the whole sphere by.
// Below, the sign of r.w is trusted only beyond a bound 8 times its possible rounding, and L is
// taken with a relative 2^-40 and an absolute 2^-48 (R+2)(M + |r|) off, at least 4 times all the
// errors above. Underflow cannot spoil this: the dot product gets an absolute 2^-1000 more (none when w = 0,
// where it is an exact 0), the
// line distance is used only for |w| >= 2^-500, and 2^-500 more comes off L. M <= 2^500 keeps
// every square below 2^1006, so nothing overflows and the state stays finite. T <= 0 needs no
// argument: no finite d is below it.
bool FreeDrift::outsideForGood(const RunState& s, bool inside, int remainingTicks)
{
    if (inside) {
        lineChecked_ = false; // a kick starts a new line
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
    if (lineChecked_)
        return false;
    lineChecked_ = true;
    const double w = std::sqrt(wx * wx + wy * wy);
    if (!(w >= 0x1p-500))
        return false;
    return std::fabs(rx * wy - ry * wx) / w * (1.0 - 0x1p-40) - slack >= threshold;
}

} // namespace zavrelo
