#pragma once

#include "run_state.h"

namespace zavrelo {

// The window is laid out in twips; 15 twips make one logical pixel.
inline constexpr int twipsPerPixel = 15;
constexpr int pixelsFromTwips(int twips) { return (twips * 2 + twipsPerPixel) / (2 * twipsPerPixel); }

// The sizes the planet radius depends on, as the window is designed.
inline constexpr int viewWidthTwips = 7932;
inline constexpr int viewHeightTwips = 5978;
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

} // namespace zavrelo
