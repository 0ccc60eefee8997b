#pragma once

#include "palette.h"
#include "run_state.h"

#include <cmath>

namespace zavrelo::bench {

// What the baseline tick leaves behind: the step's results without the three readout texts.
struct PhysicsOutcome {
    MarkerPlace planet;
    bool inSphere = false;
    bool crashed = false;
    PaletteColour dotColour = PaletteColour::BrightWhite;
    float dotX = 0.0f;
    float dotY = 0.0f;
    double d = 0.0;
    double gain = 0.0;
    bool stateFinite = true;
};

// Baseline: a copy of the arithmetic of stepAnimation, kept in step with it by hand, that formats
// no readout. The step's time over this one is what the three readout texts cost.
inline PhysicsOutcome physicsOnlyTick(RunState& s)
{
    PhysicsOutcome out;
    out.planet = planetMarkerPlace(s);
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
        out.dotColour = PaletteColour::LightRed;
        out.inSphere = true;
    }

    if (d < s.raggio_planet) {
        out.crashed = true;
        return out;
    }

    const double vy = s.sonda_vel_y;
    s.mod_vel = std::sqrt(s.sonda_vel_x * s.sonda_vel_x + vy * vy);
    if (s.flagPrimoStep) {
        s.mod_vel_iniz = s.mod_vel;
        s.flagPrimoStep = false;
    }
    out.gain = s.mod_vel_iniz == 0.0 ? 0.0 : s.mod_vel / s.mod_vel_iniz - 1.0;

    s.sonda_x = s.sonda_x + s.sonda_vel_x;
    s.sonda_y = s.sonda_y + s.sonda_vel_y;

    if (d >= s.sfera_influenza && s.mod_vel > s.mod_vel_iniz * 1.009)
        out.dotColour = PaletteColour::Yellow;

    out.dotX = toSingle(s.sonda_x);
    out.dotY = toSingle(s.sonda_y);
    out.stateFinite = std::isfinite(s.planet_x) && std::isfinite(s.sonda_x) && std::isfinite(s.sonda_y)
        && std::isfinite(s.sonda_vel_x) && std::isfinite(s.sonda_vel_y) && std::isfinite(s.mod_vel)
        && std::isfinite(d);
    return out;
}

} // namespace zavrelo::bench
