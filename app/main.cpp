// SPDX-License-Identifier: GPL-3.0-or-later

#include "display_check.h"
#include "guide_window.h"
#include "program_command_line.h"
#include "program_setup.h"
#include "window_scale_setup.h"
#include "zavrelo.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char** argv)
{
    // --help, --version and bad usage are answered before Qt looks for a display.
    const zavrelo::ProgramStart start = zavrelo::readProgramCommandLine(argc, argv);
    if (start.exitStatus)
        return *start.exitStatus;
    if (const std::optional<int> status = zavrelo::exitWithoutDisplay(zavrelo::programName))
        return *status;

    // Qt sees only the program's name: a parameter text might read as one of its own options.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    // From here Qt opens the display: for the scale that fits its screen, then for the window.
    zavrelo::DisplayOpening opening(zavrelo::programName);
    if (start.scale)
        zavrelo::setWindowScale(*start.scale, qtArgc, qtArgv);
    QApplication app(qtArgc, qtArgv);
    opening.opened();
    QTranslator qtTexts;
    zavrelo::setUpApplication(qtTexts, start.language);

    if (start.guide) {
        zavrelo::showGuide();
        return QApplication::exec();
    }

    zavrelo::Zavrelo window;
    if (start.scenario)
        window.openWithTexts(*start.scenario);
    if (start.speed)
        window.openOnSpeed(*start.speed);
    zavrelo::addGuideKey(window);
    window.show();
    return QApplication::exec();
}
