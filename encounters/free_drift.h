// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// FreeDrift: when a run's remaining ticks can no longer change what an encounter reports.

#include "run_state.h"

namespace zavrelo {

// Tells when a run's remaining ticks can no longer change anything an encounter reports: the probe
// stays outside the sphere of influence and the planet, drifting in a straight line, with finite
// numbers. Feed it every tick of one run, in order.
class FreeDrift {
public:
    // `after` is the state the tick left, `inside` whether that tick was inside the sphere,
    // `remainingTicks` how many ticks the run still has. True only when it is proved that none of
    // them is inside the sphere or closer than the planet's radius and all stay finite.
    bool outsideForGood(const RunState& after, bool inside, int remainingTicks);

private:
    bool m_lineChecked = false; // the current straight line has had its closest approach checked
};

} // namespace zavrelo
