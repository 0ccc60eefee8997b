// SPDX-License-Identifier: GPL-3.0-or-later

// The map window's start-up as app/mappa_main.cpp does it, ending at the window's first frame.

#include "desktop_ids.h"
#include "first_frame.h"
#include "map_window.h"
#include "map_window_command_line.h"
#include "program_setup.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTranslator qtTexts;
    zavrelo::setUpApplication(qtTexts);
    QApplication::setApplicationName(QString::fromLatin1(zavrelo::mapWindowProgramName));
    QGuiApplication::setDesktopFileName(QLatin1String(zavrelo::mapDesktopId));

    zavrelo::MapWindow window;
    zavrelo::bench::FirstFrame firstFrame(window);
    window.show();
    return QApplication::exec();
}
