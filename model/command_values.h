// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The values of a program's options, once its command line is read, and the scenario they give:
// read the one way every edition reads them (the tools, and the web engine's twin of zavrelo-map).

#include "run_state.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zavrelo {

// The scenario on a command line: --preset PRESET (a preset's id or its title), or these texts in the order of the boxes.
inline constexpr std::string_view presetOption = "preset";
inline constexpr std::string_view presetValueName = "PRESET";
inline constexpr std::string_view scenarioTextNames[parameterCount] = {"MASSA", "X", "VEL", "SFERA",
                                                                       "SONDA_X", "SONDA_Y", "VEL_X", "VEL_Y"};

// What a command line gave, its options told apart: each option by its long name, and the texts
// after the options.
class CommandValues {
public:
    virtual bool given(std::string_view name) const = 0;
    // The option's value, as given.
    virtual std::string valueOf(std::string_view name) const = 0;
    virtual const std::vector<std::string>& texts() const = 0;

protected:
    ~CommandValues() = default;
};

// Each reader gives the value, or none and in `error` the sentence for bad usage.
// An option that counts `what` ("ticks"): a whole number from `least` to `most`. The sentence
// names the range, unless it is every whole number from 0 up.
std::optional<long> wholeNumberValue(const CommandValues& values, std::string_view name, long least, long most,
                                     const char* what, std::string& error);
// The file an option names ("-" among them, for the tools that take it as standard output):
// empty when the option is not given; given with an empty name, it needs a file name.
std::optional<std::string> fileValue(const CommandValues& values, std::string_view name, std::string& error);
// "--png and --chart name the same file" for the first two options, in this order, that name the
// same file; empty when none do. A file that is empty is no file.
std::string sameFileProblem(const std::vector<std::pair<std::string, std::string>>& files);

struct Preset;

// The scenario of a run: "--preset PRESET" or the eight parameter texts, which are read as the
// window reads its boxes.
struct ScenarioArguments {
    std::optional<ParameterTexts> texts; // empty when the command line names no scenario
    std::string error;                   // what is wrong with it, for bad usage
    const Preset* preset = nullptr;      // the preset named; none for texts given one by one
};

// The scenario the command line gives. A required one must be there; one that is not required
// may be left out entirely.
ScenarioArguments scenarioArguments(const CommandValues& values, bool required);

} // namespace zavrelo
