#pragma once

#include "trace_options.h"

#include <string>

namespace zavrelo {

// Runs the traced run in the real window, offscreen, and saves its plot view as a PNG.
// Returns an empty text on success, else the reason it failed.
std::string savePlotPicture(const TraceOptions& options, int& argc, char** argv);

} // namespace zavrelo
