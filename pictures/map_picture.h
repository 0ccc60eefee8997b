// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The map picture: its layout, its drawing and the cells under its points.

#include "encounter_map.h"
#include "gain_scale.h"
#include "map_colouring.h"

#include <QImage>
#include <QLocale>
#include <QPointF>
#include <QRectF>

#include <optional>

class QPainter;

namespace zavrelo {

// Whether a cell's encounter leaves the animation's plot at some tick, so that the animation would
// not show it: the picture marks such cells.
inline bool offPlot(const Encounter& cell) { return cell.onPlot.has_value() && !*cell.onPlot; }

// The line under a map picture's title: what a block is and what its colour shows.
QString mapSubtitle(const EncounterMap& map, MapColouring colouring, const QLocale& locale);

struct MapPictureOptions {
    MapColouring colouring = MapColouring::Gain;
    QLocale locale;           // numbers on the axes and the legend
    bool markScenario = true; // ring the scenario's own point where it lies in the ranges
    double fontPixels = 0;    // the text's size; 0 for the size that follows the area
    bool partial = false;     // the legend says "parziale" under its title: a map saved before its end
};

// Where the parts of a map picture lie in the area it is drawn into, in the painter's logical
// units. One block per cell, row 0 at the bottom, column 0 on the left; rows not computed yet are
// hatched; cells off the animation's plot are crossed by thin dark lines and outlined.
struct MapLayout {
    QRectF area;
    double fontPixels = 12.0;
    QRectF title;
    QRectF subtitle;
    QRectF plot;      // the cells
    QRectF legend;    // the column on the right: the colour bar, the outcomes, the scenario's point
    QRectF colourBar; // the gain scale, scale.high at the top edge, scale.low at the bottom one
    GainScale scale;
    MapColouring colouring = MapColouring::Gain;
    bool partial = false;
    ValueScale values; // the colour bar's range under the other colourings
    QPointF scenarioPoint; // valid when hasScenarioPoint
    bool hasScenarioPoint = false;
    bool showsEnded = false; // the legend lists "ended", which only maps that have one need
    bool showsOffPlot = false; // the legend explains the mark of the cells off the animation's plot
};

// Counts the cells once, for the scale and the legend: a window keeps the layout for its drawing
// and its hit tests until the map or its size changes.
MapLayout layoutMap(const QRectF& area, const EncounterMap& map, const MapPictureOptions& options = {});

void drawMap(QPainter& painter, const QRectF& area, const EncounterMap& map, const MapPictureOptions& options = {});
// The same in a layout already worked out for the map.
void drawMap(QPainter& painter, const MapLayout& layout, const EncounterMap& map, const QLocale& locale);

// The picture on its own, `size` in logical pixels, on a white ground.
QImage mapImage(
    const EncounterMap& map, QSize size, qreal devicePixelRatio = 1.0, const MapPictureOptions& options = {});

struct MapCell {
    int column = 0;
    int row = 0;
    friend bool operator==(MapCell, MapCell) = default;
};

// The cell under a point of the picture, none outside the plot.
std::optional<MapCell> cellAt(const MapLayout& layout, const EncounterMap& map, QPointF point);
QRectF cellRect(const MapLayout& layout, const EncounterMap& map, MapCell cell);
// Where a pair of parameter values lies: the cells' centres stand at their axis values.
QPointF valuePoint(const MapLayout& layout, const EncounterMap& map, double x, double y);
// The height of a gain on the colour bar.
double barY(const MapLayout& layout, double gain);

} // namespace zavrelo
