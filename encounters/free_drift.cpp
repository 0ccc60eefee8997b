// SPDX-License-Identifier: GPL-3.0-or-later

#include "free_drift.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
//
// The values tracked up to the stop. The plot test covers the ticks from the first inside or
// crashing to the exit; the turn, the velocities after the exit. Once stopped no tick is inside,
// so the exit is the last one: both use only ticks already run, and so does the entry speed.
//
// The closest approach. The same bound, with the smallest distance measured so far, C, in place of
// T, proves that no tick left measures less than C: then C and its first tick stand. Until it
// does, driftApproach runs the ticks left as the physics runs them, for they all drift (above):
// the same sums in the same order give the same P_j, S_j and d_j, bit for bit; only the positions
// are needed. Each d_j = sqrt(s_j) with s_j = dx^2 + dy^2, and a correctly rounded sqrt never
// decreases as s grows, so the least d is sqrt of the least s, and the first tick that measures it
// has a smaller s than every tick before it. Along these new least s a drop below
// s (1 - 2^-40), its own product rounded, lowers the root by more than its rounding (2^-42 against
// 2^-53; s >= 2^-900 keeps the product normal); a smaller drop is told by computing both roots.
// So the first tick of the least root is known with one root at the end and a few near it. A
// distance equal to C, at a later tick, changes nothing.
namespace {

// The straight line the probe drifts on relative to the planet from the state after an outside
// tick, with every rounding of the ticks to come and of this computation taken off.
class DriftLine {
public:
    DriftLine(const RunState& s, int remainingTicks)
        : m_rx((s.planet_x + s.planet_vel) - s.sonda_x)
        , m_ry(s.y0 - s.sonda_y)
        , m_wx(s.planet_vel - s.sonda_vel_x)
        , m_wy(-double(s.sonda_vel_y))
    {
        const double ticks = remainingTicks;
        const double m = std::fabs(s.planet_x) + std::fabs(s.sonda_x) + std::fabs(s.sonda_y)
            + (ticks + 1.0) * (std::fabs(s.planet_vel) + std::fabs(s.sonda_vel_x) + std::fabs(s.sonda_vel_y));
        m_bounded = m <= 0x1p500;
        const double rSize = std::fabs(m_rx) + std::fabs(m_ry); // >= |r|
        m_slack = 0x1p-48 * (ticks + 2.0) * (m + rSize) + 0x1p-500;
        const double underflow = m_wx == 0.0 && m_wy == 0.0 ? 0.0 : 0x1p-1000; // no error in exact zeros
        m_leaving = m_rx * m_wx + m_ry * m_wy >= 0x1p-46 * (m + rSize) * (std::fabs(m_wx) + std::fabs(m_wy)) + underflow;
    }

    // False: nothing is proved from this state (the numbers are too large).
    bool bounded() const { return m_bounded; }
    // The distance surely grows from here on: case (a).
    bool leaving() const { return m_leaving; }
    // No remaining tick measures less than this: (a) for a leaving probe, (b) otherwise.
    double lowerBound() const { return m_leaving ? leavingBound() : passingBound(); }
    double leavingBound() const { return std::sqrt(m_rx * m_rx + m_ry * m_ry) * (1.0 - 0x1p-40) - m_slack; }
    double passingBound() const
    {
        const double w = std::sqrt(m_wx * m_wx + m_wy * m_wy);
        if (!(w >= 0x1p-500))
            return -std::numeric_limits<double>::infinity();
        return std::fabs(m_rx * m_wy - m_ry * m_wx) / w * (1.0 - 0x1p-40) - m_slack;
    }

private:
    double m_rx, m_ry, m_wx, m_wy;
    double m_slack = 0.0;
    bool m_bounded = false;
    bool m_leaving = false;
};

bool nothingNearer(const RunState& s, int remainingTicks, double closest)
{
    const DriftLine line(s, remainingTicks);
    return line.bounded() && line.lowerBound() >= closest;
}

} // namespace

bool FreeDrift::outsideForGood(const RunState& s, bool inside, int remainingTicks)
{
    if (inside) {
        m_lineChecked = false; // a kick starts a new line
        return false;
    }
    const DriftLine line(s, remainingTicks);
    if (!line.bounded())
        return false;
    const double threshold = std::max<double>(s.sfera_influenza, s.raggio_planet);
    if (line.leaving())
        return line.leavingBound() >= threshold;

    // The line's closest approach is the same at every tick of the line: look once.
    if (m_lineChecked)
        return false;
    m_lineChecked = true;
    return line.passingBound() >= threshold;
}

DriftApproach driftApproach(const RunState& after, int remainingTicks, double closest, const CancelFlag* cancel)
{
    if (remainingTicks <= 0 || nothingNearer(after, remainingTicks, closest))
        return {closest, 0};
    RunState s = after;
    const double pv = s.planet_vel, vx = s.sonda_vel_x, vy = s.sonda_vel_y, y0 = s.y0;
    int check = firstApproachCheck(s.planet_x, pv, y0, s.sonda_x, s.sonda_y, vx, vy);
    double leastSquare = std::numeric_limits<double>::infinity();
    int leastTick = 0; // the first tick whose root equals the least root so far
    for (int j = 1; j <= remainingTicks; ++j) {
        s.planet_x = s.planet_x + pv;
        const double dx = s.planet_x - s.sonda_x;
        const double dy = y0 - s.sonda_y;
        const double square = dx * dx + dy * dy;
        if (square < leastSquare) {
            const bool clearDrop = square < leastSquare * (1.0 - 0x1p-40) && leastSquare >= 0x1p-900;
            if (clearDrop || std::sqrt(square) < std::sqrt(leastSquare))
                leastTick = j;
            leastSquare = square;
        }
        s.sonda_x = s.sonda_x + vx;
        s.sonda_y = s.sonda_y + vy;
        if (j == check) {
            if (nothingNearer(s, remainingTicks - j, std::min(closest, std::sqrt(leastSquare))) || cancelRequested(cancel))
                break;
            check = j + approachCheckStep(j);
        }
    }
    const double least = std::sqrt(leastSquare);
    if (leastTick != 0 && least < closest)
        return {least, leastTick};
    return {closest, 0};
}

} // namespace zavrelo
