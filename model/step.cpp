#include "step.h"

#include "number_text.h"

namespace zavrelo {

TickOutcome stepAnimation(RunState& s, std::string_view decimalSeparator)
{
    TickOutcome out{advancePhysics(s), {}, {}, {}};
    if (out.crashed)
        return out;
    out.dist = formatReadout(out.d, ReadoutPattern::Integer, decimalSeparator);
    out.speed = formatReadout(s.mod_vel, ReadoutPattern::TwoDecimals, decimalSeparator);
    out.gain = formatReadout(out.speedGain, ReadoutPattern::Percent, decimalSeparator);
    return out;
}

} // namespace zavrelo
