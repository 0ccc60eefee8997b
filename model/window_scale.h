// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The factors the animation window may be shown larger by, and the largest that fits a screen.

#include "design_size.h"

#include <algorithm>
#include <cmath>

namespace zavrelo {

// The factors the animation window may be shown larger by: 1 to 4 in steps of a quarter.
inline constexpr double smallestWindowScale = 1.0;
inline constexpr double largestWindowScale = 4.0;
inline constexpr double windowScaleStep = 0.25;

constexpr bool isWindowScaleStep(double factor)
{
    if (!(factor >= smallestWindowScale && factor <= largestWindowScale))
        return false;
    const double steps = factor / windowScaleStep;
    return steps == double(static_cast<long long>(steps));
}

// The largest step at which a window of width × height fits in a room of roomWidth × roomHeight
// (all in the same pixels); the smallest when not even that fits.
inline double fittingWindowScale(double width, double height, double roomWidth, double roomHeight)
{
    const double fits = std::min(roomWidth / width, roomHeight / height);
    const double steps = std::floor(fits / windowScaleStep);
    return std::clamp(steps * windowScaleStep, smallestWindowScale, largestWindowScale);
}

// What a desktop's window frame may add around the window, in the desktop's pixels: a title bar
// and thin edges, which Qt's scale does not enlarge.
inline constexpr int frameAllowanceWidth = 10;
inline constexpr int frameAllowanceHeight = 40;

// The largest step at which the animation window and its frame fit a screen's free room.
inline double animationScaleFitting(double roomWidth, double roomHeight)
{
    return fittingWindowScale(pixelsFromTwips(windowTwips.width), pixelsFromTwips(windowTwips.height),
                              roomWidth - frameAllowanceWidth, roomHeight - frameAllowanceHeight);
}

} // namespace zavrelo
