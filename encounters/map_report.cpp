// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_report.h"

#include "map_counts.h"
#include "number_text.h"
#include "parameters.h"

namespace zavrelo {
namespace {

void appendTick(std::string& out, int tick)
{
    if (tick != 0)
        out += std::to_string(tick);
}

void appendValue(std::string& out, double value)
{
    if (hasValue(value))
        out += roundTripText(value);
}

void appendRow(std::string& out, double x, double y, const Encounter& e)
{
    out += roundTripText(x);
    out += ',';
    out += roundTripText(y);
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

std::string cellName(const EncounterMap& map, int column, int row)
{
    return std::string(parameterInfo(map.request().x.parameter).name) + "=" + roundTripText(map.xValue(column)) + ", "
        + std::string(parameterInfo(map.request().y.parameter).name) + "=" + roundTripText(map.yValue(row));
}

} // namespace

bool writeMapCsv(const EncounterMap& map, const std::function<bool(std::string_view)>& write)
{
    constexpr std::size_t pieceSize = 1 << 16;
    std::string out(mapCsvHeader);
    for (int row = 0; row < map.rows(); ++row) {
        if (!map.rowComputed(row))
            continue;
        for (int column = 0; column < map.columns(); ++column) {
            appendRow(out, map.xValue(column), map.yValue(row), map.cell(column, row));
            if (out.size() >= pieceSize) {
                if (!write(out))
                    return false;
                out.clear();
            }
        }
    }
    return write(out);
}

std::string mapCsv(const EncounterMap& map)
{
    std::string text;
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
    if (counts.computed != map.cellCount())
        out += " of " + std::to_string(map.cellCount());
    out += " (" + std::to_string(map.columns()) + " x " + std::to_string(map.rows()) + ", at most "
        + std::to_string(map.request().ticks) + " ticks each)\n";
    for (int i = 0; i < outcomeCount; ++i)
        out += std::string(outcomeName(static_cast<Outcome>(i))) + ": "
            + std::to_string(counts.of(static_cast<Outcome>(i))) + "\n";
    const std::optional<BestCell>& best = counts.bestOnPlot;
    const std::optional<BestCell>& anywhere = counts.best;
    const auto line = [&map](const char* what, const BestCell& cell) {
        return std::string(what) + roundTripText(cell.gain) + " (" + formatReadout(cell.gain, ReadoutPattern::Percent, ".")
            + ") at " + cellName(map, cell.column, cell.row) + "\n";
    };
    if (best)
        out += line("best gain: ", *best);
    else
        out += anywhere ? "best gain: none, no fly-by on the plot\n" : "best gain: none, no fly-by\n";
    if (anywhere && (!best || anywhere->column != best->column || anywhere->row != best->row))
        out += line("best gain off the plot: ", *anywhere);
    return out;
}

} // namespace zavrelo
