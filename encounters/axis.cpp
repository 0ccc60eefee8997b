// SPDX-License-Identifier: GPL-3.0-or-later

#include "axis.h"

#include "parameters.h"

#include "decimal_text.h"

#include <charconv>
#include <cmath>

namespace zavrelo {
namespace {

// Reads an axis written as NAME=FROM:TO:STEPS, checks it and computes the value at each of its
// steps. parseAxis splits the text and reads the numbers, then hands the built Axis to
// axisProblem, which holds the rules on ranges; gridProblem applies the same rules to a pair of
// axes. Problems travel as texts, and an empty one means that none was found. Axis::value checks
// nothing itself, so an axis should pass axisProblem first.
std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::string parameterNames()
{
    std::string names;
    for (const ParameterInfo& info : parameterTable()) {
        if (!names.empty())
            names += ", ";
        names += info.name;
    }
    return names;
}

// A whole-text decimal number, in the "C" form whatever the locale. A leading '+' is allowed too.
// An underflow is a number, its nearest double 0; an overflow is not.
std::optional<double> readNumber(std::string_view text)
{
    // Takes off one plus sign, so "+5" is read as "5". "+-5" keeps its plus, or it would turn into
    // a valid "-5".
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    const DecimalRead read = readDecimal(text);
    if (read.length == 0 || read.length != text.size() || read.range == DecimalRead::Range::Overflow)
        return std::nullopt;
    return read.value;
}

std::optional<int> readSteps(std::string_view text)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "5.0", "+5", blanks and an empty text are refused, and so
    // is a value too large for an int. The limits on the steps are left to axisProblem.
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string stepsProblem(std::string_view name)
{
    return std::string(name) + ": STEPS must be a whole number from " + std::to_string(minAxisSteps) + " to "
        + std::to_string(maxAxisSteps);
}

} // namespace

// Here i runs from 0 to steps - 1, with both ends included: from 0 to 10 in 5 steps gives 0, 2.5,
// 5, 7.5 and 10.
double Axis::value(int i) const { return from + (double(i) * (to - from)) / double(steps - 1); }

std::string axisProblem(const Axis& axis)
{
    const std::string_view name = parameterInfo(axis.parameter).name;
    // Comes before the comparisons below, since a NaN differs from everything, itself included,
    // and would pass the next test.
    if (!std::isfinite(axis.from) || !std::isfinite(axis.to))
        return std::string(name) + ": FROM and TO must be finite numbers";
    // Only equal ends are refused. FROM may be the larger, and the values then go down: 10 to 0 in
    // 5 steps gives 10, 7.5, 5, 2.5 and 0.
    if (axis.from == axis.to)
        return std::string(name) + ": FROM and TO must differ";
    if (axis.steps < minAxisSteps || axis.steps > maxAxisSteps)
        return stepsProblem(name);
    // The largest step product is the last value's; beyond it the values would overflow.
    if (!std::isfinite(double(axis.steps - 1) * (axis.to - axis.from)))
        return std::string(name) + ": the range from FROM to TO is too wide";
    return {};
}

AxisParse parseAxis(std::string_view text)
{
    const std::string form = "expected NAME=FROM:TO:STEPS, got " + quoted(text);
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return {std::nullopt, form};
    const std::string_view name = text.substr(0, equals);
    const std::optional<Parameter> parameter = parameterNamed(name);
    if (!parameter)
        return {std::nullopt, "unknown parameter " + quoted(name) + " (one of " + parameterNames() + ")"};

    const std::string_view range = text.substr(equals + 1);
    const std::size_t colon1 = range.find(':');
    // Without a first colon the second is missing as well, so the single test below refuses none,
    // one, or more than two.
    const std::size_t colon2 = colon1 == std::string_view::npos ? colon1 : range.find(':', colon1 + 1);
    if (colon2 == std::string_view::npos || range.find(':', colon2 + 1) != std::string_view::npos)
        return {std::nullopt, form};
    // For "0:10:5" the colons are at 1 and 4, so TO starts at 2 and is 4 - 1 - 1 = 2 characters
    // long: "10".
    const std::string_view fromText = range.substr(0, colon1);
    const std::string_view toText = range.substr(colon1 + 1, colon2 - colon1 - 1);
    const std::string_view stepsText = range.substr(colon2 + 1);

    const std::optional<double> from = readNumber(fromText);
    if (!from)
        return {std::nullopt, std::string(name) + ": FROM is not a finite number: " + quoted(fromText)};
    const std::optional<double> to = readNumber(toText);
    if (!to)
        return {std::nullopt, std::string(name) + ": TO is not a finite number: " + quoted(toText)};
    const std::optional<int> steps = readSteps(stepsText);
    if (!steps)
        return {std::nullopt, stepsProblem(name) + ", got " + quoted(stepsText)};

    // The three numbers have been read by now; what can still fail is how they fit together, such
    // as equal ends or too many steps.
    const Axis axis{*parameter, *from, *to, *steps};
    std::string problem = axisProblem(axis);
    if (!problem.empty())
        return {std::nullopt, std::move(problem)};
    return {axis, {}};
}

std::string gridProblem(const Axis& x, const Axis& y)
{
    // One parameter cannot take two values at the same grid point. After this the problem of x is
    // reported before that of y.
    if (x.parameter == y.parameter)
        return std::string(parameterInfo(x.parameter).name) + " is on both axes";
    std::string problem = axisProblem(x);
    return problem.empty() ? axisProblem(y) : problem;
}

} // namespace zavrelo
