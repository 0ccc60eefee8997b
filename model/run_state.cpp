#include "run_state.h"

#include "number_text.h"

#include <cmath>
#include <limits>

namespace zavrelo {

float toSingle(double value)
{
    constexpr double largest = std::numeric_limits<float>::max();
    if (std::isfinite(value) && std::fabs(value) > largest)
        return value > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
    return static_cast<float>(value);
}

float worldWidth(double pixels, double innerWidthPixels)
{
    return toSingle(pixels * (std::fabs(scaleWidth) / innerWidthPixels));
}

float worldHeight(double pixels, double innerHeightPixels)
{
    return toSingle(pixels * (std::fabs(scaleHeight) / innerHeightPixels));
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
    place.top = toSingle(state.sonda_y + height / 2.0f);
    return place;
}

float spherePreviewRadius(std::string_view sferaText)
{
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
    if (speedText == "min")
        return 200;
    if (speedText == "max")
        return 1;
    return 100;
}

void armRun(RunState& state, std::string_view speedText, const ParameterTexts& texts)
{
    auto read = [&texts](Parameter p) { return lenientParse(textOf(texts, p)); };
    state.flagPrimoStep = true;
    state.msec = intervalForSpeed(speedText);
    state.planet_massa = read(Parameter::PlanetMassa);
    state.planet_x = read(Parameter::PlanetX);
    state.planet_vel = toSingle(read(Parameter::PlanetVel));
    state.sfera_influenza = toSingle(read(Parameter::SferaInfluenza));
    state.sonda_x = read(Parameter::SondaX);
    state.sonda_y = read(Parameter::SondaY);
    state.sonda_vel_x = read(Parameter::SondaVelX);
    state.sonda_vel_y = toSingle(read(Parameter::SondaVelY));
}

} // namespace zavrelo
