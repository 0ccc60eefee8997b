// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The worksheet of zavrelo-trace's scenario, saved as a PDF.

#include "trace_options.h"

#include <string>

namespace zavrelo {

// Plays the scenario in the real window for its picture, works out its questions' answers and
// writes the two pages; a QApplication must exist. Returns an empty text, or why it failed.
std::string saveWorksheet(const TraceOptions& options);

} // namespace zavrelo
