// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One tick of a run with its readout texts, in the order the window applies them.

#include "number_text.h"
#include "physics.h"

#include <array>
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

// A readout of the monitor panel: the number it shows and the pattern it shows it in.
struct Readout {
    double value;
    ReadoutPattern pattern;
};

// The distance, speed and gain readouts of a tick that passed the crash test, from its physics and
// the state it left.
std::array<Readout, 3> readoutsOf(const PhysicsTick& tick, const RunState& state);

// The dot radius in world units, measured along x.
inline constexpr float dotRadius = 3.0f;

// One tick of the animation: advancePhysics, then the readouts of distance, speed and gain.
TickOutcome stepAnimation(RunState& state, std::string_view decimalSeparator);

} // namespace zavrelo
