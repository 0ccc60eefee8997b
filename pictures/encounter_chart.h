// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The encounter chart: the speeds and the distance of one run, tick by tick.

#include "run_record.h"

#include <QImage>
#include <QLocale>
#include <QRectF>

#include <string>

class QPainter;

namespace zavrelo {

struct ChartOptions {
    QLocale locale;          // numbers on the axes and in the sentence
    std::string presetTitle; // the scenario named in the title; empty for texts of one's own
    double fontPixels = 0;   // the text's size; 0 for the size that follows the area
};

// Where the parts of an encounter chart lie in the area it is drawn into, in the painter's
// logical units: the speeds above, the distance below, on one tick axis.
struct ChartLayout {
    QRectF area;
    double fontPixels = 12.0;
    QRectF title;
    QRectF sentence;      // the outcome and the gain, in words
    QRectF key;           // what each line is
    QRectF speedPanel;    // the speed in the plot's frame and relative to the planet
    QRectF distancePanel; // the distance to the planet
    double firstTick = 1.0;
    double lastTick = 2.0;
    double speedTop = 1.0;    // the speed at the top edge of its panel (0 at the bottom)
    double distanceTop = 1.0; // the same for the distance

    double tickX(double tick) const;
    double speedY(double speed) const;
    double distanceY(double distance) const;
};

ChartLayout layoutChart(const QRectF& area, const RunRecord& run, const ChartOptions& options = {});

void drawEncounterChart(QPainter& painter, const QRectF& area, const RunRecord& run, const ChartOptions& options = {});

// The chart on its own, `size` in logical pixels, on a white ground.
QImage encounterChartImage(
    const RunRecord& run, QSize size, qreal devicePixelRatio = 1.0, const ChartOptions& options = {});

// The line colours, for a window's own key.
QColor speedColour();
QColor relativeSpeedColour();
QColor distanceColour();
QColor insideColour();

} // namespace zavrelo
