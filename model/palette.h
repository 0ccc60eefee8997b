// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The colours of the animation: the palette numbers it uses and the panels' own two.

#include <cstdint>

namespace zavrelo {

// The classic 16-colour palette numbers the program uses, with their RGB values.
enum class PaletteColour : std::uint8_t {
    DarkBlue = 1,      // the view's background
    LightRed = 12,     // trail inside the sphere of influence
    LightMagenta = 13, // sphere preview, banner flash
    Yellow = 14,       // trail after a gain
    BrightWhite = 15,  // trail before the encounter
};

struct Rgb {
    std::uint8_t r, g, b;
    friend bool operator==(Rgb, Rgb) = default;
};

constexpr Rgb rgbOf(PaletteColour colour)
{
    switch (colour) {
    case PaletteColour::DarkBlue:
        return {0, 0, 128};
    case PaletteColour::LightRed:
        return {255, 0, 0};
    case PaletteColour::LightMagenta:
        return {255, 0, 255};
    case PaletteColour::Yellow:
        return {255, 255, 0};
    case PaletteColour::BrightWhite:
        return {255, 255, 255};
    }
    return {0, 0, 0};
}

// The window's panels, in colours outside those 16: the parameters' teal and the monitor's light yellow.
inline constexpr Rgb panelTeal{0, 128, 128};
inline constexpr Rgb monitorYellow{255, 255, 128};

constexpr int paletteNumber(PaletteColour colour) { return static_cast<int>(colour); }

} // namespace zavrelo
