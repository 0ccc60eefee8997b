// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The colours of an encounter's chart, for any edition to paint.

#include "palette.h"

namespace zavrelo {

inline constexpr Rgb chartSpeedRgb{0xd5, 0x5e, 0x00};         // Okabe and Ito's vermillion
inline constexpr Rgb chartRelativeSpeedRgb{0x00, 0x72, 0xb2}; // and their blue
inline constexpr Rgb chartDistanceRgb{0x20, 0x20, 0x20};
inline constexpr Rgb chartInsideRgb{0xe8, 0xe8, 0xe8}; // the band of the ticks inside the sphere
inline constexpr Rgb chartGridRgb{0xe4, 0xe4, 0xe4};
inline constexpr Rgb chartEventRgb{0x60, 0x60, 0x60}; // the dashed marks of the entry, exit and crash

} // namespace zavrelo
