// SPDX-License-Identifier: GPL-3.0-or-later

#include "parameters.h"

#include "translatable.h"

#include <array>

namespace zavrelo {
namespace {

using P = Parameter;

// The texts are Italian; the Qt layers translate them under the context "Parameter".
constexpr std::array<BodyInfo, 2> bodies{{
    {Body::Planet, "planet", QT_TRANSLATE_NOOP("Parameter", "Pianeta")},
    {Body::Probe, "probe", QT_TRANSLATE_NOOP("Parameter", "Sonda")},
}};

// "X iniziale" and "Y iniziale" stand under both bodies: alone, the body's name tells them apart.
constexpr std::array<ParameterInfo, parameterCount> table{{
    {P::PlanetMassa, "planet_massa", Body::Planet, QT_TRANSLATE_NOOP("Parameter", "massa"),
     QT_TRANSLATE_NOOP("Parameter", "massa")},
    {P::PlanetX, "planet_x", Body::Planet, QT_TRANSLATE_NOOP("Parameter", "X iniziale"),
     QT_TRANSLATE_NOOP("Parameter", "pianeta X")},
    {P::PlanetVel, "planet_vel", Body::Planet, QT_TRANSLATE_NOOP("Parameter", "velocità"),
     QT_TRANSLATE_NOOP("Parameter", "velocità")},
    {P::SferaInfluenza, "sfera_influenza", Body::Planet, QT_TRANSLATE_NOOP("Parameter", "sfera infl."),
     QT_TRANSLATE_NOOP("Parameter", "sfera infl.")},
    {P::SondaX, "sonda_x", Body::Probe, QT_TRANSLATE_NOOP("Parameter", "X iniziale"),
     QT_TRANSLATE_NOOP("Parameter", "sonda X")},
    {P::SondaY, "sonda_y", Body::Probe, QT_TRANSLATE_NOOP("Parameter", "Y iniziale"),
     QT_TRANSLATE_NOOP("Parameter", "sonda Y")},
    {P::SondaVelX, "sonda_vel_x", Body::Probe, QT_TRANSLATE_NOOP("Parameter", "vel. X"),
     QT_TRANSLATE_NOOP("Parameter", "vel. X")},
    {P::SondaVelY, "sonda_vel_y", Body::Probe, QT_TRANSLATE_NOOP("Parameter", "vel. Y"),
     QT_TRANSLATE_NOOP("Parameter", "vel. Y")},
}};

} // namespace

// The index comes from a comparison, not from the enum's value, so the planet's entry must stay
// first in bodies and the probe's second. A value other than Planet gets the probe's entry.
const BodyInfo& bodyInfo(Body body) { return bodies[body == Body::Planet ? 0 : 1]; }

// The span views the static table without copying it, so it stays valid for the whole run.
std::span<const ParameterInfo> parameterTable() { return table; }

// Looks the row up by position and never checks its parameter field: a row moved out of order
// would silently give another parameter's names.
const ParameterInfo& parameterInfo(Parameter parameter) { return table[parameterIndex(parameter)]; }

std::optional<Parameter> parameterNamed(std::string_view name)
{
    // Searches by name, since labels repeat: "X iniziale" stands in two rows, while planet_x and
    // sonda_x differ. "Sonda_X" or an empty text matches no row.
    for (const ParameterInfo& info : table)
        if (info.name == name)
            return info.parameter;
    return std::nullopt;
}

} // namespace zavrelo
