// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The physics of one tick: drift, plus a kick toward the planet inside the sphere of influence.

#include "palette.h"
#include "run_state.h"

#include <cmath>

namespace zavrelo {

// What the first half of a tick measured.
struct Kick {
    double d = 0.0;        // probe to planet distance, before the drift
    bool inSphere = false; // the probe was inside the sphere of influence (and kicked, unless d is 0)
    bool crashed = false;  // the probe is closer than the planet's radius
};

// The first half of a tick, the same for the window and for the map engine's own tick: the planet
// advances by planet_vel; inside the sphere of influence the probe's velocity gets a kick of
// planet_massa / d² toward the planet. Squares and cube by multiplication, root by sqrt:
// correctly rounded on every platform. Inlined: every tick runs through it.
[[gnu::always_inline]] inline Kick moveAndKick(RunState& s)
{
    Kick out;
    s.planet_x = s.planet_x + s.planet_vel;
    const double dx = s.planet_x - s.sonda_x;
    const double dy = s.y0 - s.sonda_y;
    const double d = std::sqrt(dx * dx + dy * dy);
    const double d3 = d * d * d;
    out.d = d;
    if (d < s.sfera_influenza) {
        if (d3 != 0.0) {
            s.sonda_vel_x = s.sonda_vel_x + (s.planet_massa * dx) / d3;
            s.sonda_vel_y = toSingle(s.sonda_vel_y + (s.planet_massa * dy) / d3);
        }
        out.inSphere = true;
    }
    out.crashed = d < s.raggio_planet;
    return out;
}

// The speed's square of a state's velocity, before its root: vel. Y widened to double first.
inline double speedSquared(const RunState& s)
{
    const double vy = s.sonda_vel_y;
    return s.sonda_vel_x * s.sonda_vel_x + vy * vy;
}

// The gain a tick reports for the speed `modVel`: 0 while the first tick's speed is 0.
inline double speedGain(double modVel, double modVelIniz) { return modVelIniz == 0.0 ? 0.0 : modVel / modVelIniz - 1.0; }

// What one tick of the physics did, before any readout text is built from it.
struct PhysicsTick {
    MarkerPlace planet;      // the planet marker, one tick behind the planet
    bool inSphere = false;   // the probe was inside the sphere of influence
    bool crashed = false;    // the probe hit the planet: nothing below applies
    PaletteColour dotColour = PaletteColour::BrightWhite;
    float dotX = 0.0f;       // centre of the trail dot, after the probe's drift
    float dotY = 0.0f;
    double d = 0.0;          // probe to planet distance, before the drift
    double speedGain = 0.0;  // mod_vel / mod_vel_iniz - 1, 0 while mod_vel_iniz is 0
    bool stateFinite = true; // false: the numbers have run out of range and the run must end
};

// One tick of a run: the planet advances by planet_vel; inside the sphere of influence the probe's
// velocity gets a kick of planet_massa / d² toward the planet; closer than raggio_planet it
// crashes; otherwise it drifts by its velocity and leaves a dot coloured by the phase
// (white before, red inside, yellow once outside and more than 0.9 % faster than at its first tick).
PhysicsTick advancePhysics(RunState& state);

// The probe's speed relative to the planet, which an ideal slingshot leaves unchanged (the ticks
// change it a little), from the probe's velocity and the planet's.
inline double relativeSpeed(double vx, double planetVel, double vy)
{
    const double x = vx - planetVel;
    return std::sqrt(x * x + vy * vy);
}
inline double relativeSpeed(const RunState& s) { return relativeSpeed(s.sonda_vel_x, s.planet_vel, s.sonda_vel_y); }

} // namespace zavrelo
