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
    out.planet = planetMarkerPlace(s);
    const Kick kick = moveAndKick(s);
    const double d = kick.d;
    out.d = d;
    if (kick.inSphere) {
        out.dotColour = PaletteColour::LightRed;
        out.inSphere = true;
    }
    if (kick.crashed) {
        out.crashed = true;
        return out;
    }

    const double vy = s.sonda_vel_y;
    s.mod_vel = std::sqrt(s.sonda_vel_x * s.sonda_vel_x + vy * vy);
    if (s.flagPrimoStep) {
        s.mod_vel_iniz = s.mod_vel;
        s.flagPrimoStep = false;
    }
    out.speedGain = s.mod_vel_iniz == 0.0 ? 0.0 : s.mod_vel / s.mod_vel_iniz - 1.0;

    s.sonda_x = s.sonda_x + s.sonda_vel_x;
    s.sonda_y = s.sonda_y + s.sonda_vel_y;

    if (d >= s.sfera_influenza && s.mod_vel > s.mod_vel_iniz * gainThreshold)
        out.dotColour = PaletteColour::Yellow;

    out.dotX = toSingle(s.sonda_x);
    out.dotY = toSingle(s.sonda_y);
    out.stateFinite = allFinite(s, d);
    return out;
}

double relativeSpeed(const RunState& s)
{
    const double vx = s.sonda_vel_x - s.planet_vel;
    const double vy = s.sonda_vel_y;
    return std::sqrt(vx * vx + vy * vy);
}

} // namespace zavrelo
