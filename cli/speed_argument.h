// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The --speed option of the animation window: the item of the speed list it opens on.

#include <optional>
#include <string>
#include <string_view>

namespace zavrelo {

class CommandLine;

void addSpeedOption(CommandLine& commandLine);

struct SpeedArgument {
    std::optional<std::string_view> speed; // an item of the speed list; empty when not given
    std::string error;                      // what is wrong with its value, for bad usage
};
SpeedArgument speedArgument(const CommandLine& commandLine);

} // namespace zavrelo
