// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a map's colours show, and the value that a cell shows: chosen on a command line as well as
// in a window, and read off the encounter without drawing anything.

#include "encounter.h"

#include <optional>
#include <string_view>

namespace zavrelo {

// What a map picture's colours show: a fly-by's gain; the closest approach, in units; a fly-by's
// time in the sphere, exit_tick - enter_tick; or its turn, in degrees. A cell without the value
// shows its outcome's colour.
enum class MapColouring { Gain, Closest, Time, Turn };
inline constexpr MapColouring mapColourings[] = {MapColouring::Gain, MapColouring::Closest, MapColouring::Time,
                                                 MapColouring::Turn};

// A colouring's name on command lines and in links, and its texts.
struct ColouringInfo {
    MapColouring colouring;
    std::string_view name;   // "gain", "closest", "time", "turn"
    std::string_view item;   // the item of the window's list of colourings: "guadagno"; UTF-8
    std::string_view legend; // the title of its scale in a legend: "guadagno di velocità"; UTF-8
};

const ColouringInfo& colouringInfo(MapColouring colouring);

// "gain", "closest", "time", "turn": the colouring's name on command lines and in links.
std::string_view colouringName(MapColouring colouring);
// The colouring of that name, compared exactly.
std::optional<MapColouring> colouringNamed(std::string_view name);

// The value a cell shows under a colouring other than the gain, NaN where it has none.
double colouredValue(MapColouring colouring, const Encounter& cell);

} // namespace zavrelo
