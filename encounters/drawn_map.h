// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// DrawnMap: a map as its picture reads it, whether the whole EncounterMap or only the
// PictureCells of one colouring.

#include "drawn_cell.h"
#include "encounter_map.h"
#include "map_counts.h"
#include "picture_cells.h"

#include <cstddef>

namespace zavrelo {

// A view, valid while the map it shows lives; two views are equal when they show the same map.
class DrawnMap {
public:
    DrawnMap(const EncounterMap& map) : m_map(&map) {}
    DrawnMap(const PictureCells& cells) : m_cells(&cells) {}

    const MapGrid& grid() const { return m_map ? m_map->grid() : m_cells->grid(); }
    const MapRequest& request() const { return grid().request(); }
    int columns() const { return grid().columns(); }
    int rows() const { return grid().rows(); }
    std::size_t cellCount() const { return std::size_t(columns()) * std::size_t(rows()); }
    const RunState& scenarioState() const { return grid().scenarioState(); }

    bool rowComputed(int row) const { return m_map ? m_map->rowComputed(row) : m_cells->rowComputed(row); }
    // A cell as drawn under `colouring`, a default one in a row not computed. PictureCells hold
    // the cells of their own colouring only: std::invalid_argument for another.
    DrawnCell cell(int column, int row, MapColouring colouring) const
    {
        if (m_map)
            return drawnCell(colouring, m_map->cell(column, row));
        if (colouring != m_cells->colouring())
            wrongColouring(colouring);
        return m_cells->cell(column, row);
    }
    // Whether a cell left the plot, whatever the colouring: the same as cell(...).offPlot.
    bool offPlot(int column, int row) const
    {
        return m_map ? zavrelo::offPlot(m_map->cell(column, row)) : m_cells->offPlot(column, row);
    }
    MapCounts counts() const;

    friend bool operator==(const DrawnMap&, const DrawnMap&) = default;

private:
    [[noreturn]] void wrongColouring(MapColouring colouring) const;

    const EncounterMap* m_map = nullptr;
    const PictureCells* m_cells = nullptr;
};

} // namespace zavrelo
