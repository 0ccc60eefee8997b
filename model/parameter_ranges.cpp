// SPDX-License-Identifier: GPL-3.0-or-later

#include "parameter_ranges.h"

#include <array>

namespace zavrelo {
namespace {

using P = Parameter;

// Steps of 2.5, 5, 0.02, 2, 5, 5, 0.02 and 0.02: the presets' values are multiples of them.
constexpr std::array<ParameterRange, parameterCount> table{{
    {P::PlanetMassa, 0, 500, 201},
    {P::PlanetX, 0, 1000, 201},
    {P::PlanetVel, -2, 2, 201},
    {P::SferaInfluenza, 0, 400, 201},
    {P::SondaX, 0, 1000, 201},
    {P::SondaY, 0, 800, 161},
    {P::SondaVelX, -2, 2, 201},
    {P::SondaVelY, 0.2, 3, 141},
}};

} // namespace

const ParameterRange& defaultRange(Parameter parameter) { return table[parameterIndex(parameter)]; }

} // namespace zavrelo
