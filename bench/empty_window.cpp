// SPDX-License-Identifier: GPL-3.0-or-later

// An empty Qt Widgets window of the program's size, ending at its first frame: the start-up
// baseline.

#include "first_frame.h"
#include "twips.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(zavrelo::twipsRect(zavrelo::windowTwips).size());
    zavrelo::bench::FirstFrame firstFrame(window);
    window.show();
    return QApplication::exec();
}
