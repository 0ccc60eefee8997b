// SPDX-License-Identifier: GPL-3.0-or-later

#include "run_record.h"

#include <algorithm>

namespace zavrelo {

// Steps its own copy of the state tick by tick, storing a sample and handing the same tick to an
// EncounterTracker, whose result becomes the record's encounter.
RunRecord recordRun(RunState state, int ticks)
{
    RunRecord record;
    record.sfera_influenza = state.sfera_influenza;
    record.raggio_planet = state.raggio_planet;
    record.samples.reserve(static_cast<std::size_t>(std::clamp(ticks, 0, 1 << 20)));
    EncounterTracker tracker(state);
    for (int tick = 1; tick <= ticks; ++tick) {
        const PhysicsTick physics = advancePhysics(state);
        record.samples.push_back(
            {tick, state.mod_vel, relativeSpeed(state), physics.d, physics.inSphere, physics.crashed});
        // Asked after the sample is stored, so the tick that ends the run is in the samples too.
        if (!tracker.take(tick, physics, state))
            break;
    }
    record.encounter = tracker.result();
    return record;
}

} // namespace zavrelo
