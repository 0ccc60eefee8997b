// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How large the map window draws its texts: the desktop's font, the zoom steps, the size for an area.

#include <QSizeF>

#include <array>

class QFont;
class QScreen;

namespace zavrelo {

// The map window's zoom steps: the desktop's font size times these. Step 0 is the desktop's own.
inline constexpr std::array<double, 7> zoomFactors{1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
int zoomStepWithin(int step);

// How large the map and the chart draw their texts: at least `minimum` pixels, a little more as the
// area grows (less than a picture for a file, so that the cells keep the room), all of it times the
// zoom. A zoom the area has no room for stops where the picture still holds `ems`, its least width
// and height in its font's size, but never below the size without the zoom.
struct TextSize {
    double minimum = 12.0; // the desktop's font in pixels, zoomed; larger on a projector
    double zoom = 1.0;
};
double pictureFontPixels(QSizeF area, const TextSize& size, QSizeF ems);

// Bold and nothing else: a widget given it keeps the family and size it inherits, so the window's
// zoom reaches it.
QFont boldFont();

// The desktop's font in pixels, from its points at the screen's dots per inch when given so.
double desktopFontPixels(const QFont& font);
// The text a class reads from the back of the room on a screen shown in full: a 38th of its height.
double presentationFontPixels(const QScreen& screen);

} // namespace zavrelo
