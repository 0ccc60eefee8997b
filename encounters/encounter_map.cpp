// SPDX-License-Identifier: GPL-3.0-or-later

#include "encounter_map.h"

#include "number_text.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <stdexcept>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace zavrelo {
namespace {

// Room for `bytes` of cells, not written. A large map's is asked for in huge pages where the
// system has them: the threads that fill it then take a fault every 2 MiB rather than every
// 4 KiB, and giving it back at the end is as quick.
std::byte* allocateStorage(std::size_t bytes)
{
    constexpr std::size_t hugePage = std::size_t{2} << 20;
    const std::size_t alignment = bytes >= hugePage ? hugePage : alignof(std::max_align_t);
    const std::size_t size = (std::max<std::size_t>(bytes, 1) + alignment - 1) / alignment * alignment;
    void* storage = std::aligned_alloc(alignment, size);
    if (storage == nullptr)
        throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (alignment == hugePage)
        ::madvise(storage, size, MADV_HUGEPAGE); // only advice: without huge pages the cells work as well
#endif
    return static_cast<std::byte*>(storage);
}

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

MapGrid::MapGrid(MapRequest request)
    : m_request(std::move(request))
{
    const std::string problem = mapProblem(m_request);
    if (!problem.empty())
        throw std::invalid_argument(problem);
    m_armed = armedRun(m_request.texts);
    m_xs = usedAxisValues(m_request.x, m_armed);
    m_ys = usedAxisValues(m_request.y, m_armed);
}

RunState MapGrid::cellState(int column, int row) const
{
    RunState state = m_armed;
    setParameter(state, m_request.x.parameter, xValue(column));
    setParameter(state, m_request.y.parameter, yValue(row));
    return state;
}

ParameterTexts MapGrid::cellTexts(int column, int row) const
{
    ParameterTexts texts = m_request.texts;
    texts[static_cast<std::size_t>(m_request.x.parameter)] = boxText(m_request.x.parameter, xValue(column));
    texts[static_cast<std::size_t>(m_request.y.parameter)] = boxText(m_request.y.parameter, yValue(row));
    return texts;
}

EncounterMap::EncounterMap(MapRequest request)
    : EncounterMap(std::move(request), true)
{
}

EncounterMap EncounterMap::withoutCells(MapRequest request) { return EncounterMap(std::move(request), false); }

EncounterMap::EncounterMap(MapRequest request, bool cells)
    : m_grid(std::move(request))
{
    m_cellCount = static_cast<std::size_t>(columns()) * static_cast<std::size_t>(rows());
    if (cells) {
        m_storage.reset(allocateStorage(m_cellCount * sizeof(Encounter)));
        m_cells = reinterpret_cast<Encounter*>(m_storage.get()); // an Encounter begins its life in bytes
    }
    m_computed.assign(static_cast<std::size_t>(rows()), 0);
    m_rowCounts.resize(static_cast<std::size_t>(rows()));
}

EncounterMap::EncounterMap(const EncounterMap& other)
    : m_grid(other.m_grid)
    , m_storage(other.m_cells != nullptr ? allocateStorage(other.m_cellCount * sizeof(Encounter)) : nullptr)
    , m_cells(reinterpret_cast<Encounter*>(m_storage.get()))
    , m_cellCount(other.m_cellCount)
    , m_computed(other.m_computed)
    , m_rowCounts(other.m_rowCounts)
{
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

void EncounterMap::FreeStorage::operator()(std::byte* bytes) const { std::free(bytes); }

bool EncounterMap::complete() const
{
    return std::all_of(m_computed.begin(), m_computed.end(), [](unsigned char c) { return c != 0; });
}

void EncounterMap::setRow(int row, std::span<const Encounter> cells)
{
    if (row < 0 || row >= rows() || cells.size() != static_cast<std::size_t>(columns()))
        throw std::out_of_range("EncounterMap::setRow: no such row");
    if (m_cells == nullptr)
        throw std::logic_error("EncounterMap::setRow: a map without cells");
    std::copy(cells.begin(), cells.end(), m_cells + index(0, row));
    rowFilled(row);
}

std::span<Encounter> EncounterMap::rowStorage(int row)
{
    if (row < 0 || row >= rows())
        throw std::out_of_range("EncounterMap::rowStorage: no such row");
    if (m_cells == nullptr)
        throw std::logic_error("EncounterMap::rowStorage: a map without cells");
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
