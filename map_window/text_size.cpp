// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_size.h"

#include <QFont>
#include <QFontInfo>
#include <QScreen>

#include <algorithm>

namespace zavrelo {

// Works out font sizes in pixels from an area, a zoom or a screen's height, and holds a zoom step
// within the table.
int zoomStepWithin(int step) { return std::clamp(step, 0, int(zoomFactors.size()) - 1); }

double pictureFontPixels(QSizeF area, const TextSize& size, QSizeF ems)
{
    const double grown = std::clamp(std::min(area.width() / 80.0, area.height() / 55.0), 8.0, 48.0);
    const double wanted = std::max(size.minimum, size.zoom * grown);
    const double fitting = std::min(area.width() / ems.width(), area.height() / ems.height());
    // With minimum 12, zoom 2 and ems 50 × 30, an area of 800 × 550 wants 20 but fits 16, so 16 is
    // used; the floor is 6.
    return std::max(size.minimum / size.zoom, std::min(wanted, fitting));
}

QFont boldFont()
{
    QFont font;
    font.setBold(true);
    return font;
}

double desktopFontPixels(const QFont& font) { return QFontInfo(font).pixelSize(); }

double presentationFontPixels(const QScreen& screen) { return screen.geometry().height() / 38.0; }

} // namespace zavrelo
