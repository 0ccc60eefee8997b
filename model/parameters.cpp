// SPDX-License-Identifier: GPL-3.0-or-later

#include "parameters.h"

#include <array>

namespace zavrelo {
namespace {

using P = Parameter;

// Holds one constant row of names and labels per run parameter and answers lookups on it. The rows
// must stand in the order of Parameter, because parameterInfo indexes the table by enumerator
// without checking which parameter the row names; parameterNamed scans it instead.
constexpr std::array<ParameterInfo, parameterCount> table{{
    {P::PlanetMassa, "planet_massa", "Pianeta", "massa"},
    {P::PlanetX, "planet_x", "Pianeta", "X iniziale"},
    {P::PlanetVel, "planet_vel", "Pianeta", "velocità"},
    {P::SferaInfluenza, "sfera_influenza", "Pianeta", "sfera infl."},
    {P::SondaX, "sonda_x", "Sonda", "X iniziale"},
    {P::SondaY, "sonda_y", "Sonda", "Y iniziale"},
    {P::SondaVelX, "sonda_vel_x", "Sonda", "vel. X"},
    {P::SondaVelY, "sonda_vel_y", "Sonda", "vel. Y"},
}};

} // namespace

std::span<const ParameterInfo> parameterTable() { return table; }

const ParameterInfo& parameterInfo(Parameter parameter) { return table[parameterIndex(parameter)]; }

std::optional<Parameter> parameterNamed(std::string_view name)
{
    for (const ParameterInfo& info : table)
        if (info.name == name)
            return info.parameter;
    // Letter case and spaces count, so "Planet_X" ends here too.
    return std::nullopt;
}

} // namespace zavrelo
