// SPDX-License-Identifier: GPL-3.0-or-later

#include "run_record.h"

#include <algorithm>

namespace zavrelo {

// Steps its own copy of an armed state, handing each tick to the samples and to the tracker, which
// can end the run early and supplies the encounter.
RunRecord recordRun(RunState state, int ticks)
{
    RunRecord record;
    record.sfera_influenza = state.sfera_influenza;
    record.raggio_planet = state.raggio_planet;
    record.velocities.planet = state.planet_vel;
    record.velocities.beforeX = state.sonda_vel_x;
    record.velocities.beforeY = state.sonda_vel_y;
    // The clamp keeps a negative count from becoming a huge size and limits the advance
    // allocation; a longer run still grows the vector.
    record.samples.reserve(static_cast<std::size_t>(std::clamp(ticks, 0, 1 << 20)));
    EncounterTracker tracker(state);
    for (int tick = 1; tick <= ticks; ++tick) {
        const PhysicsTick physics = advancePhysics(state);
        // Recorded before the tracker is asked, so the tick that ends the run is kept too.
        record.samples.push_back(
            {tick, state.mod_vel, relativeSpeed(state), physics.d, physics.inSphere, physics.crashed});
        if (!tracker.take(tick, physics, state))
            break;
    }
    record.encounter = tracker.result();
    // A fly-by's velocity stays as its exit left it: no tick outside kicks.
    if (record.encounter.outcome == Outcome::Flyby) {
        record.velocities.afterX = state.sonda_vel_x;
        record.velocities.afterY = state.sonda_vel_y;
    }
    return record;
}

} // namespace zavrelo
