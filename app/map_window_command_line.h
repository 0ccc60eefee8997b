// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The map window program's command line: --help and --version, read before any display is needed.

#include "language.h"

#include <optional>

namespace zavrelo {

// The name the map window's program gives itself in its messages.
inline constexpr const char* mapWindowProgramName = "zavrelo-mappa";

struct MapWindowStart {
    std::optional<int> exitStatus;     // set: the command line has been answered, exit with this
    std::optional<Language> language;  // the language the command line chose, if it chose one
};

// Reads "zavrelo-mappa [--language L]", --help and --version; needs no display.
MapWindowStart readMapWindowCommandLine(int argc, const char* const* argv);

} // namespace zavrelo
