// SPDX-License-Identifier: GPL-3.0-or-later

#include "encounter_map.h"

#include "number_text.h"

#include <algorithm>
#include <stdexcept>

namespace zavrelo {
namespace {

// Turns a map request into a grid of cells, each the armed scenario with two parameters replaced,
// and keeps the encounters computed for them. The constructor checks the request, arms the
// scenario once and reads the axis values back as the state holds them. A cell's state and its box
// texts both start from those values, so they agree. Cells lie in bytes left unwritten, and a
// row's flag tells whether they may be read. A row enters through setRow, or through rowStorage,
// filling and rowFilled, in that order.
bool readsBackAs(Parameter parameter, const std::string& text, double value)
{
    RunState state;
    setParameter(state, parameter, lenientParse(text));
    return parameterValue(state, parameter) == value;
}

// The shortest text of the two that a box reads back as the value: a single's text where it does
// (the single-precision parameters always hold singles), the double's otherwise, which always does.
std::string boxText(Parameter parameter, double value)
{
    // 0.5 survives the trip through single and may get the single's text; the double 0.1 does not,
    // as its single widens to about 0.1000000015, so it goes straight to the double's text.
    const float single = toSingle(value);
    if (double(single) == value) {
        std::string text = roundTripSingleText(single);
        if (readsBackAs(parameter, text, value))
            return text;
    }
    return roundTripText(value);
}

} // namespace

std::vector<double> usedAxisValues(const Axis& axis, const RunState& armed)
{
    std::vector<double> values(static_cast<std::size_t>(axis.steps));
    RunState state = armed;
    for (int i = 0; i < axis.steps; ++i) {
        setParameter(state, axis.parameter, axis.value(i));
        // Read back rather than taken from the axis, because storing a value in a single parameter
        // rounds it.
        values[static_cast<std::size_t>(i)] = parameterValue(state, axis.parameter);
    }
    return values;
}

std::string mapProblem(const MapRequest& request)
{
    std::string problem = gridProblem(request.x, request.y);
    if (problem.empty() && (request.ticks < 1 || request.ticks > maxEncounterTicks))
        problem = "the number of ticks must be from 1 to " + std::to_string(maxEncounterTicks);
    return problem;
}

EncounterMap::EncounterMap(MapRequest request)
    : m_request(std::move(request))
{
    // Checked before the step counts size any of the vectors or the storage below.
    const std::string problem = mapProblem(m_request);
    if (!problem.empty())
        throw std::invalid_argument(problem);
    m_armed = armedRun(m_request.texts);
    m_xs = usedAxisValues(m_request.x, m_armed);
    m_ys = usedAxisValues(m_request.y, m_armed);
    m_cellCount = static_cast<std::size_t>(columns()) * static_cast<std::size_t>(rows());
    m_storage = std::make_unique_for_overwrite<std::byte[]>(m_cellCount * sizeof(Encounter));
    m_cells = reinterpret_cast<Encounter*>(m_storage.get()); // an Encounter begins its life in bytes
    m_computed.assign(static_cast<std::size_t>(rows()), 0);
    m_rowCounts.resize(static_cast<std::size_t>(rows()));
}

// The storage is sized from the other map's count because members are initialised in the order of
// their declaration, and this map's own m_cellCount comes after m_storage.
EncounterMap::EncounterMap(const EncounterMap& other)
    : m_request(other.m_request)
    , m_armed(other.m_armed)
    , m_xs(other.m_xs)
    , m_ys(other.m_ys)
    , m_storage(std::make_unique_for_overwrite<std::byte[]>(other.m_cellCount * sizeof(Encounter)))
    , m_cells(reinterpret_cast<Encounter*>(m_storage.get()))
    , m_cellCount(other.m_cellCount)
    , m_computed(other.m_computed)
    , m_rowCounts(other.m_rowCounts)
{
    // The bytes of a row not computed have no defined value, so they are not read; the copied
    // flags keep them unread here too.
    for (int row = 0; row < rows(); ++row)
        if (rowComputed(row))
            std::copy_n(other.m_cells + index(0, row), columns(), m_cells + index(0, row));
}

EncounterMap& EncounterMap::operator=(const EncounterMap& other)
{
    // The copy is complete before anything here changes, so a failed allocation leaves this map as
    // it was. The move then takes over the buffer at the same address, which keeps m_cells valid.
    if (this != &other)
        *this = EncounterMap(other);
    return *this;
}

const Encounter EncounterMap::notComputed{};

RunState EncounterMap::cellState(int column, int row) const
{
    RunState state = m_armed;
    setParameter(state, m_request.x.parameter, xValue(column));
    setParameter(state, m_request.y.parameter, yValue(row));
    return state;
}

ParameterTexts EncounterMap::cellTexts(int column, int row) const
{
    ParameterTexts texts = m_request.texts;
    texts[static_cast<std::size_t>(m_request.x.parameter)] = boxText(m_request.x.parameter, xValue(column));
    texts[static_cast<std::size_t>(m_request.y.parameter)] = boxText(m_request.y.parameter, yValue(row));
    return texts;
}

bool EncounterMap::complete() const
{
    return std::all_of(m_computed.begin(), m_computed.end(), [](unsigned char c) { return c != 0; });
}

void EncounterMap::setRow(int row, std::span<const Encounter> cells)
{
    if (row < 0 || row >= rows() || cells.size() != static_cast<std::size_t>(columns()))
        throw std::out_of_range("EncounterMap::setRow: no such row");
    std::copy(cells.begin(), cells.end(), m_cells + index(0, row));
    rowFilled(row);
}

std::span<Encounter> EncounterMap::rowStorage(int row)
{
    if (row < 0 || row >= rows())
        throw std::out_of_range("EncounterMap::rowStorage: no such row");
    return {m_cells + index(0, row), static_cast<std::size_t>(columns())};
}

void EncounterMap::rowFilled(int row)
{
    // Counted here, on the thread that computed the row, so that a count of the map only adds rows.
    m_rowCounts[static_cast<std::size_t>(row)] = countRow(rowStorage(row));
    // Set last, since cell() and the copy constructor read the row's storage once this is not 0.
    // Each flag is a whole byte, so threads that fill distinct rows do not write to the same
    // memory.
    m_computed[static_cast<std::size_t>(row)] = 1;
}

} // namespace zavrelo
