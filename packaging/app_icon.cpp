// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_icon.h"

#include <QSize>
#include <QString>

QIcon zavreloIcon()
{
    // Qt's SVG plugin is not part of the build, so the icon is the set of pre-rendered PNGs. The
    // window needs no more than 64 pixels; the larger sizes are for the installed icon theme, and
    // decoding them would slow the start.
    QIcon icon;
    for (const int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/zavrelo/icons/zavrelo-%1.png").arg(size), QSize(size, size));
    return icon;
}
