#pragma once

#include "physics.h"

#include <string>
#include <string_view>

namespace zavrelo {

// What one tick asks of the window, in the order it must be applied: the physics of the tick and
// the three readout texts built from it.
struct TickOutcome : PhysicsTick {
    std::string dist; // readouts, empty after a crash
    std::string speed;
    std::string gain;
};

// The dot radius in world units, measured along x.
inline constexpr float dotRadius = 3.0f;

// One tick of the animation: advancePhysics, then the readouts of distance, speed and gain.
TickOutcome stepAnimation(RunState& state, std::string_view decimalSeparator);

} // namespace zavrelo
