#pragma once

#include "map_computation.h"

#include <chrono>
#include <string>

namespace zavrelo {

// Waits for a map's computation. While it takes longer than about a second and standard error is
// a terminal, one line there, redrawn in place, says how far it has come; it is wiped at the end.
void waitShowingProgress(const MapComputation& computation, std::chrono::steady_clock::time_point started);

// The progress line: "cells 5120 of 262144 (1.9 %), 8533 cells/s, 0:30 left".
std::string progressLine(std::uint64_t done, std::uint64_t total, std::chrono::duration<double> elapsed);

} // namespace zavrelo
