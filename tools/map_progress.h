// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The progress line zavrelo-map shows on a terminal while it computes.

#include "map_computation.h"

#include <chrono>

namespace zavrelo {

// Waits for a map's computation. While it takes longer than about a second and standard error is
// a terminal, one line there, redrawn in place, says how far it has come; it is wiped at the end.
void waitShowingProgress(const MapComputation& computation, std::chrono::steady_clock::time_point started);

} // namespace zavrelo
