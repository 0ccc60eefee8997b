// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The work of zavrelo-map once its command line is read, shared by the tool and its picture
// helper: the map computed on its threads with its progress shown, then its table, its summary
// and its picture.

#include "map_options.h"
#include "picture_cells.h"

#include <functional>
#include <string>

namespace zavrelo {

// Draws the finished map, its cells as the options' colouring draws them, into options.pngFile;
// returns the exit status.
using MapPictureWriter = std::function<int(const PictureCells& cells, const MapOptions& options)>;

// One line on standard error, "zavrelo-map: WHAT: REASON"; returns the exit status, 1.
int mapFailure(const std::string& what, const std::string& reason);

// Computes the map and writes what the options ask for: the table as its rows come, then the
// picture with drawPicture when there is one to draw, or else the summary on standard output.
// Returns the exit status; a map too large for the memory or threads that cannot start are told
// as failures.
int runMap(const MapOptions& options, const MapPictureWriter& drawPicture);

} // namespace zavrelo
