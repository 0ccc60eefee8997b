// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Axis: one axis of an encounter map, and its reading from "name=from:to:steps".

#include "run_state.h"

#include <optional>
#include <string>
#include <string_view>

namespace zavrelo {

inline constexpr int minAxisSteps = 2;
inline constexpr int maxAxisSteps = 4096;

// One axis of an encounter map: `steps` values of one parameter from `from` to `to`, both included.
struct Axis {
    Parameter parameter = Parameter::SondaX;
    double from = 0.0;
    double to = 1.0;
    int steps = minAxisSteps;

    // Value i = from + i × (to − from) / (steps − 1), in double, before any rounding to single.
    double value(int i) const;
};

// Whether two neighbouring values of the axis are one value as the parameter holds it (in single
// or double): the range is narrower than the values' precision. Singles held at the largest
// single, beyond their range, are not counted.
bool finerThanPrecision(const Axis& axis);

// What is wrong with an axis, in one line naming the parameter; empty when it is usable.
// FROM and TO must be finite and differ, STEPS lie in 2..4096, every value be finite and each
// differ from the next as the parameter holds it.
std::string axisProblem(const Axis& axis);

// An axis from "NAME=FROM:TO:STEPS": NAME one of the parameter names, FROM and TO decimal numbers
// ("." as the separator in every locale, an optional sign and exponent), STEPS a whole number.
struct AxisParse {
    std::optional<Axis> axis;
    std::string error; // one line when axis is empty
};
AxisParse parseAxis(std::string_view text);

// What is wrong with two axes as the two sides of one map; empty when they can make one.
std::string gridProblem(const Axis& x, const Axis& y);

} // namespace zavrelo
