// SPDX-License-Identifier: GPL-3.0-or-later

// When a run's remaining ticks can be left out, and the nearest approach those ticks would measure.
#pragma once

// FreeDrift: when a run's remaining ticks can no longer change what an encounter reports.

#include "encounter.h"
#include "run_state.h"

#include <algorithm>
#include <cmath>

namespace zavrelo {

// Tells when a run's remaining ticks can no longer change anything an encounter reports but its
// closest approach: the probe stays outside the sphere of influence and the planet, drifting in a
// straight line, with finite numbers. Feed it every tick of one run, in order.
class FreeDrift {
public:
    // `after` is the state the tick left, `inside` whether that tick was inside the sphere,
    // `remainingTicks` how many ticks the run still has. True only when it is proved that none of
    // them is inside the sphere or closer than the planet's radius and all stay finite.
    bool outsideForGood(const RunState& after, bool inside, int remainingTicks);

private:
    bool m_lineChecked = false; // the current straight line has had its closest approach checked
};

// The nearest distance of the remaining ticks, when it is below the nearest so far.
struct DriftApproach {
    double d = 0.0;
    int tick = 0; // counted from the state given; 0: none of the ticks is nearer
};

// When driftApproach looks whether the ticks left can still come nearer: first, firstApproachCheck
// ticks after the state outsideForGood has said true of (the planet's place, velocity and height,
// the probe's place and velocity), just past its line's nearest point, where the distance has
// started to grow; then, `drifted` ticks into the drift, approachCheckStep ticks on. Any other
// ticks would give the same result; these keep the checks few.
inline constexpr int maxApproachCheckTicks = 1024;
inline int firstApproachCheck(double px, double pv, double y0, double sx, double sy, double vx, double vy)
{
    // The ticks to the nearest point of the exact line r + t w (NaN for w = 0).
    const double rx = (px + pv) - sx, ry = y0 - sy, wx = pv - vx, wy = -vy;
    const double toNearest = 1.0 - (rx * wx + ry * wy) / (wx * wx + wy * wy);
    const double first = std::clamp(std::ceil(toNearest) + 2.0, 1.0, double(maxApproachCheckTicks));
    return std::isnan(first) ? maxApproachCheckTicks : int(first);
}
inline int approachCheckStep(int drifted) { return std::clamp(drifted / 4, 8, maxApproachCheckTicks); }

// For a state of which outsideForGood has said true: the distance the remaining ticks would measure
// that lies below `closest`, the smallest, at the first tick that measures it, bit for bit as
// running those ticks measures it. A set cancel flag ends it within about a thousand ticks, with an
// incomplete answer.
DriftApproach driftApproach(const RunState& after, int remainingTicks, double closest, const CancelFlag* cancel);

} // namespace zavrelo
