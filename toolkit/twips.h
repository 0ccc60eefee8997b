// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// twipsRect: a place given in twips, in logical pixels.

#include "design_size.h"

#include <QRect>

namespace zavrelo {

// A control's place and size, given in twips, in logical pixels.
inline QRect twipsRect(const TwipsRect& place)
{
    const PixelRect p = pixelsFromTwips(place);
    return QRect(p.left, p.top, p.width, p.height);
}

inline QRect twipsRect(int left, int top, int width, int height) { return twipsRect({left, top, width, height}); }

} // namespace zavrelo
