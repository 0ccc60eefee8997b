// SPDX-License-Identifier: GPL-3.0-or-later

#include "parameters.h"

#include <array>

namespace zavrelo {
namespace {

using P = Parameter;

constexpr std::array<BodyInfo, 2> bodies{{
    {Body::Planet, "planet", "Pianeta"},
    {Body::Probe, "probe", "Sonda"},
}};

// "X iniziale" and "Y iniziale" stand under both bodies: alone, the body's name tells them apart.
constexpr std::array<ParameterInfo, parameterCount> table{{
    {P::PlanetMassa, "planet_massa", Body::Planet, "massa", "massa"},
    {P::PlanetX, "planet_x", Body::Planet, "X iniziale", "pianeta X"},
    {P::PlanetVel, "planet_vel", Body::Planet, "velocità", "velocità"},
    {P::SferaInfluenza, "sfera_influenza", Body::Planet, "sfera infl.", "sfera infl."},
    {P::SondaX, "sonda_x", Body::Probe, "X iniziale", "sonda X"},
    {P::SondaY, "sonda_y", Body::Probe, "Y iniziale", "sonda Y"},
    {P::SondaVelX, "sonda_vel_x", Body::Probe, "vel. X", "vel. X"},
    {P::SondaVelY, "sonda_vel_y", Body::Probe, "vel. Y", "vel. Y"},
}};

} // namespace

const BodyInfo& bodyInfo(Body body) { return bodies[body == Body::Planet ? 0 : 1]; }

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
