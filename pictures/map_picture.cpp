// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_picture.h"

#include "chart_axis.h"
#include "map_counts.h"
#include "picture_texts.h"
#include "picture_style.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace zavrelo {
namespace {

// The outcomes with a swatch in the legend, in its order; "ended" only on maps that have one.
constexpr std::array<Outcome, 4> swatchOutcomes{Outcome::Crash, Outcome::Miss, Outcome::Captured, Outcome::Ended};

// An axis's cell index, fractional, of a value: value i of the axis stands at index i.
double indexOf(const Axis& axis, double value)
{
    return (value - axis.from) / (axis.to - axis.from) * (axis.steps - 1);
}

QString percentText(double gain, double step, const QLocale& locale)
{
    const QString number = tickText(gain * 100.0, step * 100.0, locale);
    return (gain > 0 ? QStringLiteral("+") : QString()) + number + QStringLiteral("%");
}

QString offPlotLegend() { return QStringLiteral("fuori dal piano dell'animazione"); }

QString scenarioLegend(const EncounterMap& map)
{
    return map.request().title.empty() ? QStringLiteral("punto dello scenario")
                                    : QStringLiteral("scenario «%1»").arg(QString::fromStdString(map.request().title));
}

struct AxisPlan {
    AxisTicks ticks;
    QStringList texts;
};

AxisPlan planAxis(const Axis& axis, int count, const QLocale& locale)
{
    AxisPlan plan{axisTicks(axis.from, axis.to, count), {}};
    for (double v : plan.ticks.values)
        plan.texts << tickText(v, plan.ticks.step, locale);
    return plan;
}

double widest(const QFontMetricsF& metrics, const QStringList& texts)
{
    double w = 0;
    for (const QString& t : texts)
        w = std::max(w, metrics.horizontalAdvance(t));
    return w;
}

QString legendTitle(MapColouring colouring)
{
    switch (colouring) {
    case MapColouring::Gain:
        break;
    case MapColouring::Closest:
        return QStringLiteral("distanza minima");
    case MapColouring::Time:
        return QStringLiteral("tempo nella sfera (tick)");
    case MapColouring::Turn:
        return QStringLiteral("deviazione (gradi)");
    }
    return QStringLiteral("guadagno di velocità");
}

QColor colourOf(const MapLayout& l, const Encounter& cell)
{
    if (l.colouring == MapColouring::Gain)
        return cellColour(l.scale, cell);
    const double v = colouredValue(l.colouring, cell);
    return std::isfinite(v) ? rampColour(l.values, v) : outcomeColour(cell.outcome);
}

} // namespace

QString mapSubtitle(const EncounterMap& map, MapColouring colouring, const QLocale& locale)
{
    QString what;
    switch (colouring) {
    case MapColouring::Gain:
        what = QStringLiteral("il colore ne dice l'esito e il guadagno di velocità.");
        break;
    case MapColouring::Closest:
        what = QStringLiteral("il colore dice la distanza minima dal centro del pianeta.");
        break;
    case MapColouring::Time:
        what = QStringLiteral("il colore dice i tick di un sorvolo nella sfera, o l'esito.");
        break;
    case MapColouring::Turn:
        what = QStringLiteral("il colore dice la deviazione di un sorvolo, in gradi, o l'esito.");
        break;
    }
    return QStringLiteral("Ogni quadratino è un incontro (%1 tick massimi): ").arg(wholeNumberText(map.request().ticks, locale))
        + what;
}

MapLayout layoutMap(const QRectF& area, const EncounterMap& map, const MapPictureOptions& options)
{
    MapLayout l;
    l.area = area;
    const double f = options.fontPixels > 0 ? options.fontPixels : PictureStyle::fontPixelsFor(area.width(), area.height());
    l.fontPixels = f;
    const MapCounts counts = countMap(map);
    l.scale = gainScaleFor(counts.gains);
    l.colouring = options.colouring;
    l.partial = options.partial;
    if (l.colouring != MapColouring::Gain)
        l.values = valueScaleFor(map, l.colouring);
    const PictureStyle style(f);
    const QFontMetricsF text(style.text);
    const double line = 1.3 * f;
    const double pad = 0.8 * f;

    l.title = QRectF(area.left() + pad, area.top() + pad, area.width() - 2 * pad, 1.45 * line);
    l.subtitle = QRectF(l.title.left(), l.title.bottom(), l.title.width(), line);

    // The legend is as wide as its longest text, whatever the map holds, so that it never moves.
    QStringList legendTexts{scenarioLegend(map)};
    for (Outcome o : swatchOutcomes)
        legendTexts << outcomeLegend(o);
    legendTexts << offPlotLegend();
    const double swatch = 1.1 * f;
    double legendWidth = swatch + 0.6 * f + widest(text, legendTexts) + 0.5 * f;
    legendWidth
        = std::max(legendWidth, QFontMetricsF(style.bold).horizontalAdvance(QStringLiteral("guadagno di velocità")));
    // At most about half a narrow picture: its texts are shortened there, the cells keep their room.
    legendWidth = std::min(legendWidth, 0.45 * (area.width() - 2 * pad));

    const double top = l.subtitle.bottom() + 1.2 * f;
    const double bottom = area.bottom() - pad - 2 * line - 0.5 * f;
    const AxisPlan yPlan
        = planAxis(map.request().y, style.tickCount(bottom - top, 3.0), options.locale);
    const double left = area.left() + pad + line + 0.4 * f + widest(text, yPlan.texts) + 0.5 * f;
    const double right = area.right() - pad - legendWidth - 1.6 * f;
    l.plot = QRectF(QPointF(left, top), QPointF(std::max(left + 1, right), std::max(top + 1, bottom)));

    l.legend = QRectF(l.plot.right() + 1.6 * f, l.plot.top(), legendWidth, l.plot.height());
    // The top label's half line under the legend's title, and under the "parziale" line too.
    const double barTop = l.legend.top() + (l.partial ? 3.5 : 2.2) * f;
    const double swatches = (static_cast<double>(swatchOutcomes.size()) + 2) * 1.5 * f + 1.2 * f;
    l.colourBar = QRectF(l.legend.left(), barTop, 1.2 * f, std::max(2 * f, l.legend.bottom() - barTop - swatches));

    const RunState& s = map.scenarioState();
    const double sx = parameterValue(s, map.request().x.parameter);
    const double sy = parameterValue(s, map.request().y.parameter);
    const double ix = indexOf(map.request().x, sx);
    const double iy = indexOf(map.request().y, sy);
    l.showsEnded = counts.of(Outcome::Ended) > 0;
    l.showsOffPlot = counts.offPlot > 0;
    l.hasScenarioPoint
        = options.markScenario && ix >= -0.5 && ix <= map.columns() - 0.5 && iy >= -0.5 && iy <= map.rows() - 0.5;
    if (l.hasScenarioPoint)
        l.scenarioPoint = valuePoint(l, map, sx, sy);
    return l;
}

QPointF valuePoint(const MapLayout& l, const EncounterMap& map, double x, double y)
{
    const double cw = l.plot.width() / map.columns();
    const double ch = l.plot.height() / map.rows();
    return {
        l.plot.left() + (indexOf(map.request().x, x) + 0.5) * cw, l.plot.bottom() - (indexOf(map.request().y, y) + 0.5) * ch};
}

std::optional<MapCell> cellAt(const MapLayout& l, const EncounterMap& map, QPointF p)
{
    const double cx = (p.x() - l.plot.left()) / l.plot.width() * map.columns();
    const double cy = (l.plot.bottom() - p.y()) / l.plot.height() * map.rows();
    if (!(cx >= 0 && cx < map.columns() && cy >= 0 && cy < map.rows()))
        return std::nullopt;
    return MapCell{static_cast<int>(cx), static_cast<int>(cy)};
}

QRectF cellRect(const MapLayout& l, const EncounterMap& map, MapCell cell)
{
    const double cw = l.plot.width() / map.columns();
    const double ch = l.plot.height() / map.rows();
    return QRectF(l.plot.left() + cell.column * cw, l.plot.bottom() - (cell.row + 1) * ch, cw, ch);
}

namespace {

// The bar gives losses and gains each their own length, zero between them, so that a few losses
// stay readable beside large gains; each side is linear.
double lossShare(const GainScale& scale)
{
    if (scale.low >= 0)
        return 0.0;
    if (scale.high <= 0)
        return 1.0;
    return std::clamp(-scale.low / (scale.high - scale.low), 0.3, 0.5);
}

} // namespace

double barY(const MapLayout& l, double gain)
{
    const double zero = l.colourBar.bottom() - lossShare(l.scale) * l.colourBar.height();
    if (gain >= 0)
        return l.scale.high > 0 ? zero - std::min(gain / l.scale.high, 1.0) * (zero - l.colourBar.top()) : zero;
    return l.scale.low < 0 ? zero + std::min(gain / l.scale.low, 1.0) * (l.colourBar.bottom() - zero) : zero;
}

namespace {

// The cells off the animation's plot, as each row's runs of them.
QPainterPath offPlotCells(const MapLayout& l, const EncounterMap& map)
{
    const double cw = l.plot.width() / map.columns();
    const double ch = l.plot.height() / map.rows();
    QPainterPath path;
    for (int row = 0; row < map.rows(); ++row) {
        if (!map.rowComputed(row))
            continue;
        for (int column = 0; column < map.columns();) {
            int end = column;
            while (end < map.columns() && offPlot(map.cell(end, row)))
                ++end;
            // Edges from the same sums as the neighbours', so that the outline sees one area.
            if (end > column)
                path.addRect(QRectF(QPointF(l.plot.left() + column * cw, l.plot.bottom() - (row + 1) * ch),
                    QPointF(l.plot.left() + end * cw, l.plot.bottom() - row * ch)));
            column = std::max(end, column + 1);
        }
    }
    return path;
}

// Dark lines on white edges, and an outline inside the cells' border: they show on every colour,
// in grey and in print, and leave each cell's middle its own colour between the lines.
void markOffPlot(QPainter& p, const QPainterPath& cells, double f)
{
    if (cells.isEmpty())
        return;
    const QRectF within = cells.boundingRect();
    QPainterPath lines;
    const double gap = 0.8 * f;
    for (double x = within.left() - within.height(); x < within.right(); x += gap) {
        lines.moveTo(x, within.top());
        lines.lineTo(x + within.height(), within.bottom());
    }
    p.save();
    p.setClipPath(cells, Qt::IntersectClip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 0.24 * f));
    p.drawPath(lines);
    p.setPen(QPen(Qt::black, 0.1 * f));
    p.drawPath(lines);
    p.setPen(QPen(Qt::black, 0.2 * f));
    p.drawPath(cells.simplified());
    p.restore();
}

void drawCells(QPainter& p, const MapLayout& l, const EncounterMap& map)
{
    const PictureStyle style(l.fontPixels);
    // Rows still to come show a hatch behind the cells.
    p.fillRect(l.plot, Qt::white);
    p.fillRect(l.plot, QBrush(QColor(0xc8, 0xc8, 0xc8), Qt::BDiagPattern));
    QImage cells(map.columns(), map.rows(), QImage::Format_ARGB32_Premultiplied);
    cells.fill(Qt::transparent);
    for (int row = 0; row < map.rows(); ++row) {
        if (!map.rowComputed(row))
            continue;
        auto* line = reinterpret_cast<QRgb*>(cells.scanLine(map.rows() - 1 - row));
        for (int column = 0; column < map.columns(); ++column)
            line[column] = colourOf(l, map.cell(column, row)).rgba();
    }
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(l.plot, cells);
    p.restore();
    markOffPlot(p, offPlotCells(l, map), l.fontPixels);
    p.setPen(style.framePen());
    p.setBrush(Qt::NoBrush);
    p.drawRect(l.plot);
}

void drawAxes(QPainter& p, const MapLayout& l, const EncounterMap& map, const QLocale& locale)
{
    const double f = l.fontPixels;
    const PictureStyle style(f);
    const QFontMetricsF metrics(style.text);
    const double line = 1.3 * f;
    p.setFont(style.text);
    p.setPen(style.framePen());

    const AxisPlan xPlan
        = planAxis(map.request().x, style.tickCount(l.plot.width(), 5.0), locale);
    // A label that would meet the one before it is left out, its mark kept.
    double labelsEnd = -1e300;
    for (std::size_t i = 0; i < xPlan.ticks.values.size(); ++i) {
        const double x = valuePoint(l, map, xPlan.ticks.values[i], map.request().y.from).x();
        p.drawLine(QPointF(x, l.plot.bottom()), QPointF(x, l.plot.bottom() + 0.4 * f));
        const double w = metrics.horizontalAdvance(xPlan.texts[int(i)]);
        if (x - w / 2 < labelsEnd + 0.5 * f)
            continue;
        labelsEnd = x + w / 2;
        p.drawText(QRectF(x - w / 2 - f, l.plot.bottom() + 0.5 * f, w + 2 * f, line), Qt::AlignHCenter | Qt::AlignTop,
            xPlan.texts[int(i)]);
    }
    const AxisPlan yPlan
        = planAxis(map.request().y, style.tickCount(l.plot.height(), 3.0), locale);
    for (std::size_t i = 0; i < yPlan.ticks.values.size(); ++i) {
        const double y = valuePoint(l, map, map.request().x.from, yPlan.ticks.values[i]).y();
        p.drawLine(QPointF(l.plot.left() - 0.4 * f, y), QPointF(l.plot.left(), y));
        p.drawText(QRectF(l.area.left(), y - line / 2, l.plot.left() - 0.5 * f - l.area.left(), line),
            Qt::AlignRight | Qt::AlignVCenter, yPlan.texts[int(i)]);
    }

    drawBottomTitle(p, l.area, l.plot, parameterTitle(map.request().x.parameter), style);
    drawSideTitle(p, l.area, l.plot, parameterTitle(map.request().y.parameter), style);
}

void drawRing(QPainter& p, QPointF centre, double f)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 0.45 * f));
    p.drawEllipse(centre, 0.6 * f, 0.6 * f);
    p.setPen(QPen(Qt::black, 0.2 * f));
    p.drawEllipse(centre, 0.6 * f, 0.6 * f);
}

void drawGainBar(QPainter& p, const MapLayout& l, const QLocale& locale);
void drawValueBar(QPainter& p, const MapLayout& l, const EncounterMap& map, const QLocale& locale);
void drawSwatches(QPainter& p, const MapLayout& l, const EncounterMap& map);

void drawLegend(QPainter& p, const MapLayout& l, const EncounterMap& map, const QLocale& locale)
{
    const double f = l.fontPixels;
    const PictureStyle style(f);
    const double line = 1.3 * f;
    p.setPen(style.ink);
    p.setFont(style.bold);
    drawFittedText(p, QRectF(l.legend.left(), l.legend.top(), l.legend.width(), line), Qt::AlignLeft | Qt::AlignTop,
        legendTitle(l.colouring));
    if (l.partial)
        p.drawText(QRectF(l.legend.left(), l.legend.top() + line, l.legend.width(), line), Qt::AlignLeft | Qt::AlignTop,
            QStringLiteral("parziale"));
    if (l.colouring != MapColouring::Gain)
        drawValueBar(p, l, map, locale);
    else
        drawGainBar(p, l, locale);
    drawSwatches(p, l, map);
}

void drawGainBar(QPainter& p, const MapLayout& l, const QLocale& locale)
{
    const double f = l.fontPixels;
    const PictureStyle style(f);
    const double line = 1.3 * f;

    // The bar in thin slices, each in the colour of the gain at its middle.
    const double zero = barY(l, 0.0);
    const auto slices = [&](double from, double to, double limit) {
        const int count = std::max(1, static_cast<int>(std::ceil(std::fabs(to - from) * 2)));
        for (int i = 0; i < count; ++i) {
            const double a = from + (to - from) * i / count, b = from + (to - from) * (i + 1) / count;
            p.fillRect(
                QRectF(QPointF(l.colourBar.left(), std::min(a, b)), QPointF(l.colourBar.right(), std::max(a, b) + 0.5)),
                gainColour(l.scale, limit * (i + 0.5) / count));
        }
    };
    if (l.scale.high > 0)
        slices(zero, l.colourBar.top(), l.scale.high);
    if (l.scale.low < 0)
        slices(zero, l.colourBar.bottom(), l.scale.low);
    p.setPen(style.framePen());
    p.setBrush(Qt::NoBrush);
    p.drawRect(l.colourBar);

    p.setFont(style.text);
    const auto labels = [&](double from, double to, double length) {
        const AxisTicks ticks = axisTicks(from, to, std::clamp(static_cast<int>(length / (2.2 * f)), 1, 8));
        for (double gain : ticks.values) {
            if (gain == 0.0 && from < 0)
                continue; // the gains' side labels zero
            const double y = barY(l, gain);
            p.setPen(style.framePen());
            p.drawLine(QPointF(l.colourBar.right(), y), QPointF(l.colourBar.right() + 0.4 * f, y));
            QString text = percentText(gain, ticks.step, locale);
            if (l.scale.clipped && gain >= l.scale.high * (1 - 1e-9))
                text = QStringLiteral("≥ ") + text;
            p.setPen(style.ink);
            p.drawText(
                QRectF(l.colourBar.right() + 0.6 * f, y - line / 2, l.legend.right() - l.colourBar.right(), line),
                Qt::AlignLeft | Qt::AlignVCenter, text);
        }
    };
    if (l.scale.low < 0)
        labels(l.scale.low, 0.0, l.colourBar.bottom() - zero);
    labels(0.0, std::max(0.0, l.scale.high), zero - l.colourBar.top());
}

// The bar of a value, low at the bottom; for the closest approach the planet's radius and the sphere.
void drawValueBar(QPainter& p, const MapLayout& l, const EncounterMap& map, const QLocale& locale)
{
    const double f = l.fontPixels;
    const PictureStyle style(f);
    const double line = 1.3 * f;
    const ValueScale& v = l.values;
    const auto yOf = [&](double value) {
        return l.colourBar.bottom() - (value - v.low) / (v.high - v.low) * l.colourBar.height();
    };
    const int count = std::max(1, static_cast<int>(std::ceil(l.colourBar.height() * 2)));
    for (int i = 0; i < count; ++i) {
        const double a = l.colourBar.bottom() - l.colourBar.height() * i / count;
        const double b = l.colourBar.bottom() - l.colourBar.height() * (i + 1) / count;
        p.fillRect(QRectF(QPointF(l.colourBar.left(), b), QPointF(l.colourBar.right(), a + 0.5)),
            rampColour(v, v.low + (v.high - v.low) * (i + 0.5) / count));
    }
    p.setPen(QPen(style.frame, 0.08 * f));
    p.setBrush(Qt::NoBrush);
    p.drawRect(l.colourBar);
    p.setFont(style.text);
    const AxisTicks ticks = axisTicks(v.low, v.high, std::clamp(static_cast<int>(l.colourBar.height() / (2.2 * f)), 1, 8));
    const auto label = [&](double value, const QString& text) {
        const double y = yOf(value);
        p.setPen(QPen(style.frame, 0.08 * f));
        p.drawLine(QPointF(l.colourBar.right(), y), QPointF(l.colourBar.right() + 0.4 * f, y));
        p.setPen(style.ink);
        p.drawText(QRectF(l.colourBar.right() + 0.6 * f, y - line / 2, l.legend.right() - l.colourBar.right(), line),
            Qt::AlignLeft | Qt::AlignVCenter, text);
    };
    const RunState& s = map.scenarioState();
    std::vector<std::pair<double, QString>> marks;
    if (l.colouring == MapColouring::Closest)
        marks = {{double(s.raggio_planet), QStringLiteral("raggio del pianeta")},
                 {double(s.sfera_influenza), QStringLiteral("sfera")}};
    for (double value : ticks.values) {
        const bool crowded = std::any_of(marks.begin(), marks.end(), [&](const auto& m) {
            return std::fabs(yOf(m.first) - yOf(value)) < line && m.first >= v.low && m.first <= v.high;
        });
        if (!crowded)
            label(value, tickText(value, ticks.step, locale));
    }
    for (const auto& [value, text] : marks) {
        if (!(value >= v.low && value <= v.high))
            continue;
        p.setPen(QPen(Qt::white, 0.25 * f));
        p.drawLine(QPointF(l.colourBar.left(), yOf(value)), QPointF(l.colourBar.right(), yOf(value)));
        label(value, text);
    }
}

void drawSwatches(QPainter& p, const MapLayout& l, const EncounterMap& map)
{
    const double f = l.fontPixels;
    const PictureStyle style(f);
    const double line = 1.3 * f;
    double y = l.colourBar.bottom() + 1.2 * f;
    const double swatch = 1.1 * f;
    const QRectF textColumn(l.legend.left() + swatch + 0.6 * f, 0, l.legend.width() - swatch - 0.6 * f, line);
    for (Outcome o : swatchOutcomes) {
        if (o == Outcome::Ended && !l.showsEnded)
            continue;
        p.setPen(style.finePen(style.frame));
        p.setBrush(outcomeColour(o));
        p.drawRect(QRectF(l.legend.left(), y + (line - swatch) / 2, swatch, swatch));
        p.setPen(style.ink);
        drawFittedText(p, textColumn.translated(0, y), Qt::AlignLeft | Qt::AlignVCenter, outcomeLegend(o));
        y += 1.5 * f;
    }
    if (l.showsOffPlot) {
        const QRectF box(l.legend.left(), y + (line - swatch) / 2, swatch, swatch);
        p.fillRect(box, Qt::white);
        QPainterPath cells;
        cells.addRect(box);
        markOffPlot(p, cells, f);
        p.setPen(style.ink);
        drawFittedText(p, textColumn.translated(0, y), Qt::AlignLeft | Qt::AlignVCenter, offPlotLegend());
        y += 1.5 * f;
    }
    if (l.hasScenarioPoint) {
        drawRing(p, QPointF(l.legend.left() + swatch / 2, y + line / 2), f);
        p.setPen(style.ink);
        drawFittedText(p, textColumn.translated(0, y), Qt::AlignLeft | Qt::AlignVCenter, scenarioLegend(map));
    }
}

} // namespace

void drawMap(QPainter& p, const QRectF& area, const EncounterMap& map, const MapPictureOptions& options)
{
    drawMap(p, layoutMap(area, map, options), map, options.locale);
}

void drawMap(QPainter& p, const MapLayout& l, const EncounterMap& map, const QLocale& locale)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const PictureStyle style(l.fontPixels);

    drawTitle(p, l.title, scenarioTitle(QStringLiteral("Mappa degli incontri"), map.request().title), style);
    p.setFont(style.text);
    p.drawText(l.subtitle, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetricsF(style.text).elidedText(mapSubtitle(map, l.colouring, locale), Qt::ElideRight, l.subtitle.width()));

    drawCells(p, l, map);
    drawAxes(p, l, map, locale);
    if (l.hasScenarioPoint)
        drawRing(p, l.scenarioPoint, l.fontPixels);
    drawLegend(p, l, map, locale);
    p.restore();
}

QImage mapImage(const EncounterMap& map, QSize size, qreal devicePixelRatio, const MapPictureOptions& options)
{
    return pictureImage(
        size, devicePixelRatio, [&](QPainter& painter, const QRectF& area) { drawMap(painter, area, map, options); });
}

} // namespace zavrelo
