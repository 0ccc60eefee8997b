// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// zavrelo-map's options, once its command line is read: what they ask for, or what is wrong with them.

#include "command_values.h"
#include "encounter_map.h"
#include "language_tokens.h"
#include "map_colouring.h"

#include <optional>
#include <string>
#include <string_view>

namespace zavrelo {

// The name the tool gives itself in its messages.
inline constexpr const char* mapProgram = "zavrelo-map";

inline constexpr int maxMapThreads = 1024;

// The options' long names, besides the scenario's --preset.
namespace mapOption {
inline constexpr std::string_view x = "x";
inline constexpr std::string_view y = "y";
inline constexpr std::string_view ticks = "ticks";
inline constexpr std::string_view threads = "threads";
inline constexpr std::string_view csv = "csv";
inline constexpr std::string_view png = "png";
inline constexpr std::string_view colour = "colour";
inline constexpr std::string_view language = languageOptionName;
} // namespace mapOption

// How an option is written: the name of its value, and whether a map needs it; in the usage
// line's order, after the scenario.
struct MapOptionForm {
    std::string_view name;
    std::string_view valueName;
    bool required = false;
};
inline constexpr MapOptionForm mapOptionForms[] = {
    {mapOption::x, "NAME=FROM:TO:STEPS", true}, {mapOption::y, "NAME=FROM:TO:STEPS", true},
    {mapOption::ticks, "N"}, {mapOption::threads, "N"}, {mapOption::csv, "FILE"}, {mapOption::png, "FILE"},
    {mapOption::colour, "WHAT"}, {mapOption::language, "L"}};

struct MapOptions {
    MapRequest request;
    int threads = 1;
    std::string csvFile; // "-" is standard output
    std::string pngFile;
    MapColouring colouring = MapColouring::Gain; // what the picture's colours show
    Language language = Language::Italian;       // the picture's; the table and the summary have none
};

// The map the values ask for, the scenario first, then the axes and the grid, the ticks, the
// threads (`defaultThreads` when not given), the files, the colouring and the language; or none, and in `error`
// the sentence for bad usage.
std::optional<MapOptions> readMapOptions(const CommandValues& values, int defaultThreads, std::string& error);

} // namespace zavrelo
