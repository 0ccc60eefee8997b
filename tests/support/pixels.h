// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Pixels of the tests' pictures: colours near each other, lines and ink found in an image.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace zavrelo::test {

inline bool near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

// The pixel at a point given in the image's logical units.
inline QColor logicalPixel(const QImage& image, double x, double y)
{
    const double r = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>(std::floor(x * r)), static_cast<int>(std::floor(y * r)));
}

// The middle, in logical units, of the pixels of one column that are near a colour, between two
// heights; none when no pixel is.
inline std::optional<double> colourHeight(
    const QImage& image, double x, QColor colour, double top, double bottom, int tolerance = 40)
{
    const double r = image.devicePixelRatio();
    const int column = static_cast<int>(std::floor(x * r));
    double sum = 0;
    int count = 0;
    for (int y = std::max(0, static_cast<int>(top * r)); y < std::min(image.height(), static_cast<int>(bottom * r));
         ++y) {
        if (near(image.pixelColor(column, y), colour, tolerance)) {
            sum += y + 0.5;
            ++count;
        }
    }
    if (count == 0)
        return std::nullopt;
    return sum / count / r;
}

// Whether a line of this colour crosses the column at x within 2 logical pixels of expectedY,
// looked for between top and bottom, and a message naming the place (`what`) and what was found.
inline std::pair<bool, QByteArray> lineAt(const QImage& image, double x, QColor colour, double top, double bottom,
                                          double expectedY, const QByteArray& what)
{
    const std::optional<double> y = colourHeight(image, x, colour, top, bottom, 24);
    const bool found = y && std::fabs(*y - expectedY) < 2.0;
    return {found, what + ": found " + (y ? QByteArray::number(*y) : QByteArray("nothing")) + ", expected "
                       + QByteArray::number(expectedY)};
}

// Whether there is ink (a dark pixel, as text is) on the row at y between left and right.
inline bool inkBetween(const QImage& image, double left, double right, double y)
{
    for (double x = left; x < right; x += 0.5)
        if (logicalPixel(image, x, y).lightness() < 100)
            return true;
    return false;
}

// The bounding box, in device pixels, of the pixels that differ between two images of one size.
inline QRect difference(const QImage& a, const QImage& b, const QRect& within)
{
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace zavrelo::test
