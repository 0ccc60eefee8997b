// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The numbers a velocity diagram draws, from a run's own record: one source for the desktop's
// picture and the web page's.

#include "run_record.h"

namespace zavrelo {

struct PlaneVelocity {
    double x = 0.0;
    double y = 0.0;
    double length() const;
};

// V, v (before the first kick), v′ (after the exit) from one origin; u = v − V and u′ = v′ − V.
// v′ and u′ are a fly-by's only: `hasAfter` is false for a crash, a miss, a probe still inside,
// or numbers out of range.
struct VelocityDiagramNumbers {
    PlaneVelocity planet, before, after, relBefore, relAfter;
    bool hasAfter = false;
    // |v′| − |v|: a fly-by's gain as the diagram writes it; NaN without an "after".
    double gain() const;
};

VelocityDiagramNumbers velocityDiagramNumbers(const RunRecord& run);

} // namespace zavrelo
