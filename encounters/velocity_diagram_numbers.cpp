// SPDX-License-Identifier: GPL-3.0-or-later

#include "velocity_diagram_numbers.h"

#include <cmath>

namespace zavrelo {

// Turns a run's recorded velocities into the diagram's vectors; the planet moves along x, so
// passing to its frame changes only x components.
double PlaneVelocity::length() const { return std::hypot(x, y); }

double VelocityDiagramNumbers::gain() const { return hasAfter ? after.length() - before.length() : noValue; }

VelocityDiagramNumbers velocityDiagramNumbers(const RunRecord& run)
{
    const EncounterVelocities& e = run.velocities;
    VelocityDiagramNumbers v;
    v.planet = {e.planet, 0.0};
    v.before = {e.beforeX, e.beforeY};
    v.relBefore = {e.beforeX - e.planet, e.beforeY};
    // Finite components can still have an infinite length, as 1.5e308 by 1.5e308 has, so the
    // lengths are tested as well.
    v.hasAfter = hasValue(e.afterX) && hasValue(e.afterY) && std::isfinite(v.before.length())
        && std::isfinite(PlaneVelocity{e.afterX, e.afterY}.length());
    if (v.hasAfter) {
        v.after = {e.afterX, e.afterY};
        v.relAfter = {e.afterX - e.planet, e.afterY};
    }
    return v;
}

} // namespace zavrelo
