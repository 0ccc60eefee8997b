// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace zavrelo {
namespace {

QFont makeFont(const QStringList& families, double points, bool bold, bool italic = false)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferMatch);
    return font;
}

// Liberation Sans keeps the narrow captions of MS Sans Serif inside their boxes; DejaVu is wider.
const QStringList sansFamilies{"Liberation Sans", "Arial", "DejaVu Sans", "Sans Serif"};

} // namespace

QFont sansSerifFont(bool bold) { return makeFont(sansFamilies, 8.25, bold); }

QFont arialFont(double points, bool bold) { return makeFont(sansFamilies, points, bold); }

QFont timesFont(double points, bool bold)
{
    return makeFont({"Liberation Serif", "Times New Roman", "DejaVu Serif", "Serif"}, points, bold);
}

QFont comicFont(double points, bool bold, bool italic)
{
    return makeFont({"Comic Neue", "Comic Sans MS", "DejaVu Sans"}, points, bold, italic);
}

QFont pictureFont(double pixels, bool bold)
{
    QFont font = arialFont(8.25, bold);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    return font;
}

// Debian has no metric twin of Arial Black; DejaVu Sans Bold is the heaviest common sans, and its
// condensed cut keeps "CRASH !!!" on one line of the banner as Arial Black did.
QFont arialBlackFont(double points)
{
    return makeFont({"DejaVu Sans Condensed", "DejaVu Sans", "Arial Black", "Liberation Sans"}, points, true);
}

} // namespace zavrelo
