// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the map window keeps from one run of the program to the next.

#include "map_entries.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QSettings;

namespace zavrelo {

// What the map window keeps from one run of the program to the next.
struct MapWindowSettings {
    MapEntries entries = defaultEntries();
    QByteArray geometry; // QWidget::saveGeometry
    QByteArray splitter; // the share of the map and the chart
    QString folder;      // where the last picture or table was saved
    int zoomStep = 0;    // the window's zoom, a step of zoomFactors
    double msPerCellTick = 0; // what the last map measured, within measuredRates; 0 before any
    // A map was being computed when these were saved: set while the window computes, so that a
    // run that ended in the middle of one (a crash, a kill) does not compute it again at start-up.
    bool computing = false;
};

// The rates a map can have measured, in ms per cell and tick: a saved rate is clamped to them.
inline constexpr double fastestRate = 1e-8;
inline constexpr double slowestRate = 1e3;

// The map window's settings file, $XDG_CONFIG_HOME/Trelvin/zavrelo-mappa.ini; the animation keeps none.
std::unique_ptr<QSettings> openMapSettings();

void saveMapSettings(QSettings& settings, const MapWindowSettings& values);
// Anything missing or unreadable is left at its default.
MapWindowSettings loadMapSettings(const QSettings& settings);

} // namespace zavrelo
