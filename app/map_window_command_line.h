// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The map window program's command line: --help and --version, read before any display is needed.

#include <optional>

namespace zavrelo {

// The name the map window's program gives itself in its messages.
inline constexpr const char* mapWindowProgramName = "zavrelo-mappa";

// Reads "zavrelo-mappa", --help and --version; needs no display. Empty when the window opens,
// otherwise the status to exit with, what had to be said said.
std::optional<int> readMapWindowCommandLine(int argc, const char* const* argv);

} // namespace zavrelo
