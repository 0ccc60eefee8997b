// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// MapRequest and EncounterMap: a map of encounters over two parameters of a scenario.

#include "axis.h"
#include "encounter.h"
#include "row_counts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zavrelo {

// A map: one encounter for each pair of values of two parameters of a scenario.
struct MapRequest {
    std::string preset;   // the preset's id; empty for a scenario typed by hand
    ParameterTexts texts; // the scenario, read as the window reads its boxes
    Axis x;
    Axis y;
    int ticks = defaultEncounterTicks; // at most this many ticks for each cell
};

// The most a map shown on screen (the map window, the web page) may ask for: it holds each cell
// once, in the window about 100 MB at most.
inline constexpr int maxWindowTicks = 100000;
inline constexpr std::uint64_t maxWindowCells = 1024 * 1024;

// What is wrong with a request, in one line; empty when it makes a map.
std::string mapProblem(const MapRequest& request);

// The values an axis's cells use in a scenario armed as `armed`: the axis values, rounded to single
// for a single parameter.
std::vector<double> usedAxisValues(const Axis& axis, const RunState& armed);

// The grid of a map without its cells: each cell's scenario and the values its runs use.
class MapGrid {
public:
    // The request must have no mapProblem (std::invalid_argument otherwise).
    explicit MapGrid(MapRequest request);

    const MapRequest& request() const { return m_request; }
    int columns() const { return m_request.x.steps; }
    int rows() const { return m_request.y.steps; }

    // The values the cells' runs use: the axis values, rounded to single for a single parameter.
    double xValue(int column) const { return m_xs[static_cast<std::size_t>(column)]; }
    double yValue(int row) const { return m_ys[static_cast<std::size_t>(row)]; }

    // The scenario armed, before its first tick: its own values of the two parameters are those
    // of its point in the map.
    const RunState& scenarioState() const { return m_armed; }
    // The armed state of one cell, before its first tick.
    RunState cellState(int column, int row) const;
    // Eight texts that arm exactly that state when typed into the window's boxes.
    ParameterTexts cellTexts(int column, int row) const;

private:
    MapRequest m_request;
    RunState m_armed;
    std::vector<double> m_xs;
    std::vector<double> m_ys;
};

// The cells of a map, rows along y (row 0 at y's FROM), columns along x. A plain value: rows are
// filled in with setRow, or in place with rowStorage and rowFilled, as they are computed. A row
// not computed holds no cells: its storage is never written, so that no thread spends time on it.
class EncounterMap {
public:
    // The request must have no mapProblem (std::invalid_argument otherwise).
    explicit EncounterMap(MapRequest request);
    // A map whose rows are handed on as they are computed and never stored in it: it has no room
    // for cells (setRow and rowStorage throw std::logic_error), and no row of it is computed.
    static EncounterMap withoutCells(MapRequest request);
    EncounterMap(const EncounterMap& other);
    EncounterMap& operator=(const EncounterMap& other);
    EncounterMap(EncounterMap&&) noexcept = default;
    EncounterMap& operator=(EncounterMap&&) noexcept = default;

    const MapGrid& grid() const { return m_grid; }
    const MapRequest& request() const { return m_grid.request(); }
    int columns() const { return m_grid.columns(); }
    int rows() const { return m_grid.rows(); }
    std::size_t cellCount() const { return m_cellCount; }

    // As the grid's.
    double xValue(int column) const { return m_grid.xValue(column); }
    double yValue(int row) const { return m_grid.yValue(row); }
    const RunState& scenarioState() const { return m_grid.scenarioState(); }
    RunState cellState(int column, int row) const { return m_grid.cellState(column, row); }
    ParameterTexts cellTexts(int column, int row) const { return m_grid.cellTexts(column, row); }

    // A cell of a row not computed yet is a default Encounter.
    const Encounter& cell(int column, int row) const { return rowComputed(row) ? m_cells[index(column, row)] : notComputed; }
    bool rowComputed(int row) const { return m_computed[static_cast<std::size_t>(row)] != 0; }
    bool complete() const;
    // Stores a computed row: `cells` holds one encounter for each column.
    void setRow(int row, std::span<const Encounter> cells);
    // The storage of a row not yet computed, for its thread to fill; then rowFilled(row) marks it
    // computed. Distinct rows may be filled on distinct threads at once.
    std::span<Encounter> rowStorage(int row);
    void rowFilled(int row);
    // What a computed row holds, counted when it was stored.
    const RowCounts& rowCounts(int row) const { return m_rowCounts[static_cast<std::size_t>(row)]; }

private:
    EncounterMap(MapRequest request, bool cells);
    std::size_t index(int column, int row) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns()) + static_cast<std::size_t>(column);
    }

    static const Encounter notComputed;

    MapGrid m_grid;
    struct FreeStorage {
        void operator()(std::byte* bytes) const;
    };
    // Bytes allocated without being written, in which each computed row's cells are placed.
    std::unique_ptr<std::byte[], FreeStorage> m_storage;
    Encounter* m_cells = nullptr;
    std::size_t m_cellCount = 0;
    std::vector<unsigned char> m_computed;
    std::vector<RowCounts> m_rowCounts;
};

} // namespace zavrelo
