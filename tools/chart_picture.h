// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The encounter chart of zavrelo-trace's run, saved as a PNG.

#include "trace_options.h"

#include <string>

namespace zavrelo {

// Runs the traced run through the physics, as a map cell runs, and draws its encounter chart as a
// PNG. Returns an empty text on success, else the reason it failed.
std::string saveChartPicture(const TraceOptions& options);

} // namespace zavrelo
