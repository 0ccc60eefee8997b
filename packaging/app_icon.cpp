#include "app_icon.h"

#include <QSize>
#include <QString>

QIcon zavreloIcon()
{
    // Qt's SVG plugin is not part of the build, so the icon is the set of pre-rendered PNGs.
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/zavrelo/icons/zavrelo-%1.png").arg(size), QSize(size, size));
    return icon;
}
