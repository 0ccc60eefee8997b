// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The preset table and the texts the window opens with.

#include "run_state.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace zavrelo {

// A preset text: a small integer written by the integer-to-text rule, or a literal text.
using PresetValue = std::variant<std::int16_t, std::string_view>;

// A preset: its id names it in settings, on command lines and to the web page; its title is the
// text people read (the preset list, pictures' titles) and nothing compares it but the animation's
// own list and the command lines that took titles before ids.
struct Preset {
    std::string_view id;    // lower-case ASCII, "zavrelo-1"
    std::string_view title; // UTF-8, "Zavrelo 1"
    std::array<PresetValue, parameterCount> values; // in the order of Parameter
};

// The eight scenarios, in the order of the preset list.
std::span<const Preset> presets();

// The preset with that id, compared exactly; none for another text.
const Preset* presetWithId(std::string_view id);

// The preset a command line names: by its id or by its title, each compared exactly.
const Preset* presetNamed(std::string_view name);

// The first preset whose eight texts these are; none for texts of one's own.
const Preset* presetWithTexts(const ParameterTexts& texts);

// The title of the preset with that id; empty for none, a scenario of one's own.
std::string presetTitle(std::string_view id);

// The ids of the presets in the order of the list, separated by ", ", for messages.
std::string presetIdList();

// The preset a title selects in the animation's list: the first whose title equals it exactly,
// else the fallback row, which holds the texts of "Zavrelo 1".
const Preset& presetFor(std::string_view title);

// The eight texts of a row, as written into the parameter boxes.
ParameterTexts presetTexts(const Preset& preset);

// The texts the parameter boxes hold when the window opens: those of "Zavrelo 1", but for a line
// break after the planet's X, which the lenient parse reads past.
const ParameterTexts& startUpTexts();

} // namespace zavrelo
