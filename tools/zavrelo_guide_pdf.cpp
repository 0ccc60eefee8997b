// SPDX-License-Identifier: GPL-3.0-or-later

// zavrelo-guide-pdf GUIDE.md FILE.pdf: prints the classroom guide as the programs' guide window
// lays it out, for `make docs`.

#include "guide_document.h"
#include "offscreen_application.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: zavrelo-guide-pdf GUIDE.md FILE.pdf\n", stderr);
        return 2;
    }
    const zavrelo::OffscreenApplication<QApplication> app(argv[0]);
    const QString error = zavrelo::writeGuidePdf(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "zavrelo-guide-pdf: %s: %s\n", argv[2], error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
