// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The --scale option of the animation window: a step from 1 to 4, or fit.

#include <optional>
#include <string>
#include <string_view>

namespace zavrelo {

class CommandLine;

// "--scale F" or "--scale fit": how much larger than designed the animation window opens.
struct WindowScale {
    bool fit = false;     // the largest step at which the whole window fits its screen
    double factor = 1.0;  // otherwise this step
    friend bool operator==(const WindowScale&, const WindowScale&) = default;
};

void addScaleOption(CommandLine& commandLine);

// The scale a text names ("2", "1.25", "fit"); empty when it names none of the steps.
std::optional<WindowScale> readWindowScale(std::string_view text);

struct ScaleArgument {
    std::optional<WindowScale> scale; // empty when the option is not given
    std::string error;                // what is wrong with its value, for bad usage
};
ScaleArgument scaleArgument(const CommandLine& commandLine);

} // namespace zavrelo
