// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The eight run parameters: their names, labels and values in a run state.

#include "run_state.h"

#include <optional>
#include <span>
#include <string_view>

namespace zavrelo {

// The two bodies, under whose headings the parameters' boxes stand.
enum class Body { Planet, Probe };

struct BodyInfo {
    Body body;
    std::string_view id;   // "planet", "probe": for the web page's keys
    std::string_view name; // the heading, UTF-8: "Pianeta", "Sonda"
};

const BodyInfo& bodyInfo(Body body);

// How the eight run parameters are named: on command lines and in tables, and in the window,
// where each box has a label under the heading of its body ("X iniziale" under "Sonda").
struct ParameterInfo {
    Parameter parameter;
    std::string_view name;       // planet_massa, ..., as the trace tool prints the armed state
    Body body;                   // whose heading the box stands under
    std::string_view label;      // the label beside the box, UTF-8
    std::string_view shortLabel; // the parameter named alone in a line of text ("sonda X"), UTF-8
};

// The eight, in the order of Parameter.
std::span<const ParameterInfo> parameterTable();

const ParameterInfo& parameterInfo(Parameter parameter);

// The parameter with that name, compared exactly.
std::optional<Parameter> parameterNamed(std::string_view name);

} // namespace zavrelo
