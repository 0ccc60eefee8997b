// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_scale_setup.h"

#include "program_command_line.h"
#include "window_scale.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>

#include <cstdio>
#include <optional>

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
// is laid out in before our factor; none without a screen.
std::optional<QRect> screenRoom(int& qtArgc, char** qtArgv)
{
    const QGuiApplication probe(qtArgc, qtArgv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return std::nullopt;
    return screen->availableGeometry();
}

double fitting(const std::optional<QRect>& room)
{
    return room ? animationScaleFitting(room->width(), room->height()) : smallestWindowScale;
}

} // namespace

void setWindowScale(const WindowScale& scale, int& qtArgc, char** qtArgv)
{
    double factor = scale.factor;
    if (scale.fit) {
        factor = fitting(screenRoom(qtArgc, qtArgv));
    } else if (factor > smallestWindowScale) {
        // A step the screen cannot hold opens at the largest one it can, and says so.
        const std::optional<QRect> room = screenRoom(qtArgc, qtArgv);
        if (room && fitting(room) < factor) {
            std::fprintf(stderr, "%s: --scale %s does not fit the screen's %d x %d free pixels: opening at %s\n",
                         programName, QByteArray::number(factor).constData(), room->width(), room->height(),
                         QByteArray::number(fitting(room)).constData());
            factor = fitting(room);
        }
    }
    applyWindowScale(factor);
}

void applyWindowScale(double factor)
{
    if (factor == 1.0)
        return;
    qputenv(scaleVariable, QByteArray::number(usersFactor() * factor));
}

} // namespace zavrelo
