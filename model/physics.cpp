// SPDX-License-Identifier: GPL-3.0-or-later

#include "physics.h"

#include <cmath>

namespace zavrelo {
namespace {

constexpr double gainThreshold = 1.009;

bool allFinite(const RunState& s, double d)
{
    return std::isfinite(s.planet_x) && std::isfinite(s.sonda_x) && std::isfinite(s.sonda_y)
        && std::isfinite(s.sonda_vel_x) && std::isfinite(s.sonda_vel_y) && std::isfinite(s.mod_vel)
        && std::isfinite(d);
}

} // namespace

PhysicsTick advancePhysics(RunState& s)
{
    PhysicsTick out;
    // Taken before moveAndKick advances planet_x; after it, the marker would no longer trail the
    // planet by one tick.
    out.planet = planetMarkerPlace(s);
    const Kick kick = moveAndKick(s);
    const double d = kick.d;
    out.d = d;
    if (kick.inSphere) {
        out.dotColour = PaletteColour::LightRed;
        out.inSphere = true;
    }
    // A crash keeps the planet's step and any kick, but skips the new speed, the drift and the
    // finite check.
    if (kick.crashed) {
        out.crashed = true;
        return out;
    }

    s.mod_vel = std::sqrt(speedSquared(s));
    // The first tick's speed, kick included, becomes the reference before the gain is computed, so
    // that tick reports 0.
    if (s.flagPrimoStep) {
        s.mod_vel_iniz = s.mod_vel;
        s.flagPrimoStep = false;
    }
    out.speedGain = speedGain(s.mod_vel, s.mod_vel_iniz);

    s.sonda_x = s.sonda_x + s.sonda_vel_x;
    s.sonda_y = s.sonda_y + s.sonda_vel_y;

    // Uses d from before the drift, so yellow never replaces red.
    if (d >= s.sfera_influenza && s.mod_vel > s.mod_vel_iniz * gainThreshold)
        out.dotColour = PaletteColour::Yellow;

    out.dotX = toSingle(s.sonda_x);
    out.dotY = toSingle(s.sonda_y);
    out.stateFinite = allFinite(s, d);
    return out;
}

} // namespace zavrelo
