// SPDX-License-Identifier: GPL-3.0-or-later

// zavrelo-mappa, the map window.

#include "desktop_ids.h"
#include "display_check.h"
#include "map_window.h"
#include "map_window_command_line.h"
#include "program_setup.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char** argv)
{
    // --help, --version and bad usage are answered before Qt looks for a display.
    const zavrelo::MapWindowStart start = zavrelo::readMapWindowCommandLine(argc, argv);
    if (start.exitStatus)
        return *start.exitStatus;
    if (const std::optional<int> status = zavrelo::exitWithoutDisplay(zavrelo::mapWindowProgramName))
        return *status;

    // Qt sees only the program's name, as the command line has nothing more for it.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    zavrelo::DisplayOpening opening(zavrelo::mapWindowProgramName);
    QApplication app(qtArgc, qtArgv);
    opening.opened();
    QTranslator qtTexts;
    // The animation's look and texts, under the map's own name and desktop entry.
    zavrelo::setUpApplication(qtTexts, start.language.value_or(zavrelo::Language::Italian));
    QApplication::setApplicationName(QString::fromLatin1(zavrelo::mapWindowProgramName));
    QGuiApplication::setDesktopFileName(QLatin1String(zavrelo::mapDesktopId));

    // The command line's language for this run; without one, the window's last choice.
    zavrelo::MapWindow window(start.language);
    window.show();
    return QApplication::exec();
}
