// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A map as text: its CSV table and its summary for a terminal.

#include "encounter_map.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zavrelo {

// The first line of a map's CSV table.
inline constexpr std::string_view mapCsvHeader
    = "x,y,outcome,enter_tick,exit_tick,crash_tick,gain,rel_speed_enter,rel_speed_exit,on_plot,closest,closest_tick,"
      "turn\n";

// The lines of a map's CSV table, one for each cell, formatted a row of the map at a time on any
// thread: each row's text depends on that row alone.
class MapCsvRows {
public:
    explicit MapCsvRows(const MapRequest& request);

    // Appends the lines of row `row`, whose cells are `cells`, to `out`.
    void format(int row, std::span<const Encounter> cells, std::string& out) const;

private:
    std::vector<std::string> m_xTexts;
    std::vector<std::string> m_yTexts;
};

// The map as a CSV table, one row per computed cell, y outer and x inner, handed to `write` in
// pieces; stops and returns false as soon as `write` does. Numbers read back exactly and use "."
// in every locale; a value that does not exist is empty.
bool writeMapCsv(const EncounterMap& map, const std::function<bool(std::string_view)>& write);
std::string mapCsv(const EncounterMap& map);

// A few lines for a terminal: the cells of each outcome and the best fly-by on the plot, and the
// best of all when that one is off the plot.
std::string mapSummary(const EncounterMap& map);

} // namespace zavrelo
