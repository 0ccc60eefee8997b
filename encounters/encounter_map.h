// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// MapRequest and EncounterMap: a map of encounters over two parameters of a scenario.

#include "axis.h"
#include "encounter.h"

#include <span>
#include <string>
#include <vector>

namespace zavrelo {

// A map: one encounter for each pair of values of two parameters of a scenario.
struct MapRequest {
    std::string title;    // the preset's title; empty for a scenario typed by hand
    ParameterTexts texts; // the scenario, read as the window reads its boxes
    Axis x;
    Axis y;
    int ticks = defaultEncounterTicks; // at most this many ticks for each cell
};

// What is wrong with a request, in one line; empty when it makes a map.
std::string mapProblem(const MapRequest& request);

// The cells of a map, rows along y (row 0 at y's FROM), columns along x. A plain value: rows are
// filled in with setRow as they are computed, and the cells take room from the first one on.
class EncounterMap {
public:
    // The request must have no mapProblem (std::invalid_argument otherwise).
    explicit EncounterMap(MapRequest request);

    const MapRequest& request() const { return m_request; }
    int columns() const { return m_request.x.steps; }
    int rows() const { return m_request.y.steps; }
    std::size_t cellCount() const { return static_cast<std::size_t>(columns()) * static_cast<std::size_t>(rows()); }

    // The values the cells' runs used: the axis values, rounded to single for a single parameter.
    double xValue(int column) const { return m_xs[static_cast<std::size_t>(column)]; }
    double yValue(int row) const { return m_ys[static_cast<std::size_t>(row)]; }

    // The scenario armed, before its first tick: its own values of the two parameters are those
    // of its point in the map.
    const RunState& scenarioState() const { return m_armed; }
    // The armed state of one cell, before its first tick.
    RunState cellState(int column, int row) const;
    // Eight texts that arm exactly that state when typed into the window's boxes.
    ParameterTexts cellTexts(int column, int row) const;

    // A cell of a row not computed yet is a default Encounter.
    const Encounter& cell(int column, int row) const
    {
        return m_cells.empty() ? notComputed : m_cells[index(column, row)];
    }
    bool rowComputed(int row) const { return m_computed[static_cast<std::size_t>(row)] != 0; }
    bool complete() const;
    // Stores a computed row: `cells` holds one encounter for each column.
    void setRow(int row, std::span<const Encounter> cells);

private:
    std::size_t index(int column, int row) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns()) + static_cast<std::size_t>(column);
    }

    static const Encounter notComputed;

    MapRequest m_request;
    RunState m_armed;
    std::vector<double> m_xs;
    std::vector<double> m_ys;
    std::vector<Encounter> m_cells;
    std::vector<unsigned char> m_computed;
};

} // namespace zavrelo
