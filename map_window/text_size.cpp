// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_size.h"

#include "picture_style.h"

#include <QFont>
#include <QFontInfo>
#include <QScreen>

#include <algorithm>

namespace zavrelo {

// Works out the text sizes for the window's zoom, for its pictures and for a presentation, and
// keeps the zoom step a valid index of zoomFactors.
int zoomStepWithin(int step) { return std::clamp(step, 0, int(zoomFactors.size()) - 1); }

double pictureFontPixels(QSizeF area, const TextSize& size)
{
    // The minimum is not multiplied here: applyTextSize has already put the zoom into it.
    return std::max(size.minimum, size.zoom * PictureStyle::fontPixelsFor(area.width(), area.height()));
}

QFont boldFont()
{
    QFont font;
    font.setBold(true);
    return font;
}

double desktopFontPixels(const QFont& font) { return QFontInfo(font).pixelSize(); }

// A screen 1080 pixels high gives 1080 / 38, about 28.4 pixels.
double presentationFontPixels(const QScreen& screen) { return screen.geometry().height() / 38.0; }

} // namespace zavrelo
