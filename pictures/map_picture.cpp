// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_picture.h"

#include "chart_axis.h"
#include "map_counts.h"
#include "palette_colours.h"
#include "picture_texts.h"
#include "picture_style.h"
#include "presets.h"

#include <QCoreApplication>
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
    // steps counts the values and not the gaps between them: on an axis from 10 to 20 in 11 steps,
    // 15 has index 5. A value outside the axis gives an index below 0 or above steps - 1, which
    // layoutMap uses to tell whether the scenario is on the map. from and to must differ.
    return (value - axis.from) / (axis.to - axis.from) * (axis.steps - 1);
}

// The step is scaled like the gain, so that tickText works on both in percent: a gain of 0.25 is
// passed as 25. Only gains get a plus; zero stays bare.
QString percentText(double gain, double step, const QLocale& locale)
{
    const QString number = tickText(gain * 100.0, step * 100.0, locale);
    return (gain > 0 ? QStringLiteral("+") : QString()) + number + QStringLiteral("%");
}

QString offPlotLegend() { return QCoreApplication::translate("MapPicture", "fuori dal piano dell'animazione"); }

QString scenarioLegend(const DrawnMap& map)
{
    const std::string title = presetTitle(map.request().preset);
    return title.empty() ? QCoreApplication::translate("MapPicture", "punto dello scenario")
                         : QCoreApplication::translate("MapPicture", "scenario «%1»").arg(presetTitleText(title));
}

// The label at index i belongs to the tick at index i; drawAxes reads the two side by side.
struct AxisPlan {
    AxisTicks ticks;
    QStringList texts;
};

// layoutMap plans the y axis to learn how wide its labels are, and drawAxes plans it again to draw
// them. Both must ask with the same height, spacing and locale, or the labels no longer fit the
// column kept for them.
AxisPlan planAxis(const Axis& axis, int count, const QLocale& locale)
{
    AxisPlan plan{axisTicks(axis.from, axis.to, count), {}};
    for (double v : plan.ticks.values)
        plan.texts << tickText(v, plan.ticks.step, locale);
    return plan;
}

// The same along the width, as many as leave their texts apart on `length` pixels.
AxisPlan planWidthAxis(const Axis& axis, int count, double length, const QFontMetricsF& metrics, double gap, const QLocale& locale)
{
    AxisPlan plan{fittingTicks(axis.from, axis.to, count, length, gap,
                      [&metrics](const QString& t) { return metrics.horizontalAdvance(t); }, locale),
        {}};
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
    return colouringLegendText(colouring);
}

// The legend's title, and that the map is unfinished where it is: "guadagno di velocità, parziale".
QString legendTitleLine(const MapLayout& l)
{
    //: The legend's title of a map saved before all its cells were computed.
    return l.partial ? QCoreApplication::translate("MapPicture", "%1, parziale").arg(legendTitle(l.colouring)) : legendTitle(l.colouring);
}

// The colour of a value on the bar of a colouring other than the gain.
QColor valueColour(const MapLayout& l, double value)
{
    return valueColour(l.values, l.colouring, value);
}

// The colour of a cell under a colouring other than the gain: its value's, or its outcome's.
QColor valueCellColour(const MapLayout& l, const DrawnCell& cell)
{
    return std::isfinite(cell.value) ? valueColour(l, cell.value) : outcomeColour(cell.outcome);
}

} // namespace

QString mapSubtitle(const DrawnMap& map, MapColouring colouring, const QLocale& locale)
{
    const int ticks = map.request().ticks;
    const QString n = wholeNumberText(ticks, locale);
    switch (colouring) {
    case MapColouring::Gain:
        break;
    case MapColouring::Closest:
        return QCoreApplication::translate("MapPicture", "Ogni quadratino è un incontro (al più %1 tick): il colore dice la distanza minima dal centro "
                                                 "del pianeta.", nullptr, ticks)
            .arg(n);
    case MapColouring::Time:
        return QCoreApplication::translate("MapPicture", "Ogni quadratino è un incontro (al più %1 tick): il colore dice i tick di un sorvolo nella "
                                                 "sfera, o l'esito.", nullptr, ticks)
            .arg(n);
    case MapColouring::Turn:
        return QCoreApplication::translate("MapPicture", "Ogni quadratino è un incontro (al più %1 tick): il colore dice la deviazione di un sorvolo, "
                                                 "in gradi, o l'esito.", nullptr, ticks)
            .arg(n);
    }
    return QCoreApplication::translate("MapPicture", "Ogni quadratino è un incontro (al più %1 tick): il colore ne dice l'esito e il guadagno di "
                                             "velocità.", nullptr, ticks)
        .arg(n);
}

MapLayout layoutMap(const QRectF& area, const DrawnMap& map, const MapPictureOptions& options)
{
    MapLayout l;
    l.area = area;
    const double f = options.fontPixels > 0 ? options.fontPixels : PictureStyle::fontPixelsFor(area.width(), area.height());
    l.fontPixels = f;
    const MapCounts counts = map.counts();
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
    l.subtitle = QRectF(l.title.left(), l.title.bottom(), l.title.width(), options.subtitle ? line : 0.0);

    // The legend under the cells: its title and bar on one line, the bar's numbers under it, then
    // the keys in rows, each text whole. Its height holds every key a map may need, so that the
    // cells keep their place while a map fills.
    const double swatch = 1.1 * f;
    const double rowHeight = 1.4 * f;
    const QRectF across(area.left() + pad, 0, area.width() - 2 * pad, 0);
    const RunState& s = map.scenarioState();
    const double sx = parameterValue(s, map.request().x.parameter);
    const double sy = parameterValue(s, map.request().y.parameter);
    const double ix = indexOf(map.request().x, sx);
    const double iy = indexOf(map.request().y, sy);
    l.showsEnded = counts.of(Outcome::Ended) > 0;
    l.showsOffPlot = counts.offPlot > 0;
    l.hasScenarioPoint
        = options.markScenario && ix >= -0.5 && ix <= map.columns() - 0.5 && iy >= -0.5 && iy <= map.rows() - 0.5;
    std::vector<MapLayout::Key> keys;
    for (Outcome o : swatchOutcomes)
        keys.push_back({MapLayout::Key::Kind::Outcome, o, {}, {}, outcomeLegend(o)});
    keys.push_back({MapLayout::Key::Kind::OffPlot, Outcome::Crash, {}, {}, offPlotLegend()});
    keys.push_back({MapLayout::Key::Kind::Scenario, Outcome::Crash, {}, {}, scenarioLegend(map)});
    const auto shown = [&l](const MapLayout::Key& key) {
        switch (key.kind) {
        case MapLayout::Key::Kind::Outcome:
            return key.outcome != Outcome::Ended || l.showsEnded;
        case MapLayout::Key::Kind::OffPlot:
            return l.showsOffPlot;
        case MapLayout::Key::Kind::Scenario:
            return l.hasScenarioPoint;
        }
        return true;
    };
    // Rows as the keys fill them, from the legend's own top; the shown ones placed, as many rows
    // as all of them would take kept.
    const auto flow = [&](std::vector<MapLayout::Key>& placed) {
        int rows = 1;
        double x = 0;
        for (MapLayout::Key& key : placed) {
            // A little beyond the text's advance, which the shortening measures less finely.
            const double width = std::min(swatch + 0.5 * f + text.horizontalAdvance(key.label) + 0.3 * f, across.width());
            if (x > 0 && x + width > across.width()) {
                ++rows;
                x = 0;
            }
            key.swatch = QRectF(across.left() + x, (rows - 1) * rowHeight + (line - swatch) / 2, swatch, swatch);
            key.text = QRectF(across.left() + x + swatch + 0.5 * f, (rows - 1) * rowHeight, width - swatch - 0.5 * f, line);
            x += width + 1.5 * f;
        }
        return rows;
    };
    const int rows = flow(keys);
    std::erase_if(keys, [&shown](const MapLayout::Key& key) { return !shown(key); });
    flow(keys);
    const QString title = legendTitleLine(l);
    // The bar beside its title where the title takes at most half the width, under it otherwise.
    const double titleWidth = QFontMetricsF(style.bold).horizontalAdvance(title);
    const bool barUnderTitle = titleWidth > 0.5 * across.width();
    const double barRow = barUnderTitle ? line : 0.0;
    const double keysTop = barRow + 1.2 * f + line + 0.3 * f; // under the bar and its numbers
    const double legendHeight = keysTop + rows * rowHeight; // the last row holds the ring too

    const double top = l.subtitle.bottom() + 0.8 * f;
    const double bottom = area.bottom() - pad - legendHeight - 0.6 * f - 2 * line - 0.5 * f;
    const AxisPlan yPlan
        = planAxis(map.request().y, style.tickCount(bottom - top, 3.0), options.locale);
    const double left = area.left() + pad + line + 0.4 * f + widest(text, yPlan.texts) + 0.5 * f;
    // Room for half the last number of the x axis, centred under the cells' right edge.
    const AxisPlan xPlan = planAxis(map.request().x, 10, options.locale);
    const double right = area.right() - pad - widest(text, xPlan.texts) / 2;
    l.plot = QRectF(QPointF(left, top), QPointF(std::max(left + 1, right), std::max(top + 1, bottom)));

    l.legend = QRectF(across.left(), area.bottom() - pad - legendHeight, across.width(), legendHeight);
    l.legendTitle = QRectF(l.legend.left(), l.legend.top(), std::min(titleWidth, across.width()), line);
    // The bar is long enough to read, not so long that its numbers stand far apart.
    const double barLeft = barUnderTitle ? l.legend.left() : l.legendTitle.right() + 1.0 * f;
    l.colourBar = QRectF(barLeft, l.legend.top() + barRow + (line - 1.2 * f) / 2,
        std::max(2 * f, std::min(l.legend.right() - barLeft - 0.5 * f, 40 * f)), 1.2 * f);
    for (MapLayout::Key& key : keys) {
        key.swatch.translate(0, l.legend.top() + keysTop);
        key.text.translate(0, l.legend.top() + keysTop);
        l.keys.push_back(key);
    }
    if (l.hasScenarioPoint)
        l.scenarioPoint = valuePoint(l, map, sx, sy);
    return l;
}

QPointF valuePoint(const MapLayout& l, const DrawnMap& map, double x, double y)
{
    const double cw = l.plot.width() / map.columns();
    const double ch = l.plot.height() / map.rows();
    return {
        l.plot.left() + (indexOf(map.request().x, x) + 0.5) * cw, l.plot.bottom() - (indexOf(map.request().y, y) + 0.5) * ch};
}

std::optional<MapCell> cellAt(const MapLayout& l, const DrawnMap& map, QPointF p)
{
    const double cx = (p.x() - l.plot.left()) / l.plot.width() * map.columns();
    const double cy = (l.plot.bottom() - p.y()) / l.plot.height() * map.rows();
    if (!(cx >= 0 && cx < map.columns() && cy >= 0 && cy < map.rows()))
        return std::nullopt;
    return MapCell{static_cast<int>(cx), static_cast<int>(cy)};
}

QRectF cellRect(const MapLayout& l, const DrawnMap& map, MapCell cell)
{
    const double cw = l.plot.width() / map.columns();
    const double ch = l.plot.height() / map.rows();
    return QRectF(l.plot.left() + cell.column * cw, l.plot.bottom() - (cell.row + 1) * ch, cw, ch);
}

namespace {

// The bar gives losses and gains each their own length, zero between them, so that a few losses
// stay readable beside large gains; along each side the colour's strength grows evenly.
double lossShare(const GainScale& scale)
{
    const double losses = -gainStrength(scale, scale.low), gains = gainStrength(scale, scale.high);
    if (losses <= 0)
        return 0.0;
    if (gains <= 0)
        return 1.0;
    return std::clamp(losses / (losses + gains), 0.3, 0.5);
}

} // namespace

double barX(const MapLayout& l, double gain)
{
    const double zero = l.colourBar.left() + lossShare(l.scale) * l.colourBar.width();
    const double strength = gainStrength(l.scale, gain);
    if (strength >= 0) {
        const double end = gainStrength(l.scale, l.scale.high);
        return end > 0 ? zero + strength / end * (l.colourBar.right() - zero) : zero;
    }
    const double end = -gainStrength(l.scale, l.scale.low);
    return end > 0 ? zero + strength / end * (zero - l.colourBar.left()) : zero;
}

namespace {

// Which cells lie off the animation's plot, row by row from row 0, none in rows still to come.
std::vector<char> offPlotMask(const DrawnMap& map)
{
    std::vector<char> mask(map.cellCount(), 0);
    for (int row = 0; row < map.rows(); ++row)
        if (map.rowComputed(row))
            for (int column = 0; column < map.columns(); ++column)
                mask[std::size_t(row) * std::size_t(map.columns()) + std::size_t(column)] = map.offPlot(column, row);
    return mask;
}

// The cells off the animation's plot, as each row's runs of them.
QPainterPath offPlotCells(const MapLayout& l, const DrawnMap& map, const std::vector<char>& mask)
{
    const double cw = l.plot.width() / map.columns();
    const double ch = l.plot.height() / map.rows();
    QPainterPath path;
    for (int row = 0; row < map.rows(); ++row) {
        const char* line = mask.data() + std::size_t(row) * std::size_t(map.columns());
        for (int column = 0; column < map.columns();) {
            int end = column;
            while (end < map.columns() && line[end])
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

// The border of the cells off the animation's plot: the edges between such a cell and another.
QPainterPath offPlotOutline(const MapLayout& l, const DrawnMap& map, const std::vector<char>& mask)
{
    const int columns = map.columns(), rows = map.rows();
    const double cw = l.plot.width() / columns;
    const double ch = l.plot.height() / rows;
    const auto off = [&](int column, int row) {
        return row >= 0 && row < rows && column >= 0 && column < columns
            && mask[std::size_t(row) * std::size_t(columns) + std::size_t(column)];
    };
    QPainterPath edges;
    // Along each row's bottom, in runs; then each cell's left edge, in runs up the columns.
    for (int row = 0; row <= rows; ++row) {
        const double y = l.plot.bottom() - row * ch;
        for (int column = 0; column < columns;) {
            if (off(column, row) == off(column, row - 1)) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < columns && off(column, row) != off(column, row - 1))
                ++column;
            edges.moveTo(l.plot.left() + start * cw, y);
            edges.lineTo(l.plot.left() + column * cw, y);
        }
    }
    for (int column = 0; column <= columns; ++column) {
        const double x = l.plot.left() + column * cw;
        for (int row = 0; row < rows;) {
            if (off(column, row) == off(column - 1, row)) {
                ++row;
                continue;
            }
            const int start = row;
            while (row < rows && off(column, row) != off(column - 1, row))
                ++row;
            edges.moveTo(x, l.plot.bottom() - start * ch);
            edges.lineTo(x, l.plot.bottom() - row * ch);
        }
    }
    return edges;
}

// Dark lines on white edges, and an outline inside the cells' border: they show on every colour,
// in grey and in print, and leave each cell's middle its own colour between the lines.
void markOffPlot(QPainter& p, const QPainterPath& cells, const QPainterPath& outline, double f)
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
    p.drawPath(outline);
    p.restore();
}

void drawCells(QPainter& p, const MapLayout& l, const DrawnMap& map)
{
    const PictureStyle style(l.fontPixels);
    // Rows still to come show a hatch behind the cells.
    p.fillRect(l.plot, Qt::white);
    p.fillRect(l.plot, QBrush(QColor(0xc8, 0xc8, 0xc8), Qt::BDiagPattern));
    CellColours fresh;
    const QImage& cells = l.cellColours ? *l.cellColours : fresh.update(l, map);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(l.plot, cells);
    p.restore();
    const std::vector<char> mask = offPlotMask(map);
    markOffPlot(p, offPlotCells(l, map, mask), offPlotOutline(l, map, mask), l.fontPixels);
    p.setPen(style.framePen());
    p.setBrush(Qt::NoBrush);
    p.drawRect(l.plot);
}

void drawAxes(QPainter& p, const MapLayout& l, const DrawnMap& map, const QLocale& locale)
{
    const double f = l.fontPixels;
    const PictureStyle style(f);
    const QFontMetricsF metrics(style.text);
    const double line = 1.3 * f;
    p.setFont(style.text);
    p.setPen(style.framePen());

    // The axis's values span the cells' centres, half a cell in from each edge.
    const double valuesWidth = l.plot.width() * (map.columns() - 1) / map.columns();
    const AxisPlan xPlan = planWidthAxis(map.request().x, style.tickCount(l.plot.width(), 5.0), valuesWidth, metrics, 0.5 * f, locale);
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

// The white ring is wider than the black one on the same circle and leaves an edge of 0.125 f on
// both sides, so the mark shows on dark and on pale cells. The legend draws its sample with the
// same function.
void drawRing(QPainter& p, QPointF centre, double f)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 0.45 * f));
    p.drawEllipse(centre, 0.6 * f, 0.6 * f);
    p.setPen(QPen(Qt::black, 0.2 * f));
    p.drawEllipse(centre, 0.6 * f, 0.6 * f);
}

void drawGainBar(QPainter& p, const MapLayout& l, const QLocale& locale);
void drawValueBar(QPainter& p, const MapLayout& l, const DrawnMap& map, const QLocale& locale);
void drawKeys(QPainter& p, const MapLayout& l);

void drawLegend(QPainter& p, const MapLayout& l, const DrawnMap& map, const QLocale& locale)
{
    const PictureStyle style(l.fontPixels);
    p.setPen(style.ink);
    p.setFont(style.bold);
    const QString title = legendTitleLine(l);
    drawFittedText(p, l.legendTitle, Qt::AlignLeft | Qt::AlignVCenter, title);
    if (l.colouring != MapColouring::Gain)
        drawValueBar(p, l, map, locale);
    else
        drawGainBar(p, l, locale);
    drawKeys(p, l);
}

// Numbers under the bar, each centred on its mark, none on another nor past the legend's ends:
// those given first take their place first.
class BarLabels {
public:
    BarLabels(QPainter& p, const MapLayout& l) : m_p(p), m_l(l), m_style(l.fontPixels) {}

    bool fits(double x, const QString& text) const { return bool(place(x, text)); }

    // Draws the mark always and the text where it fits.
    void add(double x, const QString& text)
    {
        m_p.setPen(m_style.framePen());
        m_p.drawLine(QPointF(x, m_l.colourBar.bottom()), QPointF(x, m_l.colourBar.bottom() + 0.3 * m_style.f));
        const std::optional<QRectF> box = place(x, text);
        if (!box)
            return;
        m_taken.push_back(*box);
        m_p.setPen(m_style.ink);
        m_p.setFont(m_style.text);
        m_p.drawText(*box, Qt::AlignCenter, text);
    }

private:
    std::optional<QRectF> place(double x, const QString& text) const
    {
        const double w = QFontMetricsF(m_style.text).horizontalAdvance(text) + 2;
        const double left = std::clamp(x - w / 2, m_l.legend.left(), m_l.legend.right() - w);
        const QRectF box(left, m_l.colourBar.bottom() + 0.3 * m_style.f, w, m_style.line);
        for (const QRectF& t : m_taken)
            if (box.adjusted(-0.6 * m_style.f, 0, 0.6 * m_style.f, 0).intersects(t))
                return std::nullopt;
        return box;
    }

    QPainter& m_p;
    const MapLayout& m_l;
    PictureStyle m_style;
    std::vector<QRectF> m_taken;
};

void drawGainBar(QPainter& p, const MapLayout& l, const QLocale& locale)
{
    const PictureStyle style(l.fontPixels);
    // The bar in thin slices, each in the colour of its middle's strength.
    const double zero = barX(l, 0.0);
    const auto slices = [&](double from, double to, double endStrength) {
        const int count = std::max(1, static_cast<int>(std::ceil(std::fabs(to - from) * 2)));
        for (int i = 0; i < count; ++i) {
            const double a = from + (to - from) * i / count, b = from + (to - from) * (i + 1) / count;
            p.fillRect(QRectF(QPointF(std::min(a, b), l.colourBar.top()), QPointF(std::max(a, b) + 0.5, l.colourBar.bottom())),
                qcolour(strengthRgb(endStrength * (i + 0.5) / count)));
        }
    };
    if (l.scale.high > 0)
        slices(zero, l.colourBar.right(), gainStrength(l.scale, l.scale.high));
    if (l.scale.low < 0)
        slices(zero, l.colourBar.left(), gainStrength(l.scale, l.scale.low));
    p.setPen(style.framePen());
    p.setBrush(Qt::NoBrush);
    p.drawRect(l.colourBar);

    // The ends and zero first, then round gains, 1, 2 and 5 times a power of ten, where they fit.
    BarLabels labels(p, l);
    if (l.scale.high > 0) {
        QString top = percentText(l.scale.high, l.scale.high / 10, locale);
        if (l.scale.clipped)
            top = QStringLiteral("≥ ") + top;
        labels.add(barX(l, l.scale.high), top);
    }
    if (l.scale.low < 0)
        labels.add(barX(l, l.scale.low), percentText(l.scale.low, -l.scale.low / 10, locale));
    labels.add(zero, percentText(0.0, 1.0, locale));
    for (double decade = 0.01; decade < 1e6; decade *= 10)
        for (double m : {1.0, 2.0, 5.0}) {
            const double gain = m * decade;
            if (gain < l.scale.high * (1 - 1e-9) && labels.fits(barX(l, gain), percentText(gain, gain, locale)))
                labels.add(barX(l, gain), percentText(gain, gain, locale));
            if (gain < 1 && -gain > l.scale.low * (1 - 1e-9) && labels.fits(barX(l, -gain), percentText(-gain, gain, locale)))
                labels.add(barX(l, -gain), percentText(-gain, gain, locale));
        }
}

// The bar of a value, low on the left; for the closest approach the planet's radius and the sphere.
void drawValueBar(QPainter& p, const MapLayout& l, const DrawnMap& map, const QLocale& locale)
{
    const PictureStyle style(l.fontPixels);
    const ValueScale& v = l.values;
    const auto xOf = [&](double value) {
        return l.colourBar.left() + (value - v.low) / (v.high - v.low) * l.colourBar.width();
    };
    const int count = std::max(1, static_cast<int>(std::ceil(l.colourBar.width() * 2)));
    for (int i = 0; i < count; ++i) {
        const double a = l.colourBar.left() + l.colourBar.width() * i / count;
        const double b = l.colourBar.left() + l.colourBar.width() * (i + 1) / count;
        p.fillRect(QRectF(QPointF(a, l.colourBar.top()), QPointF(b + 0.5, l.colourBar.bottom())),
            valueColour(l, v.low + (v.high - v.low) * (i + 0.5) / count));
    }
    p.setPen(style.framePen());
    p.setBrush(Qt::NoBrush);
    p.drawRect(l.colourBar);
    BarLabels labels(p, l);
    const RunState& s = map.scenarioState();
    std::vector<std::pair<double, QString>> marks;
    if (l.colouring == MapColouring::Closest)
        marks = {{double(s.raggio_planet), QCoreApplication::translate("MapPicture", "raggio del pianeta")},
                 {double(s.sfera_influenza), QCoreApplication::translate("MapPicture", "sfera")}};
    for (const auto& [value, text] : marks) {
        if (!(value >= v.low && value <= v.high))
            continue;
        p.setPen(QPen(Qt::white, 0.25 * style.f));
        p.drawLine(QPointF(xOf(value), l.colourBar.top()), QPointF(xOf(value), l.colourBar.bottom()));
        labels.add(xOf(value), text);
    }
    const AxisTicks ticks = axisTicks(v.low, v.high, std::clamp(static_cast<int>(l.colourBar.width() / (5 * style.f)), 1, 8));
    for (double value : ticks.values) {
        QString text = tickText(value, ticks.step, locale);
        if (l.colouring == MapColouring::Turn) {
            // Which sign is which way, at the bar's ends.
            if (value > 0 && value == ticks.values.back())
                //: The colour bar's highest turn, in degrees: a turn to the left.
                text = QCoreApplication::translate("MapPicture", "+%1 antioraria").arg(text);
            else if (value > 0)
                text = QStringLiteral("+") + text;
            else if (value < 0 && value == ticks.values.front())
                //: The colour bar's lowest turn, in degrees with its minus: a turn to the right.
                text = QCoreApplication::translate("MapPicture", "%1 oraria").arg(text);
        }
        labels.add(xOf(value), text);
    }
}

void drawKeys(QPainter& p, const MapLayout& l)
{
    const double f = l.fontPixels;
    const PictureStyle style(f);
    p.setFont(style.text);
    for (const MapLayout::Key& key : l.keys) {
        switch (key.kind) {
        case MapLayout::Key::Kind::Outcome:
            p.setPen(style.finePen(style.frame));
            p.setBrush(outcomeColour(key.outcome));
            p.drawRect(key.swatch);
            break;
        case MapLayout::Key::Kind::OffPlot: {
            p.fillRect(key.swatch, Qt::white);
            QPainterPath cells;
            cells.addRect(key.swatch);
            markOffPlot(p, cells, cells, f);
            break;
        }
        case MapLayout::Key::Kind::Scenario:
            drawRing(p, key.swatch.center(), f);
            break;
        }
        p.setPen(style.ink);
        drawFittedText(p, key.text, Qt::AlignLeft | Qt::AlignVCenter, key.label);
    }
}

} // namespace

void drawMap(QPainter& p, const QRectF& area, const DrawnMap& map, const MapPictureOptions& options)
{
    drawMap(p, layoutMap(area, map, options), map, options.locale);
}

void drawMap(QPainter& p, const MapLayout& l, const DrawnMap& map, const QLocale& locale)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const PictureStyle style(l.fontPixels);

    drawTitle(p, l.title, scenarioTitle(QCoreApplication::translate("MapPicture", "Mappa degli incontri"), presetTitle(map.request().preset)),
        style);
    p.setFont(style.text);
    if (!l.subtitle.isEmpty())
        p.drawText(l.subtitle, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetricsF(style.text).elidedText(mapSubtitle(map, l.colouring, locale), Qt::ElideRight, l.subtitle.width()));

    drawCells(p, l, map);
    drawAxes(p, l, map, locale);
    if (l.hasScenarioPoint)
        drawRing(p, l.scenarioPoint, l.fontPixels);
    drawLegend(p, l, map, locale);
    p.restore();
}

const QImage& CellColours::update(const MapLayout& l, const DrawnMap& map)
{
    const bool sameScale = l.colouring == MapColouring::Gain
        ? l.scale.low == m_scale.low && l.scale.high == m_scale.high
        : l.values.low == m_values.low && l.values.high == m_values.high;
    if (map != m_map || l.colouring != m_colouring || !sameScale
        || m_image.size() != QSize(map.columns(), map.rows())) {
        m_map = map;
        m_colouring = l.colouring;
        m_scale = l.scale;
        m_values = l.values;
        m_image = QImage(map.columns(), map.rows(), QImage::Format_ARGB32_Premultiplied);
        m_image.fill(Qt::transparent);
        m_coloured.assign(std::size_t(map.rows()), false);
    }
    // The gains' colours as cellColour gives them, the scale's limits worked out once.
    const GainStrengths strength(l.scale);
    const auto colour = [&](const DrawnCell& cell) {
        if (l.colouring != MapColouring::Gain)
            return valueCellColour(l, cell).rgba();
        if (cell.outcome != Outcome::Flyby)
            return outcomeColour(cell.outcome).rgba();
        return qcolour(strengthRgb(strength(hasValue(cell.value) ? cell.value : HUGE_VAL))).rgba();
    };
    for (int row = 0; row < map.rows(); ++row) {
        if (m_coloured[std::size_t(row)] || !map.rowComputed(row))
            continue;
        auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(map.rows() - 1 - row));
        for (int column = 0; column < map.columns(); ++column)
            line[column] = colour(map.cell(column, row, l.colouring));
        m_coloured[std::size_t(row)] = true;
    }
    return m_image;
}

QImage mapImage(const DrawnMap& map, QSize size, qreal devicePixelRatio, const MapPictureOptions& options)
{
    return pictureImage(
        size, devicePixelRatio, [&](QPainter& painter, const QRectF& area) { drawMap(painter, area, map, options); });
}

} // namespace zavrelo
