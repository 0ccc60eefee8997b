// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The encounter chart and the velocity diagram of zavrelo-trace's run, saved as PNGs.

#include "trace_options.h"

#include <string>

namespace zavrelo {

// Runs the traced run through the physics, as a map cell runs, and draws its encounter chart as a
// PNG. Returns an empty text on success, else the reason it failed.
std::string saveChartPicture(const TraceOptions& options);
// The same for its velocity diagram.
std::string saveVectorsPicture(const TraceOptions& options);

} // namespace zavrelo
