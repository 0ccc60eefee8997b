// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The old program's fonts, mapped onto Debian's stand-ins.

#include <QFont>

namespace zavrelo {

// The old program's fonts, mapped onto Debian's stand-ins. Sizes are points at 96 dots per inch,
// given to Qt in pixels so that the layout does not depend on the screen's resolution.
QFont sansSerifFont(bool bold = false); // MS Sans Serif 8.25
QFont arialFont(double points, bool bold);
QFont timesFont(double points, bool bold);
QFont comicFont(double points, bool bold, bool italic);
QFont arialBlackFont(double points);

// The sans family of the labels at a size in pixels, for pictures drawn at any size.
QFont pictureFont(double pixels, bool bold = false);

} // namespace zavrelo
