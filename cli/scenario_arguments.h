// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The scenario of a run on a command line: --preset TITLE or the eight parameter texts.

#include "command_line.h"
#include "run_state.h"

#include <optional>
#include <string>

namespace zavrelo {

// The scenario of a run on a command line: "--preset TITLE" or the eight parameter texts, which
// are read as the window reads its boxes. zavrelo, zavrelo-trace and the other tools share it; a
// tool that requires it says so here, for its usage line, and to scenarioArguments.
void addScenario(CommandLine& commandLine, CommandLine::Presence presence = CommandLine::Presence::Optional);

struct ScenarioArguments {
    std::optional<ParameterTexts> texts; // empty when the command line names no scenario
    std::string error;                   // what is wrong with it, for bad usage
    std::string presetTitle;             // the preset's title; empty for texts given one by one
};

// The scenario the command line gives. A required one must be there; one that is not required
// may be left out entirely.
ScenarioArguments scenarioArguments(const CommandLine& commandLine, bool required);

} // namespace zavrelo
