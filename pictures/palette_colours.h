// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// qcolour: the model's colours as Qt colours.

#include "palette.h"

#include <QColor>

namespace zavrelo {

inline QColor qcolour(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }
inline QColor qcolour(PaletteColour colour) { return qcolour(rgbOf(colour)); }

} // namespace zavrelo
