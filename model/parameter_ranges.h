// SPDX-License-Identifier: GPL-3.0-or-later

// The range each parameter is explored over by default, as an axis of an encounter map.

#pragma once

#include "run_state.h"

namespace zavrelo {

// `steps` values from `from` to `to`, both included. Every preset's own value of the parameter that
// lies in the range falls on one of them, so a map over the range has a cell for the preset.
struct ParameterRange {
    Parameter parameter;
    double from;
    double to;
    int steps;
};

const ParameterRange& defaultRange(Parameter parameter);

} // namespace zavrelo
