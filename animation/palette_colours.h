// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "palette.h"

#include <QColor>

namespace zavrelo {

// Turns a palette entry into a QColor with the same red, green and blue.
inline QColor qcolour(PaletteColour colour)
{
    const Rgb rgb = rgbOf(colour);
    return QColor(rgb.r, rgb.g, rgb.b);
}

} // namespace zavrelo
