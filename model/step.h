#pragma once

#include "palette.h"
#include "run_state.h"

#include <string>
#include <string_view>

namespace zavrelo {

// What one tick asks of the window, in the order it must be applied.
struct TickOutcome {
    MarkerPlace planet;     // the planet marker, one tick behind the planet
    bool inSphere = false;  // the in-sphere notice shows
    bool crashed = false;   // the probe hit the planet: nothing below applies
    std::string dist;       // readouts
    std::string speed;
    std::string gain;
    PaletteColour dotColour = PaletteColour::BrightWhite;
    float dotX = 0.0f;      // centre of the trail dot, after the probe's drift
    float dotY = 0.0f;
    double d = 0.0;         // probe to planet distance, before the drift
    bool stateFinite = true; // false: the numbers have run out of range and the run must end
};

// The dot radius in world units, measured along x.
inline constexpr float dotRadius = 3.0f;

// One tick of a run: the planet advances by planet_vel; inside the sphere of influence the probe's
// velocity gets a kick of planet_massa / d² toward the planet; closer than raggio_planet it
// crashes; otherwise it drifts by its velocity and leaves a dot coloured by the phase
// (white before, red inside, yellow once outside and more than 0.9 % faster than at its first tick).
TickOutcome stepAnimation(RunState& state, std::string_view decimalSeparator);

// The probe's speed relative to the planet, which a slingshot leaves unchanged.
double relativeSpeed(const RunState& state);

} // namespace zavrelo
