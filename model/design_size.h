// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window's designed places in twips, and the run it arms at its designed size.

#include "run_state.h"
#include "speeds.h"

#include <array>

namespace zavrelo {

// The window is laid out in twips; 15 twips make one logical pixel.
inline constexpr int twipsPerPixel = 15;
constexpr int pixelsFromTwips(int twips) { return (twips * 2 + twipsPerPixel) / (2 * twipsPerPixel); }

// A place as the window is designed, in twips, relative to the control's container.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A place in logical pixels; each of its numbers is rounded from twips on its own.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
constexpr PixelRect pixelsFromTwips(const TwipsRect& place)
{
    return {pixelsFromTwips(place.left), pixelsFromTwips(place.top), pixelsFromTwips(place.width),
            pixelsFromTwips(place.height)};
}

// The places of the window and of the controls that the tools, benchmarks and tests measure.
inline constexpr TwipsRect windowTwips{0, 0, 9690, 6735};
inline constexpr TwipsRect viewTwips{1680, 30, 7932, 5978};
inline constexpr TwipsRect monitorTwips{30, 4500, 1635, 1515};
// The distance, speed and gain readouts on the monitor panel.
inline constexpr std::array<TwipsRect, 3> readoutTwips{{{750, 270, 885, 375}, {750, 660, 885, 375}, {750, 1050, 885, 375}}};
// The status bar along the window's bottom edge, and the designed widths of its date and time
// panels in pixels (its hint panel is as wide as the plot view).
inline constexpr TwipsRect statusBarTwips{0, windowTwips.height - 315, windowTwips.width, 315};
inline constexpr int datePanelPixels = 54;
inline constexpr int timePanelPixels = 41;

// The sizes the planet radius depends on; the view's world lies inside its sunken border.
inline constexpr int viewWidthTwips = viewTwips.width;
inline constexpr int viewHeightTwips = viewTwips.height;
inline constexpr int viewBorderPixels = 2;
inline constexpr int planetMarkerTwips = 375;
inline constexpr int probeMarkerTwips = 135;

constexpr int designedViewInnerWidth() { return pixelsFromTwips(viewWidthTwips) - 2 * viewBorderPixels; }
constexpr int designedViewInnerHeight() { return pixelsFromTwips(viewHeightTwips) - 2 * viewBorderPixels; }

// The planet radius of the window at its designed size, about 23.8 world units.
inline float designedPlanetRadius()
{
    return planetRadius(pixelsFromTwips(planetMarkerTwips), designedViewInnerWidth());
}

// The run that the window at its designed size arms from these texts at the speed "max": the run
// of the tools and benchmarks.
inline RunState designedArmedRun(const ParameterTexts& texts)
{
    RunState state;
    setFrame(state, designedPlanetRadius());
    armRun(state, speedInfo(Speed::Max).text, texts);
    return state;
}

} // namespace zavrelo
