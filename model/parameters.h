// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The eight run parameters: their names, labels and values in a run state.

#include "run_state.h"

#include <optional>
#include <span>
#include <string_view>

namespace zavrelo {

// How the eight run parameters are named: on command lines and in tables, and in the window,
// where each box has a label under the heading of its body ("X iniziale" under "Sonda").
struct ParameterInfo {
    Parameter parameter;
    std::string_view name;  // planet_massa, ..., as the trace tool prints the armed state
    std::string_view group; // "Pianeta" or "Sonda"
    std::string_view label; // the label beside the box, UTF-8
};

// The eight, in the order of Parameter.
std::span<const ParameterInfo> parameterTable();

const ParameterInfo& parameterInfo(Parameter parameter);

// The parameter with that name, compared exactly.
std::optional<Parameter> parameterNamed(std::string_view name);

} // namespace zavrelo
