// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The scenario of a run on a command line: --preset PRESET or the eight parameter texts.

#include "command_line.h"
#include "command_values.h"

#include <optional>
#include <string>

namespace zavrelo {

// The scenario of a run on a command line: "--preset PRESET" or the eight parameter texts, which
// are read as the window reads its boxes (scenarioArguments, command_values.h). zavrelo,
// zavrelo-trace and the other tools share it; a tool that requires it says so here, for its usage
// line, and to scenarioArguments.
void addScenario(CommandLine& commandLine, CommandLine::Presence presence = CommandLine::Presence::Optional);

} // namespace zavrelo
