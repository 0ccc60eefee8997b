// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The map picture: its layout, its drawing and the cells under its points.

#include "drawn_map.h"
#include "gain_scale.h"
#include "map_colouring.h"

#include <QImage>
#include <QLocale>
#include <QPointF>
#include <QRectF>

#include <optional>
#include <vector>

class QPainter;

namespace zavrelo {

// The line under a map picture's title: what a block is and what its colour shows.
QString mapSubtitle(const DrawnMap& map, MapColouring colouring, const QLocale& locale);

struct MapPictureOptions {
    MapColouring colouring = MapColouring::Gain;
    QLocale locale;           // numbers on the axes and the legend
    bool markScenario = true; // ring the scenario's own point where it lies in the ranges
    double fontPixels = 0;    // the text's size; 0 for the size that follows the area
    bool partial = false;     // the legend says "parziale" beside its title: a map saved before its end
    bool subtitle = true;     // the line under the title; a window whose form says as much leaves it out
};

// Where the parts of a map picture lie in the area it is drawn into, in the painter's logical
// units. One block per cell, row 0 at the bottom, column 0 on the left; rows not computed yet are
// hatched; cells off the animation's plot are crossed by thin dark lines and outlined.
struct MapLayout {
    QRectF area;
    double fontPixels = 12.0;
    QRectF title;
    QRectF subtitle; // empty when left out
    QRectF plot;      // the cells
    QRectF legend;    // under the cells and their axis: the colour bar, then the keys in rows
    QRectF legendTitle; // what the colours show, left of the bar
    QRectF colourBar; // the gain scale, scale.low at the left edge, scale.high at the right one
    // The keys of the outcomes not shown by their colour bar, the mark of the cells off the
    // animation's plot and the scenario's point, each with its whole text, in rows under the bar.
    struct Key {
        enum class Kind { Outcome, OffPlot, Scenario } kind;
        Outcome outcome = Outcome::Crash;
        QRectF swatch;
        QRectF text;
        QString label;
    };
    std::vector<Key> keys;
    GainScale scale;
    MapColouring colouring = MapColouring::Gain;
    bool partial = false;
    ValueScale values; // the colour bar's range under the other colourings
    QPointF scenarioPoint; // valid when hasScenarioPoint
    bool hasScenarioPoint = false;
    // The cells' colours, one pixel a cell, drawn in place of colouring each cell anew when given.
    const QImage* cellColours = nullptr;
    bool showsEnded = false; // the legend lists "ended", which only maps that have one need
    bool showsOffPlot = false; // the legend explains the mark of the cells off the animation's plot
};

// Counts the cells once, for the scale and the legend: a window keeps the layout for its drawing
// and its hit tests until the map or its size changes.
MapLayout layoutMap(const QRectF& area, const DrawnMap& map, const MapPictureOptions& options = {});

void drawMap(QPainter& painter, const QRectF& area, const DrawnMap& map, const MapPictureOptions& options = {});
// The same in a layout already worked out for the map.
void drawMap(QPainter& painter, const MapLayout& layout, const DrawnMap& map, const QLocale& locale);

// The cells' colours for a window that draws its map again and again, while it fills and as it is
// resized: only the rows computed since the last update are coloured, every row when the map, the
// colouring or the colours' scale changed. A map's rows are only ever added: one that takes the
// place of another takes a fresh CellColours too.
class CellColours {
public:
    const QImage& update(const MapLayout& layout, const DrawnMap& map);

private:
    QImage m_image;
    std::optional<DrawnMap> m_map;
    MapColouring m_colouring = MapColouring::Gain;
    GainScale m_scale;
    ValueScale m_values;
    std::vector<bool> m_coloured; // by row
};

// The picture on its own, `size` in logical pixels, on a white ground.
QImage mapImage(
    const DrawnMap& map, QSize size, qreal devicePixelRatio = 1.0, const MapPictureOptions& options = {});

struct MapCell {
    int column = 0;
    int row = 0;
    friend bool operator==(MapCell, MapCell) = default;
};

// The cell under a point of the picture, none outside the plot.
std::optional<MapCell> cellAt(const MapLayout& layout, const DrawnMap& map, QPointF point);
QRectF cellRect(const MapLayout& layout, const DrawnMap& map, MapCell cell);
// Where a pair of parameter values lies: the cells' centres stand at their axis values.
QPointF valuePoint(const MapLayout& layout, const DrawnMap& map, double x, double y);
// Where a gain lies along the colour bar.
double barX(const MapLayout& layout, double gain);

} // namespace zavrelo
