// SPDX-License-Identifier: GPL-3.0-or-later

#include "run_state.h"

#include "number_text.h"
#include "speeds.h"

#include <cmath>
#include <limits>

namespace zavrelo {

// Turns box texts and pixel measurements into the numbers a run works with, and those numbers into
// marker places. setFrame stores the radius that planetRadius derives from the marker's width, and
// must come before planetMarkerPlace, which reads it. armRun fills the interval and the eight
// parameters through lenientParse and setParameter. Doubles bound for single precision pass
// through toSingle, so a huge typed number saturates.
float toSingle(double value)
{
    constexpr double largest = std::numeric_limits<float>::max();
    // Infinity also exceeds the limit; the finite test is what lets it reach the cast unchanged.
    if (std::isfinite(value) && std::fabs(value) > largest)
        return value > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
    return static_cast<float>(value);
}

float worldWidth(double pixels, double innerWidthPixels, const WorldScale& scale)
{
    return toSingle(pixels * (std::fabs(scale.width()) / innerWidthPixels));
}

float worldHeight(double pixels, double innerHeightPixels, const WorldScale& scale)
{
    // The height of worldScale is 0 - 800 = -800, so the absolute value keeps lengths positive: 40
    // pixels of a 400-pixel view give 40 * (800 / 400) = 80.
    return toSingle(pixels * (std::fabs(scale.height()) / innerHeightPixels));
}

float planetRadius(double markerWidthPixels, double innerWidthPixels)
{
    return worldWidth(markerWidthPixels, innerWidthPixels) / 2.0f;
}

void setFrame(RunState& state, float planetRadiusWorld)
{
    state.raggio_planet = planetRadiusWorld;
    state.x0 = std::fabs(scaleWidth / 2.0f);
    state.y0 = std::fabs(scaleHeight / 2.0f);
}

MarkerPlace planetMarkerPlace(const RunState& state)
{
    MarkerPlace place;
    place.left = toSingle(state.planet_x - state.raggio_planet);
    place.top = state.y0 + state.raggio_planet;
    return place;
}

MarkerPlace probeMarkerPlace(const RunState& state, float width, float height)
{
    MarkerPlace place;
    place.left = toSingle(state.sonda_x - width / 2.0f);
    // World y grows upward, so the top edge is the centre plus half the height: sonda_y 400 and
    // height 20 give 410.
    place.top = toSingle(state.sonda_y + height / 2.0f);
    return place;
}

float spherePreviewRadius(std::string_view sferaText)
{
    // A sphere of 50 gives 44; one of 4 gives -2, which the next line turns into 0.
    const double radius = lenientParse(sferaText) - 6.0;
    return radius <= 0.0 ? 0.0f : toSingle(radius);
}

void readStartPositions(RunState& state, std::string_view planetX, std::string_view sondaX,
                        std::string_view sondaY)
{
    state.planet_x = lenientParse(planetX);
    state.sonda_x = lenientParse(sondaX);
    state.sonda_y = lenientParse(sondaY);
}

std::int16_t intervalForSpeed(std::string_view speedText)
{
    // Compares the list's item text, not the token that speedWithToken matches.
    for (const SpeedInfo& info : speedTable())
        if (info.text == speedText)
            return info.interval;
    return speedInfo(Speed::Media).interval;
}

void setParameter(RunState& state, Parameter parameter, double value)
{
    switch (parameter) {
    case Parameter::PlanetMassa:
        state.planet_massa = value;
        return;
    case Parameter::PlanetX:
        state.planet_x = value;
        return;
    case Parameter::PlanetVel:
        state.planet_vel = toSingle(value);
        return;
    case Parameter::SferaInfluenza:
        state.sfera_influenza = toSingle(value);
        return;
    case Parameter::SondaX:
        state.sonda_x = value;
        return;
    case Parameter::SondaY:
        state.sonda_y = value;
        return;
    case Parameter::SondaVelX:
        state.sonda_vel_x = value;
        return;
    case Parameter::SondaVelY:
        state.sonda_vel_y = toSingle(value);
        return;
    }
}

double parameterValue(const RunState& state, Parameter parameter)
{
    switch (parameter) {
    case Parameter::PlanetMassa:
        return state.planet_massa;
    case Parameter::PlanetX:
        return state.planet_x;
    case Parameter::PlanetVel:
        return state.planet_vel;
    case Parameter::SferaInfluenza:
        return state.sfera_influenza;
    case Parameter::SondaX:
        return state.sonda_x;
    case Parameter::SondaY:
        return state.sonda_y;
    case Parameter::SondaVelX:
        return state.sonda_vel_x;
    case Parameter::SondaVelY:
        return state.sonda_vel_y;
    }
    // Reached only by a value that is none of the enumerators.
    return 0.0;
}

// x0, y0, raggio_planet, mod_vel and mod_vel_iniz keep what they held, so the frame survives
// arming. The cast from index to Parameter relies on the enumerators running from 0 to
// parameterCount - 1.
void armRun(RunState& state, std::string_view speedText, const ParameterTexts& texts)
{
    state.flagPrimoStep = true;
    state.msec = intervalForSpeed(speedText);
    // The boxes are read in the order of Parameter.
    for (std::size_t i = 0; i < parameterCount; ++i)
        setParameter(state, static_cast<Parameter>(i), lenientParse(texts[i]));
}

} // namespace zavrelo
