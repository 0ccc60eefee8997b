// SPDX-License-Identifier: GPL-3.0-or-later

#include "parameters.h"

#include "translatable.h"

#include <array>

namespace zavrelo {
namespace {

using P = Parameter;

// Groups and labels in Italian; the Qt layers translate them under the context "Parameter".
constexpr std::string_view planet = QT_TRANSLATE_NOOP("Parameter", "Pianeta");
constexpr std::string_view probe = QT_TRANSLATE_NOOP("Parameter", "Sonda");
constexpr std::array<ParameterInfo, parameterCount> table{{
    {P::PlanetMassa, "planet_massa", planet, QT_TRANSLATE_NOOP("Parameter", "massa")},
    {P::PlanetX, "planet_x", planet, QT_TRANSLATE_NOOP("Parameter", "X iniziale")},
    {P::PlanetVel, "planet_vel", planet, QT_TRANSLATE_NOOP("Parameter", "velocità")},
    {P::SferaInfluenza, "sfera_influenza", planet, QT_TRANSLATE_NOOP("Parameter", "sfera infl.")},
    {P::SondaX, "sonda_x", probe, QT_TRANSLATE_NOOP("Parameter", "X iniziale")},
    {P::SondaY, "sonda_y", probe, QT_TRANSLATE_NOOP("Parameter", "Y iniziale")},
    {P::SondaVelX, "sonda_vel_x", probe, QT_TRANSLATE_NOOP("Parameter", "vel. X")},
    {P::SondaVelY, "sonda_vel_y", probe, QT_TRANSLATE_NOOP("Parameter", "vel. Y")},
}};

} // namespace

std::span<const ParameterInfo> parameterTable() { return table; }

const ParameterInfo& parameterInfo(Parameter parameter) { return table[parameterIndex(parameter)]; }

std::optional<Parameter> parameterNamed(std::string_view name)
{
    for (const ParameterInfo& info : table)
        if (info.name == name)
            return info.parameter;
    return std::nullopt;
}

} // namespace zavrelo
