// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_scale_setup.h"

#include "window_scale.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>

namespace zavrelo {
namespace {

const char scaleVariable[] = "QT_SCALE_FACTOR";

// The factor the user's environment already asks Qt for; 1 when none or not a number.
double usersFactor()
{
    bool ok = false;
    const double factor = qgetenv(scaleVariable).toDouble(&ok);
    return ok && factor > 0.0 ? factor : 1.0;
}

// The free room of the screen a new window opens on (Qt's primary one), in the pixels the window
// is laid out in before our factor.
double fitOnScreen(int& qtArgc, char** qtArgv)
{
    const QGuiApplication probe(qtArgc, qtArgv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return smallestWindowScale;
    const QRect room = screen->availableGeometry();
    return animationScaleFitting(room.width(), room.height());
}

} // namespace

void setWindowScale(const WindowScale& scale, int& qtArgc, char** qtArgv)
{
    const double factor = scale.fit ? fitOnScreen(qtArgc, qtArgv) : scale.factor;
    if (factor == 1.0)
        return;
    qputenv(scaleVariable, QByteArray::number(usersFactor() * factor));
}

} // namespace zavrelo
