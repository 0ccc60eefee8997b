// SPDX-License-Identifier: GPL-3.0-or-later

// An empty Qt Widgets window of the program's size with one caption, ending at its first frame: the
// start-up of the least window that shows text, which already pays for the font system.

#include "first_frame.h"
#include "twips.h"
#include "version.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(zavrelo::twipsRect(zavrelo::windowTwips).size());
    auto* caption = new QLabel(QStringLiteral("Zavrelo vers ") + QLatin1String(zavrelo::programVersion), &window);
    caption->move(8, 8);
    zavrelo::bench::FirstFrame firstFrame(window);
    window.show();
    return QApplication::exec();
}
