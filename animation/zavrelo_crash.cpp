// SPDX-License-Identifier: GPL-3.0-or-later

// The crash alarm: it holds the window until it has ended.

#include "zavrelo.h"

#include "captions.h"
#include "input_flush.h"
#include "label.h"
#include "marker.h"
#include "palette_colours.h"
#include "plot_view.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

namespace zavrelo {

void Zavrelo::crash()
{
    QApplication::beep();
    // The in-sphere notice as the crashing tick left it, painted now, while the banner over part of
    // it is still empty: the flashes repaint only the banner and the planet.
    pbox->repaint(lblSfera->geometry());
    lblCrash->setCaption(crashCaption());
    const QColor savedBack = planet->back;
    const QColor savedBorder = planet->border;
    pbox->setMarkerColours(planet, qcolour(PaletteColour::Yellow), qcolour(PaletteColour::LightRed));

    // Yellow, white, light magenta, twenty times; each flash is painted at once, since the event
    // loop does not run until the alarm is over.
    for (int j = 1; j <= 60; ++j) {
        lblCrash->setTextColour(qcolour(static_cast<PaletteColour>(13 + j % 3)));
        lblCrash->repaint();
        pbox->repaintMarker(planet);
        QThread::msleep(static_cast<unsigned long>(m_flashPause.count()));
    }

    clock->stop();
    pbox->setMarkerColours(planet, savedBack, savedBorder);
    enterIdle();
    lblCrash->setCaption(QString());
    pbox->clear();
    posiz_iniz();
    dropPendingInput();
}

} // namespace zavrelo
