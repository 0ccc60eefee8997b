// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The --speed option of the animation window: the item of the speed list it opens on.

#include "speeds.h"

#include <optional>
#include <string>
#include <string_view>

namespace zavrelo {

class CommandLine;

void addSpeedOption(CommandLine& commandLine);

struct SpeedArgument {
    std::optional<Speed> speed; // empty when not given
    std::string error;                      // what is wrong with its value, for bad usage
};
SpeedArgument speedArgument(const CommandLine& commandLine);

} // namespace zavrelo
