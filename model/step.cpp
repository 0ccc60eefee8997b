// SPDX-License-Identifier: GPL-3.0-or-later

#include "step.h"

namespace zavrelo {

// Runs one physics tick and formats its distance, speed and gain as texts. The speed is read from
// the state after the tick, so readoutsOf must follow advancePhysics on the same RunState.
std::array<Readout, 3> readoutsOf(const PhysicsTick& tick, const RunState& s)
{
    return {{{tick.d, ReadoutPattern::Integer}, {s.mod_vel, ReadoutPattern::TwoDecimals},
             {tick.speedGain, ReadoutPattern::Percent}}};
}

TickOutcome stepAnimation(RunState& s, std::string_view decimalSeparator)
{
    TickOutcome out{advancePhysics(s), {}, {}, {}};
    if (out.crashed)
        return out;
    const std::array<Readout, 3> readouts = readoutsOf(out, s);
    // Must match the order of readoutsOf, since values and targets are paired by index.
    std::string* const texts[] = {&out.dist, &out.speed, &out.gain};
    for (std::size_t i = 0; i < readouts.size(); ++i)
        *texts[i] = formatReadout(readouts[i].value, readouts[i].pattern, decimalSeparator);
    return out;
}

} // namespace zavrelo
