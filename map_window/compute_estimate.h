// SPDX-License-Identifier: GPL-3.0-or-later

// How long a map will take, from what the last one measured on this machine.

#pragma once

#include "encounter_map.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace zavrelo {

// A map's work: its cells times the ticks each may run.
double mapWork(const MapRequest& request);

// Milliseconds for one tick of one cell, measured on `cells` cells of `ticks` ticks each, a map
// quicker than 5 ms counted as 5 ms; none when no cell was computed.
std::optional<double> measuredRate(std::uint64_t cells, int ticks, std::chrono::milliseconds elapsed);

// The time the map will take at that rate.
std::chrono::milliseconds estimatedTime(const MapRequest& request, double msPerCellTick);

// A new map is computed on its own, as the typing stops, when it takes less than this.
inline constexpr std::chrono::milliseconds automaticLimit{300};
// The map remembered from the last run is computed at start-up when it takes less than this.
inline constexpr std::chrono::milliseconds startUpLimit{1000};

} // namespace zavrelo
