// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The velocity diagram of an encounter: the planet's velocity, the probe's before and after, and
// the velocities relative to the planet, to scale.

#include "encounter_chart.h"
#include "run_record.h"

#include <QImage>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace zavrelo {

// Where the parts of a velocity diagram lie in the area it is drawn into, in the painter's
// logical units; a run whose numbers left the range has its sentence and no vectors. The velocities start from one origin: V, v (before the first kick) and v′ (after
// the exit); u = v − V and u′ = v′ − V start from V's tip, on the circle of radius |u| about it.
struct VelocityDiagramLayout {
    QRectF area;
    double fontPixels = 12.0;
    QRectF title;
    QRectF sentence; // the gain as |v′| − |v|, or why there is no "after"
    QRectF key;      // what the dashed and solid arrows are
    QRectF plot;     // the vectors
    QPointF origin;  // where V, v and v′ start
    double scale = 1.0; // logical units per unit of speed, the same across and up
    bool hasAfter = false; // a fly-by: v′ and u′ are drawn
    // An area short for its text size: the sentence in brief, on one line, and no key.
    bool brief = false;

    // The tip of a velocity drawn from the origin; y up.
    QPointF at(double vx, double vy) const { return {origin.x() + vx * scale, origin.y() - vy * scale}; }
};

VelocityDiagramLayout layoutVelocityDiagram(const QRectF& area, const RunRecord& run, const ChartOptions& options = {});

void drawVelocityDiagram(QPainter& painter, const QRectF& area, const RunRecord& run, const ChartOptions& options = {});

// The diagram on its own, `size` in logical pixels, on a white ground.
QImage velocityDiagramImage(
    const RunRecord& run, QSize size, qreal devicePixelRatio = 1.0, const ChartOptions& options = {});

// The sentence under the title: the gain as the difference of the speeds, or why there is no
// "after"; in brief, the difference alone or the outcome.
QString velocityDiagramSentence(const RunRecord& run, const QLocale& locale, bool brief = false);

} // namespace zavrelo
