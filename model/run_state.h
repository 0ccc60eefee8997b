// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// RunState: the state of one run, single and double precision where the program rounds.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zavrelo {

// The state of one run, in world units (x 0..1000 left to right, y 0..800 bottom to top) and ticks.
// Which variables are single and which double is part of the arithmetic: keep the types.
struct RunState {
    float x0 = 0.0f;            // horizontal centre of the view
    float y0 = 0.0f;            // vertical centre, the line the planet moves on
    float raggio_planet = 0.0f; // planet radius, half the planet marker's width
    double planet_massa = 0.0;
    double planet_x = 0.0;
    float planet_vel = 0.0f;
    float sfera_influenza = 0.0f;
    double sonda_x = 0.0;
    double sonda_y = 0.0;
    double sonda_vel_x = 0.0;
    float sonda_vel_y = 0.0f;
    double mod_vel = 0.0;
    double mod_vel_iniz = 0.0;
    std::int16_t msec = 0;
    bool flagPrimoStep = false;

    friend bool operator==(const RunState&, const RunState&) = default;
};

// The eight parameter boxes, in the order a run reads them.
enum class Parameter {
    PlanetMassa,
    PlanetX,
    PlanetVel,
    SferaInfluenza,
    SondaX,
    SondaY,
    SondaVelX,
    SondaVelY,
};
inline constexpr std::size_t parameterCount = 8;
using ParameterTexts = std::array<std::string, parameterCount>;

// Where a parameter stands in the tables that follow its order.
constexpr std::size_t parameterIndex(Parameter p) { return static_cast<std::size_t>(p); }

// Rounds a double to single precision. Finite values beyond single range become the largest
// single of their sign (a plain conversion would be undefined behaviour); inf and NaN stay.
float toSingle(double value);

// A view's user scale: the world coordinates of its inner area's top-left and bottom-right corners.
struct WorldScale {
    float left;
    float top;
    float right;
    float bottom;

    // Signed: a scale whose y grows upward has a negative height.
    constexpr float width() const { return right - left; }
    constexpr float height() const { return bottom - top; }
};
// The world the plot view shows: 1000 units across and 800 up, y growing upward.
inline constexpr WorldScale worldScale{0.0f, 800.0f, 1000.0f, 0.0f};
inline constexpr float scaleWidth = worldScale.width();
inline constexpr float scaleHeight = worldScale.height();

// A length in pixels along x of a view with that scale, expressed in world units, in single precision.
float worldWidth(double pixels, double innerWidthPixels, const WorldScale& scale = worldScale);
// A length in pixels along y of a view with that scale, expressed in world units, in single precision.
float worldHeight(double pixels, double innerHeightPixels, const WorldScale& scale = worldScale);

// The planet radius: the planet marker's width in world units, halved in single precision.
float planetRadius(double markerWidthPixels, double innerWidthPixels);

// Sets x0, y0 and raggio_planet, the values fixed when the window is laid out.
void setFrame(RunState& state, float planetRadiusWorld);

// A marker's place: its left and top edges in world units, as handed to the marker.
struct MarkerPlace {
    float left = 0.0f;
    float top = 0.0f;
};

// The planet marker is centred on planet_x; its top edge stands raggio_planet above y0.
MarkerPlace planetMarkerPlace(const RunState& state);
// The probe marker is centred on the probe; width and height are the marker's, in world units.
MarkerPlace probeMarkerPlace(const RunState& state, float width, float height);

// The radius of the sphere preview for the text of the sphere box: the sphere read from it less 6
// world units, and 0 where that is not positive (a sphere of 6 or less, a text without a number).
float spherePreviewRadius(std::string_view sferaText);

// Reads the typed start positions of the planet and the probe (the rest of the state is kept).
void readStartPositions(RunState& state, std::string_view planetX, std::string_view sondaX,
                        std::string_view sondaY);

// Timer interval for the text of the speed list (speeds.h): "media" 100, "min" 200, "max" 1, exact
// and case-sensitive; any other text 100, as "media".
std::int16_t intervalForSpeed(std::string_view speedText);

// Stores a parameter's value as a read of its box stores it: a single-precision parameter gets
// the value rounded to single.
void setParameter(RunState& state, Parameter parameter, double value);
// The value a parameter holds, widened to double.
double parameterValue(const RunState& state, Parameter parameter);

// Loads a run from the speed text and the eight parameter texts and marks its first tick.
void armRun(RunState& state, std::string_view speedText, const ParameterTexts& texts);

} // namespace zavrelo
