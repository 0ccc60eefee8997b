// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The command line of zavrelo: a scenario to open, --help and --version.

#include "language.h"
#include "run_state.h"
#include "scale_argument.h"
#include "speeds.h"

#include <QString>

#include <optional>
#include <string_view>

namespace zavrelo {

// The name the program gives itself in its messages.
inline constexpr const char* programName = "zavrelo";

struct ProgramStart {
    std::optional<int> exitStatus;          // set: the command line has been answered, exit with this
    std::optional<ParameterTexts> scenario; // the texts to open the window with, if any
    std::optional<WindowScale> scale;       // how much larger to show the window, if asked
    std::optional<Speed> speed;             // the speed to open on, if asked
    bool guide = false;                     // open the classroom guide instead of the window
    Language language = Language::Italian;  // the language of the window and the guide
};

// Where --help says the classroom guide is installed, and what is beside it.
QString guideHelp();

// Reads "zavrelo [--language L] [--guide | [--scale F] [--speed S] [--preset PRESET | TEXT×8]]", --help and
// --version; needs no display.
ProgramStart readProgramCommandLine(int argc, const char* const* argv);

} // namespace zavrelo
