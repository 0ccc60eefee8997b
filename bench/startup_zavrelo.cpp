// SPDX-License-Identifier: GPL-3.0-or-later

// The program's start-up as app/main.cpp does it, ending at the window's first frame.

#include "first_frame.h"
#include "program_setup.h"
#include "zavrelo.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTranslator qtTexts;
    zavrelo::setUpApplication(qtTexts);

    zavrelo::Zavrelo window;
    zavrelo::bench::FirstFrame firstFrame(window);
    window.show();
    return QApplication::exec();
}
