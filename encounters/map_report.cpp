// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_report.h"

#include "map_counts.h"
#include "decimal_text.h"
#include "number_text.h"
#include "parameters.h"

#include <charconv>

namespace zavrelo {
namespace {

// The lines hold the shortest texts that read back exactly, with "." in every locale, written
// without a string for each number.
constexpr std::size_t numberRoom = decimalRoom;

void appendNumber(std::string& out, double value)
{
    char text[numberRoom];
    out.append(text, writeShortest(value, text));
}

// Tick 0 stands for an event that did not happen and leaves the field empty.
void appendTick(std::string& out, int tick)
{
    if (tick != 0) {
        char text[numberRoom];
        out.append(text, std::to_chars(text, text + numberRoom, tick).ptr);
    }
}

void appendValue(std::string& out, double value)
{
    if (hasValue(value))
        appendNumber(out, value);
}

std::string numberText(double value)
{
    std::string text;
    appendNumber(text, value);
    return text;
}

// The values come from usedAxisValues with the armed run, so the table shows the values the cells
// use.
std::vector<std::string> valueTexts(const Axis& axis, const RunState& armed)
{
    std::vector<std::string> texts;
    for (double value : usedAxisValues(axis, armed))
        texts.push_back(numberText(value));
    return texts;
}

std::string cellName(const EncounterMap& map, int column, int row)
{
    return std::string(parameterInfo(map.request().x.parameter).name) + "=" + roundTripText(map.xValue(column)) + ", "
        + std::string(parameterInfo(map.request().y.parameter).name) + "=" + roundTripText(map.yValue(row));
}

} // namespace

// The axis texts are made once here, since each x value recurs in every row and each y value in
// every column.
MapCsvRows::MapCsvRows(const MapRequest& request)
{
    const RunState armed = armedRun(request.texts);
    m_xTexts = valueTexts(request.x, armed);
    m_yTexts = valueTexts(request.y, armed);
}

// Only reads the two text lists, so several threads may format rows at once, each into its own
// `out`. The order of the fields must match mapCsvHeader, and `cells` must start at column 0 and
// be no longer than the x axis.
void MapCsvRows::format(int row, std::span<const Encounter> cells, std::string& out) const
{
    const std::string& y = m_yTexts[static_cast<std::size_t>(row)];
    for (std::size_t column = 0; column < cells.size(); ++column) {
        const Encounter& e = cells[column];
        out += m_xTexts[column];
        out += ',';
        out += y;
        out += ',';
        out += outcomeName(e.outcome);
        out += ',';
        appendTick(out, e.enterTick);
        out += ',';
        appendTick(out, e.exitTick);
        out += ',';
        appendTick(out, e.crashTick);
        out += ',';
        appendValue(out, e.gain);
        out += ',';
        appendValue(out, e.relSpeedEnter);
        out += ',';
        appendValue(out, e.relSpeedExit);
        out += ',';
        // Three states: empty when it is not known whether the cell stayed on the plot, otherwise
        // 1 or 0.
        if (e.onPlot)
            out += *e.onPlot ? '1' : '0';
        out += ',';
        appendValue(out, e.closest);
        out += ',';
        appendTick(out, e.closestTick);
        out += ',';
        appendValue(out, e.turn);
        out += '\n';
    }
}

bool writeMapCsv(const EncounterMap& map, const std::function<bool(std::string_view)>& write)
{
    // 65536 bytes is a threshold, not a limit: the size is checked after a whole row, so a piece
    // can be longer but never splits a line.
    constexpr std::size_t pieceSize = 1 << 16;
    const MapCsvRows rows(map.request());
    std::string out(mapCsvHeader);
    for (int row = 0; row < map.rows(); ++row) {
        if (!map.rowComputed(row))
            continue;
        // Takes the row as one span from its first cell, which relies on a row's cells lying next
        // to each other.
        rows.format(row, {&map.cell(0, row), static_cast<std::size_t>(map.columns())}, out);
        if (out.size() >= pieceSize) {
            if (!write(out))
                return false;
            out.clear();
        }
    }
    // Hands over what is left below the threshold; for a map with no computed rows this is the
    // header alone.
    return write(out);
}

std::string mapCsv(const EncounterMap& map)
{
    std::string text;
    // The callback always returns true, so the result of writeMapCsv needs no check.
    writeMapCsv(map, [&text](std::string_view piece) {
        text += piece;
        return true;
    });
    return text;
}

std::string mapSummary(const EncounterMap& map)
{
    const MapCounts counts = countMap(map);
    std::string out = "cells: " + std::to_string(counts.computed);
    // The total appears only for a partly computed map, as in "cells: 300 of 400".
    if (counts.computed != map.cellCount())
        out += " of " + std::to_string(map.cellCount());
    out += " (" + std::to_string(map.columns()) + " x " + std::to_string(map.rows()) + ", at most "
        + std::to_string(map.request().ticks) + " ticks each)\n";
    for (int i = 0; i < outcomeCount; ++i)
        out += std::string(outcomeName(static_cast<Outcome>(i))) + ": "
            + std::to_string(counts.of(static_cast<Outcome>(i))) + "\n";
    const std::optional<BestCell>& best = counts.bestOnPlot;
    const std::optional<BestCell>& anywhere = counts.best;
    // Gives the gain twice, as the exact number and as a readable percentage, then the axis values
    // that locate the cell.
    const auto line = [&map](const char* what, const BestCell& cell) {
        return std::string(what) + roundTripText(cell.gain) + " (" + formatReadout(cell.gain, ReadoutPattern::Percent, ".")
            + ") at " + cellName(map, cell.column, cell.row) + "\n";
    };
    // Without a best on the plot, `anywhere` tells apart fly-bys that all left it from no fly-by
    // at all.
    if (best)
        out += line("best gain: ", *best);
    else
        out += anywhere ? "best gain: none, no fly-by on the plot\n" : "best gain: none, no fly-by\n";
    // Compares positions, not gains. If row 2 holds a gain of 0.2 off the plot and row 5 the same
    // gain on it, countMap keeps row 2 as the best of all, and both lines are printed.
    if (anywhere && (!best || anywhere->column != best->column || anywhere->row != best->row))
        out += line("best gain off the plot: ", *anywhere);
    return out;
}

} // namespace zavrelo
