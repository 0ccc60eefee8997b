// SPDX-License-Identifier: GPL-3.0-or-later

#include "velocity_diagram.h"

#include "chart_axis.h"
#include "picture_style.h"
#include "picture_texts.h"
#include "velocity_diagram_numbers.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zavrelo {
namespace {

// Turns one encounter record into a scaled picture of velocity arrows. A layout pass works from
// the area, the record and the options alone: it stacks the text boxes, gives what is left to the
// plot and picks scale and origin so that the arrow tips and the circles fit. The drawing pass
// asks for that layout, maps each velocity through it and paints. Sentence and key are measured in
// the layout and painted in the drawing, so both must use the same font and the same locale.
// Labels look for places against the arrows and the labels already placed, so earlier ones get
// first choice.
const QColor planetColour(0x20, 0x20, 0x20);
const QColor circleColour(0x9a, 0x9a, 0x9a);

// A difference of speeds rounds to none in the monitor's two decimals.
bool roundsToNone(double value) { return std::round(value * 100.0) == 0.0; }

// A difference of speeds with its sign: "+1,20", "-1,60", "0,00".
QString signedSpeed(double value, const QLocale& locale)
{
    // A difference of -0.004 is written from a plain 0.0, so it carries no sign of its own.
    if (roundsToNone(value))
        return speedText(0.0, locale);
    return value > 0 ? QStringLiteral("+") + speedText(value, locale) : speedText(value, locale);
}

// The layout measures the text for `true` whatever the run, so the key's box is sized for the
// longer of the two.
QString keyText(bool hasAfter)
{
    return hasAfter ? QCoreApplication::translate("VelocityDiagram", "tratteggio: prima dell'ingresso (v, u) · pieno: dopo l'uscita (v′, u′) · "
                                                                 "u = v − V: velocità relativa al pianeta")
                    : QCoreApplication::translate("VelocityDiagram", "tratteggio: prima dell'ingresso (v, u) · u = v − V: velocità relativa al "
                                                                 "pianeta");
}

// An arrow from `from` to `to`, its head a filled triangle.
void drawArrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, bool dashed, double f)
{
    const QLineF line(from, to);
    // The head never takes more than 0.45 of the arrow, so a short one keeps a shaft: with f = 12
    // the head is 10.8 long, but on an arrow of length 10 it is 4.5.
    const double head = std::min(0.9 * f, 0.45 * line.length());
    QPen pen(colour, 0.18 * f, dashed ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    p.setPen(pen);
    // An arrow of no length has no direction, and dividing by its length would fail; nothing is
    // drawn for it.
    if (line.length() > 0) {
        const QPointF unit = (to - from) / line.length();
        // The shaft stops 0.8 of a head before the tip, so its flat end stays hidden inside the
        // triangle, whose base lies one whole head back, and does not blunt the point.
        p.drawLine(from, to - unit * head * 0.8);
        const QPointF side(-unit.y(), unit.x());
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPolygon(QPolygonF{to, to - unit * head + side * head * 0.4, to - unit * head - side * head * 0.4});
        p.setBrush(Qt::NoBrush);
    }
}

// Whether a box lies across a segment: points along it a pixel or two apart are enough.
bool crosses(const QRectF& box, QLineF segment)
{
    // One step for every two units, but at least 8: a segment of length 100 is tested at 51
    // points, one of length 9 at 9 points. Both ends are included.
    const int steps = std::max(8, static_cast<int>(segment.length() / 2));
    for (int i = 0; i <= steps; ++i)
        if (box.contains(segment.pointAt(double(i) / steps)))
            return true;
    return false;
}

// Places labels where they cross no arrow and no other label: beside an arrow, at the first free
// place along it on either side, nearest its middle first.
class LabelPlaces {
public:
    explicit LabelPlaces(std::vector<QLineF> arrows, QRectF plot) : m_arrows(std::move(arrows)), m_plot(plot) {}

    // Only tests the box: it must lie wholly in the plot, overlap no box taken before and hold no
    // tested point of an arrow. Claiming the place is left to take().
    bool free(const QRectF& box) const
    {
        if (!m_plot.contains(box))
            return false;
        for (const QRectF& taken : m_taken)
            if (taken.intersects(box))
                return false;
        for (const QLineF& arrow : m_arrows)
            if (crosses(box, arrow))
                return false;
        return true;
    }
    // The box of `size` beside the segment, free if any place is.
    QRectF beside(QLineF segment, QSizeF size, double gap)
    {
        QPointF normal(-segment.dy(), segment.dx());
        const double n = std::hypot(normal.x(), normal.y());
        // A segment of no length has no normal; its label goes straight up on the screen, where y
        // runs down.
        normal = n > 0 ? normal / n : QPointF(0, -1);
        // The distance from the segment to the box's centre that leaves `gap` between the line and
        // the box's nearest corner. For a box of 60 by 16 and a gap of 6 it is 6 + 8 = 14 beside a
        // horizontal arrow and 6 + 30 = 36 beside a vertical one.
        const double reach = gap + std::fabs(normal.x()) * size.width() / 2 + std::fabs(normal.y()) * size.height() / 2;
        QRectF first;
        // Up to 28 places are tried: seven points along the segment, two sides at each, and on
        // each side the near distance before one 1.8 times as far.
        for (double t : {0.5, 0.38, 0.62, 0.26, 0.74, 0.15, 0.85}) {
            for (double side : {1.0, -1.0}) {
                for (double further : {1.0, 1.8}) {
                    const QPointF centre = segment.pointAt(t) + normal * side * reach * further;
                    const QRectF box(centre - QPointF(size.width() / 2, size.height() / 2), size);
                    // A default rectangle is null and one with a size is not, so this keeps the
                    // very first candidate as the fallback.
                    if (first.isNull())
                        first = box;
                    if (free(box))
                        return take(box);
                }
            }
        }
        // No free place: the first, moved onto the plot.
        first.moveLeft(std::clamp(first.left(), m_plot.left(), std::max(m_plot.left(), m_plot.right() - first.width())));
        // A label higher than the plot would put the upper bound below the lower one, which
        // std::clamp does not allow; the inner max makes both equal, and the label starts at the
        // plot's top.
        first.moveTop(std::clamp(first.top(), m_plot.top(), std::max(m_plot.top(), m_plot.bottom() - first.height())));
        return take(first);
    }
    // The box of `size` at the first free centre of `centres`, else at the first.
    QRectF at(const std::vector<QPointF>& centres, QSizeF size)
    {
        // `centres` must not be empty, because its first entry is the fallback. That fallback
        // stays where it is, without the move onto the plot that beside() makes.
        const auto box = [&](QPointF c) { return QRectF(c - QPointF(size.width() / 2, size.height() / 2), size); };
        for (QPointF c : centres)
            if (free(box(c)))
                return take(box(c));
        return take(box(centres.front()));
    }
    // Both searches end here, with a fallback box too, so later labels keep clear of every box
    // handed out.
    QRectF take(const QRectF& box)
    {
        m_taken.push_back(box);
        return box;
    }

private:
    std::vector<QLineF> m_arrows;
    QRectF m_plot;
    std::vector<QRectF> m_taken;
};

// A text in a box, on a ground that keeps it readable.
void drawLabel(QPainter& p, const QRectF& box, const QString& text, const QColor& colour, const PictureStyle& style)
{
    QColor ground = Qt::white;
    ground.setAlphaF(0.85f);
    p.fillRect(box, ground);
    p.setFont(style.bold);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

// Measured in the bold font drawLabel writes with; the extra 0.4 f leaves 0.2 f of ground on
// either side of the centred text.
QSizeF labelSize(const QString& text, const PictureStyle& style)
{
    return {QFontMetricsF(style.bold).horizontalAdvance(text) + 0.4 * style.f, 1.3 * style.f};
}

} // namespace

// Builds the text from the outcome and from numbers computed afresh from the run. The layout
// measures the full form to size its box, so a change in the wording can move the plot.
QString velocityDiagramSentence(const RunRecord& run, const QLocale& locale, bool brief)
{
    const Encounter& e = run.encounter;
    // The last sample's tick, or 0 for a run without samples; the texts for a capture and for
    // numbers out of range name it.
    const int last = run.samples.empty() ? 0 : run.samples.back().tick;
    const VelocityDiagramNumbers v = velocityDiagramNumbers(run);
    if (brief) {
        if (v.hasAfter && e.outcome == Outcome::Flyby)
            return QStringLiteral("|v′| − |v| = %1 − %2 = %3")
                .arg(speedText(v.after.length(), locale), speedText(v.before.length(), locale),
                    signedSpeed(v.after.length() - v.before.length(), locale));
        //: The diagram's short line for an encounter without an "after": "schianto: nessun «dopo»".
        return QCoreApplication::translate("VelocityDiagram", "%1: nessun «dopo»").arg(outcomeWord(e.outcome));
    }
    switch (e.outcome) {
    case Outcome::Flyby: {
        // A fly-by without "after" numbers leaves the switch and gets the closing sentence, the
        // one Outcome::Ended gets.
        if (!v.hasAfter)
            break;
        const double before = v.before.length(), after = v.after.length();
        const QString gain = signedSpeed(after - before, locale);
        // Rounding is tested before the sign, so the words agree with the printed gain: a
        // difference of 0.004 prints as none and reads "è lunga come v", not "più lunga".
        const QString longer = roundsToNone(after - before) ? QCoreApplication::translate("VelocityDiagram", "con V sommata, v′ è lunga come v")
            : after > before ? QCoreApplication::translate("VelocityDiagram", "con V sommata, v′ è più lunga di v")
                             : QCoreApplication::translate("VelocityDiagram", "con V sommata, v′ è più corta di v");
        // The speeds are compared as printed texts, not as numbers: 2.001 and 2.004 look the same
        // to the reader and so count as equal.
        const QString relBefore = speedText(v.relBefore.length(), locale), relAfter = speedText(v.relAfter.length(), locale);
        // The one-tick step keeps |u| only nearly: where it shows, the sentence says so.
        const QString relative = relBefore == relAfter
            ? QCoreApplication::translate("VelocityDiagram", "Rispetto al pianeta la sonda esce veloce come è entrata (|u| = |u′| = %1), "
                                                           "solo girata di %2")
                  .arg(relBefore, turnText(e.turn, locale))
            : QCoreApplication::translate("VelocityDiagram", "Rispetto al pianeta la sonda entra a |u| = %1 ed esce a |u′| = %2 (il "
                                                           "passo di un tick non conserva |u| esattamente), girata di %3")
                  .arg(relBefore, relAfter, turnText(e.turn, locale));
        //: %4 is what the planet does to u, %5 what adding V then makes of v′.
        return QCoreApplication::translate("VelocityDiagram", "Guadagno: |v′| − |v| = %1 − %2 = %3. %4: %5.")
            .arg(speedText(after, locale), speedText(before, locale), gain, relative, longer);
    }
    case Outcome::Crash:
        return QCoreApplication::translate("VelocityDiagram", "Schianto al tick %1: la sonda precipita sul pianeta e non riparte, quindi non c'è "
                              "un «dopo» da disegnare, solo v, V e u = v − V.")
            .arg(wholeNumberText(e.crashTick, locale));
    case Outcome::Miss:
        return QCoreApplication::translate("VelocityDiagram", "Mancato: la sonda non entra mai nella sfera e il pianeta non la devia; "
                              "v resta com'è e non c'è un «dopo».");
    case Outcome::Captured:
        return QCoreApplication::translate("VelocityDiagram", "Al tick %1, l'ultimo, la sonda è ancora nella sfera: non c'è ancora un «dopo» "
                              "(con più tick potrebbe uscirne).")
            .arg(wholeNumberText(last, locale));
    case Outcome::Ended:
        break;
    }
    return QCoreApplication::translate("VelocityDiagram", "Fuori scala al tick %1: i numeri escono dall'intervallo che il calcolo sa trattare "
                          "e non c'è un «dopo».")
        .arg(wholeNumberText(last, locale));
}

// Stacks title, sentence and key from the top, then fits the velocities into what remains. It
// needs no painter, so the places of the parts can be found without drawing.
VelocityDiagramLayout layoutVelocityDiagram(const QRectF& area, const RunRecord& run, const ChartOptions& options)
{
    VelocityDiagramLayout l;
    l.area = area;
    // A font size given in the options wins; otherwise it follows the area. The lengths below are
    // multiples of f, so the whole layout grows with it.
    const double f = options.fontPixels > 0 ? options.fontPixels : PictureStyle::fontPixelsFor(area.width(), area.height());
    l.fontPixels = f;
    const double line = 1.3 * f;
    const double pad = 0.8 * f;
    const PictureStyle style(f);
    const QFontMetricsF metrics(style.text);
    // With f = 12, an area lower than 288 units gets the brief form.
    l.brief = area.height() < 24 * f;
    l.title = QRectF(area.left() + pad, area.top() + pad, area.width() - 2 * pad, 1.45 * line);
    if (l.brief) {
        l.sentence = QRectF(l.title.left(), l.title.bottom(), l.title.width(), line);
        // The key keeps its place with no height, because the plot's top is counted from its
        // bottom in both forms.
        l.key = QRectF(l.title.left(), l.sentence.bottom(), l.title.width(), 0);
    } else {
        // The height of 1e6 leaves the width as the only limit on the wrapping, so the result is
        // the height the sentence really needs.
        const double sentenceHeight = metrics
                                          .boundingRect(QRectF(0, 0, l.title.width(), 1e6), Qt::TextWordWrap,
                                              velocityDiagramSentence(run, options.locale))
                                          .height();
        // At least two lines are kept, so a sentence of one line does not start the plot higher
        // than one of two.
        l.sentence = QRectF(l.title.left(), l.title.bottom(), l.title.width(), std::max(2 * line, sentenceHeight));
        const double keyHeight
            = metrics.boundingRect(QRectF(0, 0, l.title.width(), 1e6), Qt::TextWordWrap, keyText(true)).height();
        l.key = QRectF(l.title.left(), l.sentence.bottom() + 0.3 * f, l.title.width(), std::max(line, keyHeight));
    }
    l.plot = QRectF(QPointF(area.left() + pad, l.key.bottom() + 0.8 * f), QPointF(area.right() - pad, area.bottom() - pad));
    // Texts can use up a low area and leave the plot no height, or a negative one; one unit keeps
    // it a proper rectangle for the steps that follow.
    if (l.plot.height() < 1)
        l.plot.setBottom(l.plot.top() + 1);

    // Every tip and the circle about V's tip, with room for the labels round them.
    const VelocityDiagramNumbers v = velocityDiagramNumbers(run);
    l.hasAfter = v.hasAfter;
    // A speed that is not finite would spoil every bound below, so it counts as no circle.
    const double radius = std::isfinite(v.relBefore.length()) ? v.relBefore.length() : 0.0;
    // The bounds are in units of speed and include 0, the common origin. With V at x = 1 and |u| =
    // 2 the circle reaches from -1 to 3. The vertical bounds take the circle's centre at y = 0,
    // which fits a planet velocity along x.
    double left = std::min({0.0, v.planet.x - radius, v.before.x});
    double right = std::max({0.0, v.planet.x + radius, v.before.x});
    double bottom = std::min({0.0, -radius, v.before.y});
    double top = std::max({0.0, radius, v.before.y});
    if (v.hasAfter) {
        // |u′| may differ a little from |u|, so the bounds make room for a circle of that radius
        // as well.
        left = std::min({left, v.after.x, v.planet.x - v.relAfter.length()});
        right = std::max({right, v.after.x, v.planet.x + v.relAfter.length()});
        bottom = std::min({bottom, v.after.y, -v.relAfter.length()});
        top = std::max({top, v.after.y, v.relAfter.length()});
    }
    // The small floor avoids a division by zero when all the velocities are zero.
    const double spanX = std::max(right - left, 1e-9), spanY = std::max(top - bottom, 1e-9);
    // The margins are wider at the sides than above and below because labels are wider than they
    // are high.
    const QRectF room = l.plot.adjusted(4 * f, 1.5 * f, -4 * f, -1.5 * f);
    // The smaller ratio serves both directions, so angles stay true: a room of 400 by 200 and
    // spans of 4 by 4 give min(100, 50) = 50. The floor keeps the scale positive where the margins
    // leave no room.
    l.scale = std::isfinite(spanX + spanY) ? std::max(1e-9, std::min(room.width() / spanX, room.height() / spanY)) : 1.0;
    const QPointF middle = room.center();
    // Puts the middle of the bounds on the middle of the room. For bounds from -1 to 3 at scale 50
    // the origin lies 50 left of the middle; vertically the sign is reversed, as the painter's y
    // runs down.
    l.origin = QPointF(middle.x() - (left + right) / 2 * l.scale, middle.y() + (bottom + top) / 2 * l.scale);
    return l;
}

void drawVelocityDiagram(QPainter& p, const QRectF& area, const RunRecord& run, const ChartOptions& options)
{
    const VelocityDiagramLayout l = layoutVelocityDiagram(area, run, options);
    const PictureStyle style(l.fontPixels);
    const double f = style.f;
    const VelocityDiagramNumbers v = velocityDiagramNumbers(run);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    drawTitle(p, l.title, scenarioTitle(QCoreApplication::translate("VelocityDiagram", "Diagramma delle velocità"), options.presetTitle), style);
    p.setFont(style.text);
    p.setPen(style.ink);
    if (l.brief) {
        drawFittedText(p, l.sentence, Qt::AlignLeft | Qt::AlignVCenter, velocityDiagramSentence(run, options.locale, true));
    } else {
        p.drawText(
            l.sentence, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, velocityDiagramSentence(run, options.locale));
        p.drawText(l.key, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, keyText(v.hasAfter));
    }
    // Numbers out of range have no picture to scale.
    if (run.encounter.outcome == Outcome::Ended) {
        // This early return needs its own restore to match the save above.
        p.restore();
        return;
    }
    // Set only after the texts, which lie outside the plot; the restore at the end lifts it again.
    p.setClipRect(l.plot);

    const QPointF origin = l.origin;
    const QPointF planetTip = l.at(v.planet.x, v.planet.y);
    const QPointF beforeTip = l.at(v.before.x, v.before.y);
    // Without an "after" this is only a filler: each use of it is behind hasAfter.
    const QPointF afterTip = v.hasAfter ? l.at(v.after.x, v.after.y) : beforeTip;
    // The same segments that are drawn below, already in painter units. An arrow added to the
    // drawing must be added here too, or labels may cover it.
    std::vector<QLineF> arrows{{origin, planetTip}, {origin, beforeTip}, {planetTip, beforeTip}};
    if (v.hasAfter)
        arrows.insert(arrows.end(), {QLineF(origin, afterTip), QLineF(planetTip, afterTip)});
    LabelPlaces places(arrows, l.plot);

    // Where u can turn to while |u| stays as it is: the circle about V's tip.
    const double radius = v.relBefore.length() * l.scale;
    if (std::isfinite(radius) && radius > 0) {
        p.setPen(QPen(circleColour, 0.08 * f, Qt::DotLine));
        p.drawEllipse(planetTip, radius, radius);
    }

    // The turn, from u to u′, as an arc about V's tip, its angle beside it.
    if (v.hasAfter && hasValue(run.encounter.turn) && radius > 0) {
        // At least 1.5 f, so the arc stays visible in a small circle: with f = 12 a radius of 50
        // gives 18 and one of 200 gives 60.
        const double r = std::max(1.5 * f, 0.3 * radius);
        const QRectF round(planetTip - QPointF(r, r), QSizeF(2 * r, 2 * r));
        const double start = QLineF(planetTip, beforeTip).angle(); // counter-clockwise from +x, as arcTo's
        QPainterPath arc;
        arc.arcMoveTo(round, start);
        // The turn is swept with its sign and full size: -338 degrees runs clockwise almost all
        // the way round, not 22 degrees the other way.
        arc.arcTo(round, start, run.encounter.turn);
        p.setPen(QPen(relativeSpeedColour(), 0.12 * f));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);
        // Its head shows which way u turned, along the arc's last direction.
        QLineF end(planetTip, planetTip + QPointF(1, 0));
        end.setAngle(start + run.encounter.turn);
        end.setLength(r);
        QLineF along = end.normalVector(); // a quarter turn counter-clockwise from the radius
        // The negative length reverses the line, so the head points clockwise for a turn to the
        // right.
        along.setLength(run.encounter.turn >= 0 ? 0.7 * f : -0.7 * f);
        const QPointF tip = end.p2() + (along.p2() - along.p1());
        // A short arrow centred on the arc's end, 0.7 f to each side of it.
        drawArrow(p, end.p2() - (along.p2() - along.p1()), tip, relativeSpeedColour(), false, 0.8 * f);
        // Out from V's tip near the arc's middle, further round it or further out where arrows are.
        const QString angle = turnText(run.encounter.turn, options.locale);
        const QSizeF size = labelSize(angle, style);
        std::vector<QPointF> centres;
        // All seven directions are tried at one distance before the next, one f further out.
        for (double out = 0.0; out <= 10.0; out += 1.0) {
            // Shares of the turn, counted from its middle: for a turn of 80 degrees the tries lie
            // 40, 52, 28 degrees and so on from u. With at most 0.45 either way they stay within
            // the arc.
            for (double step : {0.0, 0.15, -0.15, 0.3, -0.3, 0.45, -0.45}) {
                QLineF ray(planetTip, planetTip + QPointF(1, 0));
                ray.setAngle(start + run.encounter.turn * (0.5 + step));
                const QPointF unit = (ray.p2() - ray.p1());
                // Far enough for the box's nearest corner to clear the arc.
                const double reach = r + 0.4 * f + out * f + std::fabs(unit.x()) * size.width() / 2
                    + std::fabs(unit.y()) * size.height() / 2;
                centres.push_back(planetTip + unit * reach);
            }
        }
        // The angle's label is placed before the speeds' labels, so it has the first choice and
        // they must avoid it.
        drawLabel(p, places.at(centres, size), angle, relativeSpeedColour(), style);
    }

    drawArrow(p, origin, planetTip, planetColour, false, f);
    drawArrow(p, origin, beforeTip, speedColour(), true, f);
    drawArrow(p, planetTip, beforeTip, relativeSpeedColour(), true, f);
    if (v.hasAfter) {
        // Drawn after the dashed arrows, so where v′ falls on v the solid one lies on top.
        drawArrow(p, origin, afterTip, speedColour(), false, f);
        drawArrow(p, planetTip, afterTip, relativeSpeedColour(), false, f);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(style.ink);
    // The dot covers the flat ends of the arrows that start here.
    p.drawEllipse(origin, 0.22 * f, 0.22 * f);
    p.setBrush(Qt::NoBrush);

    // The box is measured from the very text that is drawn, so name, locale and number format all
    // count in the search for a place.
    const auto label = [&](QPointF from, QPointF to, const QString& name, double speed, const QColor& colour) {
        const QString text = QStringLiteral("%1 = %2").arg(name, speedText(speed, options.locale));
        drawLabel(p, places.beside(QLineF(from, to), labelSize(text, style), 0.5 * f), text, colour, style);
    };
    // The order is a priority: |V| chooses before |v| and |u|, and the "after" labels take what is
    // left.
    label(origin, planetTip, QStringLiteral("|V|"), v.planet.length(), planetColour);
    label(origin, beforeTip, QStringLiteral("|v|"), v.before.length(), speedColour());
    label(planetTip, beforeTip, QStringLiteral("|u|"), v.relBefore.length(), relativeSpeedColour());
    if (v.hasAfter) {
        label(origin, afterTip, QStringLiteral("|v′|"), v.after.length(), speedColour());
        label(planetTip, afterTip, QStringLiteral("|u′|"), v.relAfter.length(), relativeSpeedColour());
    }
    p.restore();
}

QImage velocityDiagramImage(const RunRecord& run, QSize size, qreal devicePixelRatio, const ChartOptions& options)
{
    return pictureImage(size, devicePixelRatio,
        [&](QPainter& painter, const QRectF& area) { drawVelocityDiagram(painter, area, run, options); });
}

} // namespace zavrelo
