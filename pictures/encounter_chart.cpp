// SPDX-License-Identifier: GPL-3.0-or-later

#include "encounter_chart.h"

#include "chart_axis.h"
#include "chart_colours.h"
#include "palette_colours.h"
#include "picture_texts.h"
#include "picture_style.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace zavrelo {
namespace {

const QColor grid = qcolour(chartGridRgb);
const QColor event = qcolour(chartEventRgb);

QString sentence(const RunRecord& run, const QLocale& locale)
{
    const Encounter& e = run.encounter;
    const int last = run.samples.empty() ? 0 : run.samples.back().tick;
    switch (e.outcome) {
    case Outcome::Flyby: {
        const double first = run.samples.front().mod_vel;
        const double final = run.samples.back().mod_vel;
        return QCoreApplication::translate("EncounterChart",
            "Sorvolo: la sonda entra nella sfera al tick %1 e ne esce al tick %2 con %3: "
            "la velocità passa da %4 a %5, quella relativa al pianeta è %6 all'ingresso e %7 all'uscita.")
            .arg(wholeNumberText(e.enterTick, locale))
            .arg(wholeNumberText(e.exitTick, locale))
            .arg(hasValue(e.gain) ? gainPhrase(e.gain, locale) : QCoreApplication::translate("EncounterChart", "un guadagno ignoto"))
            .arg(speedText(first, locale), speedText(final, locale), speedText(e.relSpeedEnter, locale),
                speedText(e.relSpeedExit, locale));
    }
    case Outcome::Crash:
        if (e.enterTick != 0)
            return QCoreApplication::translate("EncounterChart", "Schianto: la sonda entra nella sfera al tick %1 e precipita sul pianeta al tick %2.")
                .arg(wholeNumberText(e.enterTick, locale))
                .arg(wholeNumberText(e.crashTick, locale));
        return QCoreApplication::translate("EncounterChart", "Schianto: la sonda precipita sul pianeta al tick %1.").arg(wholeNumberText(e.crashTick, locale));
    case Outcome::Captured:
        return QCoreApplication::translate("EncounterChart",
            "Nella sfera: la sonda è nella sfera dal tick %1 fino all'ultimo, il %2.")
            .arg(wholeNumberText(e.enterTick, locale))
            .arg(wholeNumberText(last, locale));
    case Outcome::Miss:
        return QCoreApplication::translate("EncounterChart", "Mancato: la sonda non entra mai nella sfera e la sua velocità non cambia.");
    case Outcome::Ended:
        return QCoreApplication::translate("EncounterChart", "Fuori scala: al tick %1 i numeri escono dall'intervallo che il calcolo sa trattare "
                              "e la corsa si ferma.")
            .arg(wholeNumberText(last, locale));
    }
    return {};
}

struct KeyItem {
    const char* text; // Italian, translated where it is drawn
    // A pointer to the function that also colours the line or the shading itself, so that a
    // changed colour changes the key too.
    QColor (*colour)();
    bool patch; // a patch of colour rather than a stroke
};
constexpr KeyItem keyItems[]{
    {QT_TRANSLATE_NOOP("EncounterChart", "velocità (come nel monitor)"), speedColour, false},
    {QT_TRANSLATE_NOOP("EncounterChart", "velocità relativa al pianeta"), relativeSpeedColour, false},
    {QT_TRANSLATE_NOOP("EncounterChart", "nella sfera di influenza"), insideColour, true},
};

QString keyText(const KeyItem& item) { return QCoreApplication::translate("EncounterChart", item.text); }

// Where each key item starts: one after the other, on the next line where the line is full.
std::vector<QPointF> keyPlaces(const QRectF& key, const PictureStyle& style)
{
    const QFontMetricsF metrics(style.text);
    std::vector<QPointF> places;
    QPointF at = key.topLeft();
    for (const KeyItem& item : keyItems) {
        const double w = 1.8 * style.f + 0.4 * style.f + metrics.horizontalAdvance(keyText(item));
        if (at.x() > key.left() && at.x() + w > key.right())
            at = QPointF(key.left(), at.y() + style.line);
        places.push_back(at);
        at.rx() += w + 1.5 * style.f;
    }
    return places;
}

// Starts from 0, so an empty run, or one with no finite positive value, gives 0. Infinite and NaN
// values are passed over, as one of them would ruin the scale of the whole panel.
double finiteMax(const RunRecord& run, const std::function<double(const RunSample&)>& value)
{
    double top = 0;
    for (const RunSample& s : run.samples)
        if (std::isfinite(value(s)))
            top = std::max(top, value(s));
    return top;
}

// The line of one value over the ticks, a point for each tick. Where the ticks outnumber the
// pixel columns, a band instead: each column filled from its least to its greatest value, the
// previous column's last value included so that the band has no gaps (an envelope).
struct ChartLine {
    // Filled when each sample can have its own point; columns then stays empty, and the other way
    // round for the band.
    QPolygonF points;
    QList<QRectF> columns;
};

// The samples must be in tick order, since a column is taken as a stretch of neighbouring samples.
// A lambda given as value must capture nothing, because it is passed as a plain function pointer;
// y may capture the layout.
ChartLine chartLine(const ChartLayout& l, const RunRecord& run, double (*value)(const RunSample&),
    const std::function<double(double)>& y, double lineWidth)
{
    ChartLine line;
    // The panel's width rounded up, so a panel 599.4 wide still draws 600 samples as points and
    // turns to the band at 601.
    const double columns = std::max(1.0, std::ceil(l.speedPanel.width()));
    if (run.samples.size() <= columns) {
        for (const RunSample& s : run.samples)
            line.points << QPointF(l.tickX(s.tick), y(value(s)));
        return line;
    }
    std::optional<double> previous;
    for (std::size_t i = 0; i < run.samples.size();) {
        const int column = static_cast<int>(std::floor(l.tickX(run.samples[i].tick)));
        // Starting from the previous column's last value joins the two: if that was 3 and this
        // column holds 5 to 7, the rectangle spans 3 to 7. The first column has no predecessor and
        // starts from its own first sample.
        double lo = previous.value_or(value(run.samples[i])), hi = lo;
        std::size_t j = i;
        // Sample i itself passes the test, so j ends at i + 1 or later; samples[j - 1] therefore
        // exists and the outer loop moves on.
        for (; j < run.samples.size() && static_cast<int>(std::floor(l.tickX(run.samples[j].tick))) == column; ++j) {
            lo = std::min(lo, value(run.samples[j]));
            hi = std::max(hi, value(run.samples[j]));
        }
        previous = value(run.samples[j - 1]);
        // As thick as a line where the value hardly changes.
        const double top = y(hi), bottom = y(lo);
        // What the height lacks to a full line width, half added at each end. A band 0.6 high with
        // a line width of 2.2 grows by 0.8 both ways; a band taller than the line grows by
        // nothing.
        const double grow = std::max(0.0, lineWidth - (bottom - top)) / 2;
        line.columns << QRectF(QPointF(column, top - grow), QPointF(column + 1, bottom + grow));
        i = j;
    }
    return line;
}

// Draws both forms without asking which one is filled, since the empty one paints nothing. It
// leaves its pen and brush on the painter, which drawLines undoes with its restore.
void drawChartLine(QPainter& p, const ChartLine& line, const QColor& colour, double width)
{
    for (const QRectF& column : line.columns)
        p.fillRect(column, colour);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(line.points);
}

// A text inside a panel, on a ground that keeps it readable over the lines.
void drawLabel(QPainter& p, const QRectF& box, int flags, const QString& text)
{
    QColor ground = Qt::white;
    ground.setAlphaF(0.8f);
    // Measured with the same box and flags as the text, so the ground lies behind the words alone
    // and not behind the whole box. Filling does not touch the pen, so the text comes out in the
    // caller's colour.
    const QRectF used = p.boundingRect(box, flags, text);
    p.fillRect(used.adjusted(-2, 0, 2, 0), ground);
    p.drawText(box, flags, text);
}

// Serves both panels: y is the scale of the panel given, and must be the one that belongs to it.
// The labels end 0.5 f left of the panel, in the column that layoutChart sized by the widest of
// them.
void drawPanelFrame(QPainter& p, const ChartLayout& l, const QRectF& panel, const AxisTicks& ticks,
    const std::function<double(double)>& y, const QLocale& locale, const PictureStyle& style)
{
    const double f = style.f;
    const double line = 1.3 * f;
    for (double v : ticks.values) {
        p.setPen(style.finePen(grid));
        p.drawLine(QPointF(panel.left(), y(v)), QPointF(panel.right(), y(v)));
        p.setPen(style.framePen());
        p.drawLine(QPointF(panel.left() - 0.4 * f, y(v)), QPointF(panel.left(), y(v)));
        p.setPen(style.ink);
        p.drawText(QRectF(l.area.left(), y(v) - line / 2, panel.left() - 0.5 * f - l.area.left(), line),
            Qt::AlignRight | Qt::AlignVCenter, tickText(v, ticks.step, locale));
    }
}

// A dashed line across both panels at an event's tick, its label at the top on the side asked
// (the other when there is no room), lower down where an earlier label would be in the way.
// Whether a line drawn `width` wide passes through a box.
bool meetsLine(const QRectF& box, const ChartLine& line, double width)
{
    const QRectF near = box.adjusted(-width / 2, -width / 2, width / 2, width / 2);
    if (std::any_of(line.columns.begin(), line.columns.end(), [&near](const QRectF& c) { return c.intersects(near); }))
        return true;
    const QLineF edges[] = {{near.topLeft(), near.topRight()}, {near.topRight(), near.bottomRight()},
                            {near.bottomRight(), near.bottomLeft()}, {near.bottomLeft(), near.topLeft()}};
    for (qsizetype i = 0; i < line.points.size(); ++i) {
        if (near.contains(line.points[i]))
            return true;
        if (i == 0)
            continue;
        const QLineF segment(line.points[i - 1], line.points[i]);
        for (const QLineF& edge : edges)
            if (segment.intersects(edge) == QLineF::BoundedIntersection)
                return true;
    }
    return false;
}

void drawEvent(QPainter& p, const ChartLayout& l, double tick, const QString& label, bool left,
    const PictureStyle& style, QList<QRectF>& taken, const std::vector<const ChartLine*>& lines)
{
    const double f = style.f;
    const double x = l.tickX(tick);
    p.setPen(QPen(event, 0.1 * f, Qt::DashLine));
    p.drawLine(QPointF(x, l.speedPanel.top()), QPointF(x, l.distancePanel.bottom()));
    const double w = QFontMetricsF(p.font()).horizontalAdvance(label) + 0.2 * f;
    if (left ? x - 0.3 * f - w < l.speedPanel.left() : x + 0.3 * f + w > l.speedPanel.right())
        left = !left;
    // From the top down, on the side asked and then on the other where it fits: the first place
    // clear of the labels before and of the speeds' lines.
    const auto clear = [&](const QRectF& box) {
        return std::none_of(taken.begin(), taken.end(), [&box](const QRectF& r) { return r.intersects(box); })
            && std::none_of(lines.begin(), lines.end(), [&](const ChartLine* line) { return meetsLine(box, *line, 0.22 * f); });
    };
    const auto at = [&](bool onLeft, int row) {
        return QRectF(onLeft ? x - 0.3 * f - w : x + 0.3 * f, l.speedPanel.top() + 0.2 * f + row * 1.3 * f, w, 1.3 * f);
    };
    std::optional<QRectF> box;
    for (const bool side : {left, !left}) {
        if (side ? x - 0.3 * f - w < l.speedPanel.left() : x + 0.3 * f + w > l.speedPanel.right())
            continue;
        for (int row = 0; !box && at(side, row).bottom() <= l.speedPanel.bottom(); ++row)
            if (clear(at(side, row)))
                box = at(side, row);
        if (box)
            break;
    }
    // A panel too small for a clear place keeps the dashed line alone: the sentence says the tick.
    if (!box)
        return;
    taken << *box;
    p.setPen(style.ink);
    drawLabel(p, *box, Qt::AlignLeft | Qt::AlignVCenter, label);
}

} // namespace

QColor speedColour() { return qcolour(chartSpeedRgb); }
QColor relativeSpeedColour() { return qcolour(chartRelativeSpeedRgb); }
QColor distanceColour() { return qcolour(chartDistanceRgb); }
QColor insideColour() { return qcolour(chartInsideRgb); }

double ChartLayout::tickX(double tick) const
{
    // Linear, with firstTick on the left edge and lastTick on the right; the two must differ. Over
    // ticks 0 to 200 in a panel starting at 60 and 500 wide, tick 50 lies at 185. Fractions are
    // allowed, and drawInside uses half ticks.
    return speedPanel.left() + (tick - firstTick) / (lastTick - firstTick) * speedPanel.width();
}

// Painter coordinates grow downwards, so the value is taken off the bottom edge. A speed above
// speedTop would land above the panel; drawLines clips for that.
double ChartLayout::speedY(double speed) const { return speedPanel.bottom() - speed / speedTop * speedPanel.height(); }

double ChartLayout::distanceY(double distance) const
{
    // A probe far beyond distanceTop maps to a height inside the speed panel, so what is drawn
    // with this needs a clip or a check of the range.
    return distancePanel.bottom() - distance / distanceTop * distancePanel.height();
}

// Works from the top down: title, sentence and key take the height their texts need, and the
// panels share what remains. It only measures, so a caller can ask where things will lie without
// painting.
ChartLayout layoutChart(const QRectF& area, const RunRecord& run, const ChartOptions& options)
{
    ChartLayout l;
    l.area = area;
    const double f = options.fontPixels > 0 ? options.fontPixels : PictureStyle::fontPixelsFor(area.width(), area.height());
    l.fontPixels = f;
    const double line = 1.3 * f;
    const double pad = 0.8 * f;
    l.firstTick = 0; // the armed state, before the first tick
    // An empty run gets an axis of one tick, as tickX divides by the axis's length.
    l.lastTick = run.samples.empty() ? 1 : run.samples.back().tick;
    // A twentieth of headroom over the faster of the two speeds, then a round limit. The floor of
    // 1e-9 keeps the top above zero for a run with no speed at all, since speedY divides by it.
    l.speedTop = roundUp(std::max(1e-9,
        1.05
            * std::max(finiteMax(run, [](const RunSample& s) { return s.mod_vel; }),
                finiteMax(run, [](const RunSample& s) { return s.relSpeed; }))));
    // Up to a few sphere radii: the encounter matters, not how far the probe flies off afterwards.
    const double around = 4 * std::max(run.sfera_influenza, run.raggio_planet);
    // With a sphere of 100 around a planet of 20 the limit is 400: a run that reaches 900 is
    // scaled for 420 before rounding, one that reaches 250 for 262.5.
    l.distanceTop
        = roundUp(std::max(1e-9, 1.05 * std::min(finiteMax(run, [](const RunSample& s) { return s.d; }), around)));

    const PictureStyle style(f);
    const QFontMetricsF metrics(style.text);
    l.title = QRectF(area.left() + pad, area.top() + pad, area.width() - 2 * pad, 1.45 * line);
    // The huge height leaves the width as the only limit, so the result is the height of the
    // sentence once wrapped.
    const double sentenceHeight
        = metrics.boundingRect(QRectF(0, 0, l.title.width(), 1e6), Qt::TextWordWrap, sentence(run, options.locale)).height();
    // At least two lines, so that a short sentence and one of two lines leave the panels at the
    // same place.
    l.sentence = QRectF(l.title.left(), l.title.bottom(), l.title.width(), std::max(2 * line, sentenceHeight));
    l.key = QRectF(l.title.left(), l.sentence.bottom() + 0.3 * f, l.title.width(), line);
    // keyPlaces needs the key's left, right and top edges, hence the height of one line set just
    // before; the last place then tells the real height. An item on a second line makes it two
    // lines.
    l.key.setHeight(keyPlaces(l.key, style).back().y() - l.key.top() + line);

    const double top = l.key.bottom() + 0.8 * f;
    // Keeps free the tick marks, a line of tick labels and a line for the axis title below the
    // panels.
    const double bottom = area.bottom() - pad - 2 * line - 0.4 * f;
    const double gap = 1.2 * f;
    // The upper panel takes three fifths: of 400 free units it gets 240 and the distance 160. In a
    // tiny area it still gets one unit.
    const double speedHeight = std::max(1.0, (bottom - top - gap) * 0.6);
    // Both panels share one left edge so that their ticks line up, so the widest label of either
    // decides it.
    double labels = 0;
    for (double topValue : {l.speedTop, l.distanceTop}) {
        const AxisTicks ticks = axisTicks(0, topValue, style.tickCount(speedHeight, 2.5));
        for (double v : ticks.values)
            labels = std::max(labels, metrics.horizontalAdvance(tickText(v, ticks.step, options.locale)));
    }
    const double left = area.left() + pad + line + 0.4 * f + labels + 0.5 * f;
    const double right = std::max(left + 1, area.right() - pad - 0.5 * f);
    l.speedPanel = QRectF(QPointF(left, top), QPointF(right, top + speedHeight));
    l.distancePanel = QRectF(
        QPointF(left, l.speedPanel.bottom() + gap), QPointF(right, std::max(l.speedPanel.bottom() + gap + 1, bottom)));
    return l;
}

namespace {

// The key: a short stroke or patch for each line, then its text; on as many lines as its width needs.
void drawKey(QPainter& p, const ChartLayout& l, const PictureStyle& style)
{
    const double f = style.f;
    const double line = style.line;
    const std::vector<QPointF> places = keyPlaces(l.key, style);
    for (std::size_t i = 0; i < std::size(keyItems); ++i) {
        const KeyItem& item = keyItems[i];
        const QRectF mark(places[i].x(), places[i].y() + 0.2 * f, 1.8 * f, line - 0.4 * f);
        if (item.patch) {
            p.fillRect(mark, item.colour());
        } else {
            p.setPen(QPen(item.colour(), 0.25 * f));
            p.drawLine(QPointF(mark.left(), mark.center().y()), QPointF(mark.right(), mark.center().y()));
        }
        p.setPen(style.ink);
        const double room = l.key.right() - (mark.right() + 0.4 * f);
        drawFittedText(p, QRectF(mark.right() + 0.4 * f, places[i].y(), room, line), Qt::AlignLeft | Qt::AlignVCenter,
            keyText(item));
    }
}

// Time inside the sphere, shaded across both panels.
void drawInside(QPainter& p, const ChartLayout& l, const RunRecord& run)
{
    // Finds each unbroken run of inside samples and shades it as one rectangle, so a probe that
    // enters twice gets two bands.
    for (std::size_t i = 0; i < run.samples.size(); ++i) {
        if (!run.samples[i].inside)
            continue;
        std::size_t j = i;
        while (j + 1 < run.samples.size() && run.samples[j + 1].inside)
            ++j;
        // Half a tick on each side gives even a single sample a width: samples 40 to 60 shade 39.5
        // to 60.5. The rectangle below cuts off what passes the panel's edge at the first or last
        // tick.
        const double x0 = l.tickX(run.samples[i].tick - 0.5), x1 = l.tickX(run.samples[j].tick + 0.5);
        for (const QRectF& panel : {l.speedPanel, l.distancePanel})
            p.fillRect(QRectF(QPointF(std::max(x0, panel.left()), panel.top()),
                           QPointF(std::min(x1, panel.right()), panel.bottom())),
                insideColour());
        i = j;
    }
}

// The panels' value axes and grids, the tick axis under the distance panel, and their names.
void drawAxes(QPainter& p, const ChartLayout& l, const QLocale& locale, const PictureStyle& style)
{
    const double f = style.f;
    drawPanelFrame(p, l, l.speedPanel, axisTicks(0, l.speedTop, style.tickCount(l.speedPanel.height(), 2.5)),
        [&l](double v) { return l.speedY(v); }, locale, style);
    drawPanelFrame(p, l, l.distancePanel, axisTicks(0, l.distanceTop, style.tickCount(l.distancePanel.height(), 2.5)),
        [&l](double v) { return l.distanceY(v); }, locale, style);

    const QFontMetricsF metrics(style.text);
    const AxisTicks ticks = fittingTicks(l.firstTick, l.lastTick, style.tickCount(l.distancePanel.width(), 6),
        l.distancePanel.width(), 0.8 * f, [&metrics](const QString& t) { return metrics.horizontalAdvance(t); }, locale);
    for (double t : ticks.values) {
        p.setPen(style.framePen());
        p.drawLine(
            QPointF(l.tickX(t), l.distancePanel.bottom()), QPointF(l.tickX(t), l.distancePanel.bottom() + 0.4 * f));
        p.setPen(style.ink);
        // Centred under its mark, the last one moved in where it would pass the picture's edge.
        const QString text = tickText(t, ticks.step, locale);
        const double w = QFontMetricsF(style.text).horizontalAdvance(text);
        const double x = std::min(l.tickX(t) - w / 2, l.area.right() - 0.2 * f - w);
        p.drawText(QRectF(x, l.distancePanel.bottom() + 0.5 * f, w, style.line), Qt::AlignLeft | Qt::AlignTop, text);
    }
    drawBottomTitle(p, l.area, l.distancePanel, QCoreApplication::translate("EncounterChart", "tick"), style);
    drawSideTitle(p, l.area, l.speedPanel, QCoreApplication::translate("EncounterChart", "velocità (unità/tick)"), style);
    drawSideTitle(p, l.area, l.distancePanel, QCoreApplication::translate("EncounterChart", "distanza dal pianeta"), style);
    p.setFont(style.text);
}

// The sphere's and the planet's radius, for the distance, labelled at the right end above
// their lines, the second one further left where the first is in the way, none where neither fits.
void drawReferences(QPainter& p, const ChartLayout& l, const RunRecord& run, const ChartLine& distance, const PictureStyle& style)
{
    const double f = style.f;
    const double line = style.line;
    QList<QRectF> labels;
    const auto reference = [&](double d, const QString& text) {
        if (!(d > 0 && d <= l.distanceTop))
            return;
        p.setPen(QPen(event, 0.1 * f, Qt::DashLine));
        p.drawLine(QPointF(l.distancePanel.left(), l.distanceY(d)), QPointF(l.distancePanel.right(), l.distanceY(d)));
        const double w = QFontMetricsF(p.font()).horizontalAdvance(text) + 0.2 * f;
        QRectF box(l.distancePanel.right() - 0.3 * f - w, l.distanceY(d) - line, w, line);
        for (const QRectF& r : labels)
            if (r.intersects(box))
                box.moveRight(r.left() - f);
        // No room on the left in a narrow panel: under its line, at the right end.
        if (box.left() < l.distancePanel.left())
            box.moveTopRight(QPointF(l.distancePanel.right() - 0.3 * f, l.distanceY(d)));
        box.moveBottom(std::min(box.bottom(), l.distancePanel.bottom())); // clear of the tick labels
        // A panel too narrow for the label, or for both, or with the distance's line where it would
        // go, keeps the dashed line alone.
        if (box.left() < l.distancePanel.left()
            || std::any_of(labels.begin(), labels.end(), [&box](const QRectF& r) { return r.intersects(box); })
            || meetsLine(box, distance, 0.18 * f))
            return;
        labels << box;
        p.setPen(style.ink);
        drawLabel(p, box, Qt::AlignLeft | Qt::AlignBottom, text);
    };
    reference(run.sfera_influenza, QCoreApplication::translate("EncounterChart", "sfera di influenza"));
    reference(run.raggio_planet, QCoreApplication::translate("EncounterChart", "raggio del pianeta"));
}

// Their ticks are in the sentence above.
QList<QRectF> drawEvents(QPainter& p, const ChartLayout& l, const Encounter& e, const PictureStyle& style,
    const std::vector<const ChartLine*>& lines)
{
    QList<QRectF> taken;
    if (e.enterTick != 0)
        drawEvent(p, l, e.enterTick, QCoreApplication::translate("EncounterChart", "ingresso"), true, style, taken, lines);
    if (e.exitTick != 0)
        drawEvent(p, l, e.exitTick, QCoreApplication::translate("EncounterChart", "uscita"), false, style, taken, lines);
    if (e.crashTick != 0)
        drawEvent(p, l, e.crashTick, QCoreApplication::translate("EncounterChart", "crash"), false, style, taken, lines);
    return taken;
}

// The lines, the speeds' clipped to their panel and the distance's to its own; the speeds' are
// returned for the labels to keep clear of.
struct SpeedLines {
    ChartLine speed;
    ChartLine relative;
    ChartLine distance;
};

SpeedLines drawLines(QPainter& p, const ChartLayout& l, const RunRecord& run, const PictureStyle& style)
{
    const double f = style.f;
    const auto speedY = [&l](double v) { return l.speedY(v); };
    const auto distanceY = [&l](double v) { return l.distanceY(v); };
    const double speedWidth = 0.22 * f, distanceWidth = 0.18 * f;
    const ChartLine relative = chartLine(l, run, [](const RunSample& s) { return s.relSpeed; }, speedY, speedWidth);
    ChartLine speed = chartLine(l, run, [](const RunSample& s) { return s.mod_vel; }, speedY, speedWidth);
    const ChartLine distance = chartLine(l, run, [](const RunSample& s) { return s.d; }, distanceY, distanceWidth);
    p.save();
    p.setClipRect(l.speedPanel.adjusted(0, -0.2 * f, 0, 0.2 * f));
    drawChartLine(p, relative, relativeSpeedColour(), speedWidth);
    drawChartLine(p, speed, speedColour(), speedWidth);
    p.restore();
    p.save();
    p.setClipRect(l.distancePanel.adjusted(0, -0.2 * f, 0, 0.2 * f));
    drawChartLine(p, distance, distanceColour(), distanceWidth);
    p.restore();
    return {std::move(speed), relative, distance};
}

// The final gain, said where the speed line ends, clear of it: above what it covers under the
// label, else below, else the first place from the top clear of both speeds' lines and of the
// events' labels; none in a panel too small for one, where the sentence says it.
void drawGain(QPainter& p, const ChartLayout& l, const RunRecord& run, const SpeedLines& lines, const QList<QRectF>& taken,
    const QLocale& locale, const PictureStyle& style)
{
    const Encounter& e = run.encounter;
    if (run.samples.empty() || !hasValue(e.gain) || e.outcome == Outcome::Crash)
        return;
    const double f = style.f;
    const double line = style.line;
    const QString text = QCoreApplication::translate("EncounterChart", "guadagno %1").arg(gainText(e.gain, locale));
    p.setFont(style.bold);
    const double w = QFontMetricsF(style.bold).horizontalAdvance(text) + 0.2 * f;
    const double x = l.speedPanel.right() - 0.3 * f - w;
    double high = l.speedPanel.bottom(), low = l.speedPanel.top();
    for (const QPointF& point : lines.speed.points)
        if (point.x() >= x) {
            high = std::min(high, point.y());
            low = std::max(low, point.y());
        }
    for (const QRectF& column : lines.speed.columns)
        if (column.right() >= x) {
            high = std::min(high, column.top());
            low = std::max(low, column.bottom());
        }
    const auto clear = [&](const QRectF& box) {
        return box.top() >= l.speedPanel.top() + 0.2 * f && box.bottom() <= l.speedPanel.bottom()
            && box.left() >= l.speedPanel.left()
            && std::none_of(taken.begin(), taken.end(), [&box](const QRectF& r) { return r.intersects(box); })
            && !meetsLine(box, lines.speed, 0.22 * f) && !meetsLine(box, lines.relative, 0.22 * f);
    };
    std::optional<QRectF> box;
    for (const double top : {high - line - 0.3 * f, low + 0.3 * f})
        if (!box && clear(QRectF(x, top, w, line)))
            box = QRectF(x, top, w, line);
    for (double top = l.speedPanel.top() + 0.2 * f; !box && top + line <= l.speedPanel.bottom(); top += 0.5 * line)
        if (clear(QRectF(x, top, w, line)))
            box = QRectF(x, top, w, line);
    if (!box)
        return;
    p.setPen(speedColour().darker(130));
    drawLabel(p, *box, Qt::AlignRight | Qt::AlignVCenter, text);
}

} // namespace

void drawEncounterChart(QPainter& p, const QRectF& area, const RunRecord& run, const ChartOptions& options)
{
    const ChartLayout l = layoutChart(area, run, options);
    const PictureStyle style(l.fontPixels);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);

    drawTitle(p, l.title, scenarioTitle(QCoreApplication::translate("EncounterChart", "Velocità della sonda tick per tick"), options.presetTitle),
        style);
    p.setFont(style.text);
    p.drawText(l.sentence, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, sentence(run, options.locale));
    drawKey(p, l, style);
    drawInside(p, l, run);
    drawAxes(p, l, options.locale, style);
    const SpeedLines lines = drawLines(p, l, run, style);
    drawReferences(p, l, run, lines.distance, style);
    const QList<QRectF> events = drawEvents(p, l, run.encounter, style, {&lines.speed, &lines.relative});
    drawGain(p, l, run, lines, events, options.locale, style);

    p.setPen(style.framePen());
    p.setBrush(Qt::NoBrush);
    p.drawRect(l.speedPanel);
    p.drawRect(l.distancePanel);
    p.restore();
}

QImage encounterChartImage(const RunRecord& run, QSize size, qreal devicePixelRatio, const ChartOptions& options)
{
    return pictureImage(size, devicePixelRatio,
        [&](QPainter& painter, const QRectF& area) { drawEncounterChart(painter, area, run, options); });
}

} // namespace zavrelo
