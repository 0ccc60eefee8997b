// SPDX-License-Identifier: GPL-3.0-or-later

#include "encounter_map.h"

#include "number_text.h"

#include <algorithm>
#include <stdexcept>

namespace zavrelo {
namespace {

std::vector<double> usedValues(const Axis& axis, const RunState& armed)
{
    std::vector<double> values(static_cast<std::size_t>(axis.steps));
    RunState state = armed;
    for (int i = 0; i < axis.steps; ++i) {
        setParameter(state, axis.parameter, axis.value(i));
        values[static_cast<std::size_t>(i)] = parameterValue(state, axis.parameter);
    }
    return values;
}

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
    const float single = toSingle(value);
    if (double(single) == value) {
        std::string text = roundTripSingleText(single);
        if (readsBackAs(parameter, text, value))
            return text;
    }
    return roundTripText(value);
}

} // namespace

std::string mapProblem(const MapRequest& request)
{
    std::string problem = gridProblem(request.x, request.y);
    if (problem.empty() && request.ticks < 1)
        problem = "the number of ticks must be at least 1";
    return problem;
}

EncounterMap::EncounterMap(MapRequest request)
    : request_(std::move(request))
{
    const std::string problem = mapProblem(request_);
    if (!problem.empty())
        throw std::invalid_argument(problem);
    armed_ = armedRun(request_.texts);
    xs_ = usedValues(request_.x, armed_);
    ys_ = usedValues(request_.y, armed_);
    cells_.resize(static_cast<std::size_t>(columns()) * static_cast<std::size_t>(rows()));
    computed_.assign(static_cast<std::size_t>(rows()), 0);
}

RunState EncounterMap::cellState(int column, int row) const
{
    RunState state = armed_;
    setParameter(state, request_.x.parameter, xValue(column));
    setParameter(state, request_.y.parameter, yValue(row));
    return state;
}

ParameterTexts EncounterMap::cellTexts(int column, int row) const
{
    ParameterTexts texts = request_.texts;
    texts[static_cast<std::size_t>(request_.x.parameter)] = boxText(request_.x.parameter, xValue(column));
    texts[static_cast<std::size_t>(request_.y.parameter)] = boxText(request_.y.parameter, yValue(row));
    return texts;
}

bool EncounterMap::complete() const
{
    return std::all_of(computed_.begin(), computed_.end(), [](unsigned char c) { return c != 0; });
}

void EncounterMap::setRow(int row, std::span<const Encounter> cells)
{
    if (row < 0 || row >= rows() || cells.size() != static_cast<std::size_t>(columns()))
        throw std::out_of_range("EncounterMap::setRow: no such row");
    std::copy(cells.begin(), cells.end(), cells_.begin() + static_cast<std::ptrdiff_t>(index(0, row)));
    computed_[static_cast<std::size_t>(row)] = 1;
}

} // namespace zavrelo
