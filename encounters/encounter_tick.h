// SPDX-License-Identifier: GPL-3.0-or-later
// The map engine's tick: the window's physics without what no encounter reports.

#pragma once

#include "physics.h"
#include "run_state.h"

#include <cmath>

namespace zavrelo {

// What a tick measured that an encounter reports: the kick's distance, sphere and crash, and whether
// the numbers stay in range.
struct EncounterTick : Kick {
    bool stateFinite = true; // false: the numbers have run out of range and the run must end
};

// One tick of advancePhysics, every operation the same on the same operands, leaving out the
// markers' and the dot's single-precision places, the dot's colour, and the speed's root and gain
// of every tick: `speed2` holds speedSquared of the latest tick past the crash test instead, kept
// where the velocity changes, so that the root is taken where it is reported (the first tick's
// speed here, the gain at the end of a run).
// Inlined: a run spends its time here.
[[gnu::always_inline]] inline EncounterTick advanceEncounter(RunState& s, double& speed2)
{
    EncounterTick out{moveAndKick(s)};
    if (out.crashed)
        return out;
    if (out.inSphere)
        speed2 = speedSquared(s);
    if (s.flagPrimoStep) {
        s.mod_vel_iniz = std::sqrt(speed2);
        s.flagPrimoStep = false;
    }
    s.sonda_x = s.sonda_x + s.sonda_vel_x;
    s.sonda_y = s.sonda_y + s.sonda_vel_y;
    // The square is finite just where both velocities and the speed are.
    out.stateFinite = std::isfinite(s.planet_x) && std::isfinite(s.sonda_x) && std::isfinite(s.sonda_y)
        && std::isfinite(speed2) && std::isfinite(out.d);
    return out;
}

// The gain advancePhysics reports for a state whose speed's square is `speed2`.
inline double speedGainOf(const RunState& s, double speed2)
{
    return speedGain(std::sqrt(speed2), s.mod_vel_iniz);
}

} // namespace zavrelo
