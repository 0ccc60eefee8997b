// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The preset table and the texts the window opens with.

#include "run_state.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

namespace zavrelo {

// A preset text: a small integer written by the integer-to-text rule, or a literal text.
using PresetValue = std::variant<std::int16_t, std::string_view>;

struct Preset {
    std::string_view title;
    std::array<PresetValue, parameterCount> values; // in the order of Parameter
};

// The eight scenarios, in the order of the preset list.
std::span<const Preset> presets();

// The row a title selects: the first whose title equals it exactly, else the fallback row,
// which holds the texts of "Zavrelo 1".
const Preset& presetFor(std::string_view title);

// The eight texts of a row, as written into the parameter boxes.
ParameterTexts presetTexts(const Preset& preset);

// The texts the parameter boxes hold when the window opens: those of "Zavrelo 1", but for a line
// break after the planet's X, which the lenient parse reads past.
const ParameterTexts& startUpTexts();

} // namespace zavrelo
