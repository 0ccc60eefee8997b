// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The command line of zavrelo-map: the map, its threads and its files.

#include "map_command.h"

#include <optional>
#include <string>

namespace zavrelo {

struct MapStart {
    std::optional<int> exitStatus; // set: the command line has been answered, exit with this
    MapOptions options;
};

// Reads "zavrelo-map [--preset PRESET | TEXT×8] --x NAME=FROM:TO:STEPS --y NAME=FROM:TO:STEPS
// [--ticks N] [--threads N] [--csv FILE] [--png FILE] [--colour gain|closest|time|turn] [--language L]".
MapStart readMapCommandLine(int argc, const char* const* argv);

} // namespace zavrelo
