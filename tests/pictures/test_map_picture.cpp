// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawn_texts.h"
#include "language.h"
#include "map_computation.h"
#include "map_picture.h"
#include "picture_style.h"
#include "pixels.h"
#include "picture_texts.h"
#include "presets.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

using namespace zavrelo;
using namespace zavrelo::test;

namespace {

MapRequest startUpMap(const char* x, const char* y)
{
    return {"zavrelo-1", presetTexts(presetFor("Zavrelo 1")), *parseAxis(x).axis, *parseAxis(y).axis,
        defaultEncounterTicks};
}

Encounter flyby(double gain)
{
    Encounter e;
    e.outcome = Outcome::Flyby;
    e.enterTick = 10;
    e.exitTick = 20;
    e.gain = gain;
    return e;
}

Encounter other(Outcome outcome)
{
    Encounter e;
    e.outcome = outcome;
    return e;
}

// Five columns by four rows, one kind of cell in each place; row 3 is left to compute.
EncounterMap handMade()
{
    EncounterMap map(startUpMap("sonda_x=0:1000:5", "sonda_vel_y=0:3:4"));
    map.setRow(0, std::vector<Encounter>{flyby(-0.5), flyby(-0.25), flyby(0.0), flyby(1.0), flyby(2.0)});
    map.setRow(1,
        std::vector<Encounter>{
            other(Outcome::Crash), other(Outcome::Miss), other(Outcome::Captured), other(Outcome::Ended), flyby(40.0)});
    map.setRow(2, std::vector<Encounter>(5, other(Outcome::Miss)));
    return map;
}

MapPictureOptions unmarked()
{
    MapPictureOptions options;
    options.markScenario = false;
    return options;
}

QByteArray name(QColor c) { return c.name().toLatin1(); }

// The colours the guide and the legend name, as ranges of hue (in degrees; -1 for a grey),
// saturation and value (0 to 255). White is white exactly.
struct NamedColour {
    const char* word;
    int hueFrom, hueTo, saturationFrom, saturationTo, valueFrom, valueTo;
};
constexpr NamedColour namedColours[] = {
    {"azzurro", 180, 250, 100, 255, 100, 255}, {"bianco", -1, 359, 0, 0, 255, 255},
    {"arancione", 15, 45, 150, 255, 150, 255}, {"nero", -1, 359, 0, 255, 0, 40},
    {"grigio scuro", -1, 359, 0, 20, 40, 120}, {"verde scuro", 75, 170, 150, 255, 40, 120},
};

bool looksNamed(QColor c, const NamedColour& n)
{
    const auto within = [](int v, int from, int to) { return v >= from && v <= to; };
    return within(c.hsvHue(), n.hueFrom, n.hueTo) && within(c.hsvSaturation(), n.saturationFrom, n.saturationTo)
        && within(c.value(), n.valueFrom, n.valueTo);
}

} // namespace

Q_DECLARE_METATYPE(zavrelo::MapColouring)

class MapPictureTest : public QObject {
    Q_OBJECT

private slots:
    // A painter used wrongly only warns: make that a failure.
    void init() { QTest::failOnWarning(QRegularExpression(".")); }
    void cleanup() { installLanguage(*QCoreApplication::instance(), Language::Italian); }

    // One block per cell in the cell's colour, row 0 at the bottom, at any device pixel ratio.
    void cellsAtTheirPlaces_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addRow("1") << 1.0;
        QTest::addRow("1.5") << 1.5;
        QTest::addRow("2") << 2.0;
    }

    void cellsAtTheirPlaces()
    {
        QFETCH(double, ratio);
        const EncounterMap map = handMade();
        const QSize size(800, 560);
        const QImage image = mapImage(map, size, ratio, unmarked());
        QCOMPARE(image.size(), size * ratio);
        const MapLayout layout = layoutMap(QRectF(QPointF(0, 0), QSizeF(size)), map, unmarked());
        QVERIFY(QRectF(QPointF(0, 0), QSizeF(size)).contains(layout.plot));
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 5; ++column) {
                const QPointF centre = cellRect(layout, map, {column, row}).center();
                QCOMPARE(name(logicalPixel(image, centre.x(), centre.y())),
                    name(cellColour(layout.scale, map.cell(column, row))));
                QCOMPARE(cellAt(layout, map, centre), std::optional<MapCell>(MapCell{column, row}));
            }
        }
        // Row 0 lies at the bottom, column 0 on the left.
        QVERIFY(std::fabs(cellRect(layout, map, {0, 0}).bottom() - layout.plot.bottom()) < 1e-9);
        QVERIFY(std::fabs(cellRect(layout, map, {0, 0}).left() - layout.plot.left()) < 1e-9);
        QCOMPARE(
            cellAt(layout, map, layout.plot.topRight() + QPointF(-0.1, 0.1)), std::optional<MapCell>(MapCell{4, 3}));
        QCOMPARE(cellAt(layout, map, layout.plot.topLeft() - QPointF(0.1, 0)), std::nullopt);
        QCOMPARE(cellAt(layout, map, layout.plot.bottomLeft() + QPointF(0, 0.1)), std::nullopt);
    }

    // Loss is blue, none white, gain orange; the other outcomes are colours of their own.
    void colours()
    {
        const EncounterMap map = handMade();
        const GainScale scale = gainScaleFor(map);
        QCOMPARE(scale.low, -0.5);
        QCOMPARE(scale.high, 40.0);
        const QColor loss = gainColour(scale, -0.5), none = gainColour(scale, 0.0), gain = gainColour(scale, 40.0);
        // Halving the speed shows as strongly as doubling it, paler than +4000 %: still blue.
        QVERIFY(loss.blue() > loss.red() + 50);
        QCOMPARE(name(none), QByteArray("#ffffff"));
        QVERIFY(gain.red() > gain.blue() + 100);
        QList<QColor> all{loss, none, gain};
        for (Outcome o : {Outcome::Crash, Outcome::Miss, Outcome::Captured, Outcome::Ended})
            all << outcomeColour(o);
        for (int i = 0; i < all.size(); ++i)
            for (int j = i + 1; j < all.size(); ++j)
                QVERIFY2(!near(all[i], all[j], 30), name(all[i]) + " " + name(all[j]));
        // A gain past the top of the scale shows as the top.
        GainScale clipped = scale;
        clipped.high = 2.0;
        QCOMPARE(name(gainColour(clipped, 40.0)), name(gainColour(clipped, 2.0)));
    }

    // Each colour is the one the guide names for it: a loss blue, no change white on both sides of
    // 0, a gain orange, a crash black, a miss grey, a capture green.
    void coloursAsNamed_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("word");
        const GainScale scale{-0.5, 1.0, false};
        QTest::addRow("the deepest loss") << gainColour(scale, -0.5) << "azzurro";
        QTest::addRow("the smallest loss") << gainColour(scale, -1e-9) << "bianco";
        QTest::addRow("no change") << gainColour(scale, 0.0) << "bianco";
        QTest::addRow("the smallest gain") << gainColour(scale, 1e-9) << "bianco";
        QTest::addRow("the largest gain") << gainColour(scale, 1.0) << "arancione";
        QTest::addRow("+50 % on a scale to +500 %") << gainColour({-0.8, 5.0, false}, 0.5) << "arancione";
        QTest::addRow("crash") << outcomeColour(Outcome::Crash) << "nero";
        QTest::addRow("miss") << outcomeColour(Outcome::Miss) << "grigio scuro";
        QTest::addRow("captured") << outcomeColour(Outcome::Captured) << "verde scuro";
    }

    void coloursAsNamed()
    {
        QFETCH(QColor, colour);
        QFETCH(QString, word);
        const auto named = std::find_if(std::begin(namedColours), std::end(namedColours),
            [&](const NamedColour& n) { return word == QLatin1String(n.word); });
        QVERIFY(named != std::end(namedColours));
        QVERIFY2(looksNamed(colour, *named),
            name(colour) + " is not " + word.toUtf8() + ": hue " + QByteArray::number(colour.hsvHue()) + ", saturation "
                + QByteArray::number(colour.hsvSaturation()) + ", value " + QByteArray::number(colour.value()));
    }

    // A few extreme cells do not set the scale, and the legend says so.
    // Under another colouring a cell shows its value where it has one and its outcome's colour
    // elsewhere; a larger value is lighter on the ramp.
    void colourings_data()
    {
        QTest::addColumn<MapColouring>("colouring");
        QTest::addRow("closest") << MapColouring::Closest;
        QTest::addRow("time") << MapColouring::Time;
        QTest::addRow("turn") << MapColouring::Turn;
    }

    void colourings()
    {
        QFETCH(MapColouring, colouring);
        const EncounterMap map = computeMap(startUpMap("sonda_x=0:1000:21", "sonda_vel_y=0.2:3:21"), 4);
        MapPictureOptions options = unmarked();
        options.colouring = colouring;
        const QSize size(900, 600);
        const QImage image = mapImage(map, size, 1.0, options);
        const MapLayout layout = layoutMap(QRectF(QPointF(0, 0), QSizeF(size)), map, options);
        QVERIFY(layout.values.low < layout.values.high);
        int withValue = 0, without = 0, counterClockwise = 0, clockwise = 0;
        double lightest = -1.0, darkest = HUGE_VAL, straightest = HUGE_VAL;
        QColor atLightest, atDarkest, atStraightest;
        for (int row = 0; row < map.rows(); ++row) {
            for (int column = 0; column < map.columns(); ++column) {
                const Encounter& e = map.cell(column, row);
                if (offPlot(e))
                    continue; // the mark's lines may cross the middle
                const QPointF centre = cellRect(layout, map, {column, row}).center();
                const QColor shown = logicalPixel(image, centre.x(), centre.y());
                const double v = colouredValue(colouring, e);
                if (!hasValue(v)) {
                    ++without;
                    QCOMPARE(name(shown), name(outcomeColour(e.outcome)));
                    continue;
                }
                ++withValue;
                QVERIFY(v >= layout.values.low && v <= layout.values.high);
                if (v > lightest) {
                    lightest = v;
                    atLightest = shown;
                }
                if (v < darkest) {
                    darkest = v;
                    atDarkest = shown;
                }
                if (std::fabs(v) < straightest) {
                    straightest = std::fabs(v);
                    atStraightest = shown;
                }
                // The turn's scale diverges: green counter-clockwise, purple clockwise.
                if (colouring == MapColouring::Turn && std::fabs(v) > 0.2 * layout.values.high) {
                    QVERIFY2(v > 0 ? shown.green() > shown.red() : shown.red() > shown.green(), qPrintable(name(shown)));
                    ++(v > 0 ? counterClockwise : clockwise);
                }
            }
        }
        QVERIFY(withValue > 20);
        QCOMPARE(without > 0, colouring != MapColouring::Closest);
        if (colouring == MapColouring::Turn) {
            QCOMPARE(layout.values.low, -layout.values.high);
            // The bar's ends say which sense a sign is.
            QStringList texts;
            for (const DrawnText& t : drawnTexts(size, 1.0, [&](QPainter& p) {
                     drawMap(p, QRectF(QPointF(0, 0), QSizeF(size)), map, options);
                 }))
                texts << t.text;
            QCOMPARE(texts.filter(QRegularExpression("^\\+[0-9.]+ antioraria$")).size(), 1);
            QCOMPARE(texts.filter(QRegularExpression("^-[0-9.]+ oraria$")).size(), 1);
            QVERIFY(counterClockwise > 5 && clockwise > 5);
            // White at no turn, deeper both ways.
            QVERIFY(qGray(atStraightest.rgb()) > qGray(atLightest.rgb()) + 40);
            QVERIFY(qGray(atStraightest.rgb()) > qGray(atDarkest.rgb()) + 40);
        } else {
            QVERIFY(qGray(atLightest.rgb()) > qGray(atDarkest.rgb()) + 60);
        }
    }

    // Cells off the animation's plot are crossed by dark lines on white edges and outlined, whatever
    // their colour: the mark survives printing in grey. Their colour shows between the lines, the
    // cells around keep theirs, and the legend explains the mark only on a map that has one.
    void offPlotCellsMarked_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addRow("a gain") << 4 << 0;
        QTest::addRow("a loss") << 0 << 0;
        QTest::addRow("a crash") << 0 << 1;
        QTest::addRow("in the sphere") << 2 << 1;
    }

    void offPlotCellsMarked()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        EncounterMap map = handMade();
        std::vector<Encounter> cells;
        for (int c = 0; c < map.columns(); ++c) {
            cells.push_back(map.cell(c, row));
            cells.back().onPlot = c != column;
        }
        map.setRow(row, cells);
        const QSize size(800, 560);
        const QImage image = mapImage(map, size, 1.0, unmarked());
        const MapLayout layout = layoutMap(QRectF(QPointF(0, 0), QSizeF(size)), map, unmarked());
        QVERIFY(layout.showsOffPlot);
        QVERIFY(!layoutMap(QRectF(QPointF(0, 0), QSizeF(size)), handMade(), unmarked()).showsOffPlot);

        // Dark, light and own-coloured pixels of a cell, and all of them, away from its edges.
        const auto tally = [&](MapCell cell) {
            const QColor own = cellColour(layout.scale, map.cell(cell.column, cell.row));
            const QRectF r = cellRect(layout, map, cell).adjusted(2, 2, -2, -2);
            int dark = 0, light = 0, same = 0, all = 0;
            for (double y = r.top(); y < r.bottom(); y += 1)
                for (double x = r.left(); x < r.right(); x += 1) {
                    const QColor c = logicalPixel(image, x, y);
                    dark += qGray(c.rgb()) < 40;
                    light += qGray(c.rgb()) > 230;
                    same += c.rgb() == own.rgb();
                    ++all;
                }
            return std::array<int, 4>{dark, light, same, all};
        };
        const auto [dark, light, same, all] = tally({column, row});
        QVERIFY2(dark > all / 40 && light > all / 40, qPrintable(QStringLiteral("%1 dark, %2 light").arg(dark).arg(light)));
        QVERIFY2(same > all / 3, qPrintable(QString::number(same)));
        for (int c = 0; c < map.columns(); ++c) {
            if (c == column)
                continue;
            const auto counts = tally({c, row});
            QCOMPARE(counts[2], counts[3]);
        }
        // The legend's swatch and its words are all that the mark adds outside the cell.
        const QImage plain = mapImage(handMade(), size, 1.0, unmarked());
        const QRect changed = difference(image, plain, layout.legend.toAlignedRect());
        QVERIFY(!changed.isEmpty());
        QVERIFY(changed.top() > layout.colourBar.bottom());
    }

    // The line under the title names the quantity the colours show.
    void subtitleFitsTheColouring_data()
    {
        QTest::addColumn<MapColouring>("colouring");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("subtitle");
        const QString each = QStringLiteral("Ogni quadratino è un incontro (al più 2000 tick): ");
        QTest::addRow("gain") << MapColouring::Gain << int(Language::Italian)
                              << each + "il colore ne dice l'esito e il guadagno di velocità.";
        QTest::addRow("closest") << MapColouring::Closest << int(Language::Italian)
                                 << each + "il colore dice la distanza minima dal centro del pianeta.";
        QTest::addRow("time") << MapColouring::Time << int(Language::Italian)
                              << each + "il colore dice i tick di un sorvolo nella sfera, o l'esito.";
        QTest::addRow("turn") << MapColouring::Turn << int(Language::Italian)
                              << each + "il colore dice la deviazione di un sorvolo, in gradi, o l'esito.";
        const QString eachInEnglish = QStringLiteral("Each square is an encounter (at most 2000 ticks): ");
        QTest::addRow("English, gain") << MapColouring::Gain << int(Language::English)
                                       << eachInEnglish + "its colour tells the outcome and the gain of speed.";
        QTest::addRow("English, closest") << MapColouring::Closest << int(Language::English)
                                          << eachInEnglish + "its colour tells the closest approach to the planet's centre.";
        QTest::addRow("English, time") << MapColouring::Time << int(Language::English)
                                       << eachInEnglish + "its colour tells a fly-by's ticks in the sphere, or the outcome.";
        QTest::addRow("English, turn") << MapColouring::Turn << int(Language::English)
                                       << eachInEnglish
                + "its colour tells a fly-by's turn, in degrees, or the outcome.";
    }

    void subtitleFitsTheColouring()
    {
        QFETCH(MapColouring, colouring);
        QFETCH(int, language);
        QFETCH(QString, subtitle);
        installLanguage(*QCoreApplication::instance(), Language(language));
        EncounterMap map(startUpMap("sonda_x=0:1000:5", "sonda_vel_y=0:3:4"));
        QCOMPARE(mapSubtitle(map, colouring, QLocale()), subtitle);
        // At the picture's own size it is drawn whole, never cut short.
        const PictureStyle style(layoutMap(QRectF(0, 0, 1200, 900), map).fontPixels);
        QVERIFY(QFontMetricsF(style.text).horizontalAdvance(subtitle) <= layoutMap(QRectF(0, 0, 1200, 900), map).subtitle.width());
    }

    void scaleLeavesOutliersOut()
    {
        EncounterMap map(startUpMap("sonda_x=0:1000:200", "sonda_vel_y=0:3:2"));
        std::vector<Encounter> row(200, flyby(0.9));
        row[7] = flyby(300.0);
        map.setRow(0, row);
        const GainScale scale = gainScaleFor(map);
        QCOMPARE(scale.high, 1.0);
        QVERIFY(scale.clipped);
        QCOMPARE(scale.low, 0.0);
    }

    // Gains of exactly 0 are no rise: the scale's top is that of the gains above 0.
    void zeroGainsDoNotLowerTheScale()
    {
        EncounterMap map(startUpMap("sonda_x=0:1000:200", "sonda_vel_y=0:3:2"));
        std::vector<Encounter> row(200, flyby(0.0));
        row[3] = flyby(0.5);
        row[4] = flyby(0.6);
        row[5] = flyby(3.0);
        map.setRow(0, row);
        const GainScale scale = gainScaleFor(map);
        QCOMPARE(scale.high, 3.0);
        QVERIFY(!scale.clipped);
    }

    // "≥" marks the top of a scale that gains pass, and only such a scale: two maps whose scales
    // end at 100 %, one with a gain beyond it, draw the same but for that label.
    void clippedScaleMarksItsTop()
    {
        EncounterMap reaching(startUpMap("sonda_x=0:1000:200", "sonda_vel_y=0:3:2"));
        std::vector<Encounter> row(200, flyby(0.9));
        row[7] = flyby(1.0);
        reaching.setRow(0, row);
        EncounterMap passing(reaching.request());
        row[7] = flyby(300.0);
        passing.setRow(0, row);
        QVERIFY(!gainScaleFor(reaching).clipped);
        QVERIFY(gainScaleFor(passing).clipped);
        QCOMPARE(gainScaleFor(reaching).high, gainScaleFor(passing).high);

        const QRect whole(0, 0, 900, 600);
        const QImage a = mapImage(reaching, whole.size(), 1.0, unmarked());
        const QImage b = mapImage(passing, whole.size(), 1.0, unmarked());
        const MapLayout l = layoutMap(QRectF(whole), passing, unmarked());
        const QRect changed = difference(a, b, whole);
        QVERIFY(!changed.isEmpty());
        // The bar's labels stand under it, the top's under its right end.
        const double topX = barX(l, l.scale.high) - 6 * l.fontPixels;
        const QRectF topLabel(topX, l.colourBar.bottom(), l.legend.right() - topX, 2.5 * l.fontPixels);
        QVERIFY2(topLabel.contains(QRectF(changed)), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(changed.x()).arg(changed.y())
                                                                   .arg(changed.width()).arg(changed.height())));
    }

    // A point on the plot's left or bottom edge is in the cell there; one on its right or top edge
    // is in none, for the next cell would be past the map.
    void cellsAtThePlotsEdges_data()
    {
        QTest::addColumn<double>("x"); // 0 the plot's left, 1 its right
        QTest::addColumn<double>("y"); // 0 its bottom, 1 its top
        QTest::addColumn<int>("column"); // -1: none
        QTest::addColumn<int>("row");
        QTest::addRow("left edge") << 0.0 << 0.5 << 0 << 2;
        QTest::addRow("bottom edge") << 0.5 << 0.0 << 2 << 0;
        QTest::addRow("just inside the right edge") << 0.9999 << 0.5 << 4 << 2;
        QTest::addRow("right edge") << 1.0 << 0.5 << -1 << -1;
        QTest::addRow("right edge of the top row") << 1.0 << 0.9 << -1 << -1;
        QTest::addRow("top edge") << 0.5 << 1.0 << -1 << -1;
        QTest::addRow("left of the plot") << -0.001 << 0.5 << -1 << -1;
    }

    void cellsAtThePlotsEdges()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, column);
        QFETCH(int, row);
        const EncounterMap map(startUpMap("sonda_x=0:1000:5", "sonda_vel_y=0:3:4"));
        const MapLayout l = layoutMap(QRectF(0, 0, 800, 560), map, unmarked());
        const QPointF point(l.plot.left() + x * l.plot.width(), l.plot.bottom() - y * l.plot.height());
        const std::optional<MapCell> cell = cellAt(l, map, point);
        QCOMPARE(cell, column < 0 ? std::nullopt : std::optional<MapCell>(MapCell{column, row}));
    }

    void rowsNotComputedAreHatched()
    {
        const EncounterMap map = handMade();
        const QImage image = mapImage(map, QSize(800, 560), 1.0, unmarked());
        const MapLayout layout = layoutMap(QRectF(0, 0, 800, 560), map, unmarked());
        const QRect rect = cellRect(layout, map, {2, 3}).toAlignedRect().adjusted(2, 2, -2, -2);
        int white = 0, hatch = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                white += c == Qt::white;
                hatch += near(c, QColor(0xc8, 0xc8, 0xc8), 8);
            }
        }
        QVERIFY(white > 0 && hatch > 0 && white + hatch == rect.width() * rect.height());
    }

    // The colour bar: under the cells, each gain at its place in its colour, its numbers under it;
    // the keys under the bar, each text whole.
    void legend()
    {
        const EncounterMap map = handMade();
        const QImage image = mapImage(map, QSize(900, 600), 1.0, unmarked());
        const MapLayout l = layoutMap(QRectF(0, 0, 900, 600), map, unmarked());
        QVERIFY(l.colourBar.top() > l.plot.bottom());
        QVERIFY(QRectF(0, 0, 900, 600).contains(l.legend));
        QVERIFY(l.legend.contains(l.colourBar));
        QCOMPARE(barX(l, l.scale.high), l.colourBar.right());
        QCOMPARE(barX(l, l.scale.low), l.colourBar.left());
        QVERIFY(barX(l, 0.0) < l.colourBar.center().x()); // gains get the longer part here
        double before = l.colourBar.left() - 1;
        for (double gain : {-0.45, -0.25, 0.0, 1.0, 20.0, 39.0}) {
            const double x = barX(l, gain);
            QVERIFY(x > before);
            before = x;
            const QColor shown = logicalPixel(image, x, l.colourBar.center().y());
            QVERIFY2(near(shown, gainColour(l.scale, gain), 12), name(shown) + " for " + QByteArray::number(gain));
        }
        // The numbers: ink under the bar at 0 and at the top.
        const auto inkUnder = [&](double x) {
            const double y = l.colourBar.bottom() + 0.3 * l.fontPixels + 0.65 * l.fontPixels * 1.3;
            return inkBetween(image, x - 1.5 * l.fontPixels, x + 1.5 * l.fontPixels, y);
        };
        QVERIFY(inkUnder(barX(l, 0.0)));
        QVERIFY(inkUnder(barX(l, l.scale.high) - 1.5 * l.fontPixels));
        // Every key below the bar, inside the legend, wide enough for its whole text.
        QVERIFY(!l.keys.empty());
        const QFontMetricsF metrics(PictureStyle(l.fontPixels).text);
        for (const MapLayout::Key& key : l.keys) {
            QVERIFY(key.swatch.top() > l.colourBar.bottom());
            QVERIFY(l.legend.contains(key.text));
            QVERIFY2(metrics.horizontalAdvance(key.label) <= key.text.width() + 0.01, qPrintable(key.label));
        }
    }

    // A map of losses only: its bar runs from the deepest loss to 0 and says no gain.
    void lossesOnly()
    {
        EncounterMap map(startUpMap("sonda_x=0:1000:5", "sonda_vel_y=0:3:2"));
        map.setRow(0, std::vector<Encounter>{flyby(-0.5), flyby(-0.25), flyby(-0.1), flyby(-0.05), flyby(-0.4)});
        map.setRow(1, std::vector<Encounter>(5, other(Outcome::Miss)));
        const MapLayout l = layoutMap(QRectF(0, 0, 900, 600), map, unmarked());
        QCOMPARE(l.scale.high, 0.0);
        QCOMPARE(barX(l, 0.0), l.colourBar.right());
        QStringList numbers;
        for (const DrawnText& t : drawnTexts(QSize(900, 600), 1.0, [&](QPainter& p) { drawMap(p, l, map, QLocale::c()); }))
            if (t.text.endsWith('%'))
                numbers << t.text;
        QVERIFY2(numbers.contains("-50%") && numbers.contains("0%"), qPrintable(numbers.join(' ')));
        QVERIFY2(std::none_of(numbers.begin(), numbers.end(), [](const QString& n) { return n.startsWith('+'); }),
            qPrintable(numbers.join(' ')));
    }

    // However far a zoom went and however large the text, the x axis keeps two numbers or more
    // under the cells, none on another.
    void xAxisKeepsItsNumbers_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("font");
        QTest::addRow("whole range, a narrow map") << "sonda_x=0:1000:21" << QSize(420, 500) << 20.0;
        QTest::addRow("zoomed to hundredths") << "sonda_x=402.35:402.36:21" << QSize(520, 500) << 21.0;
        QTest::addRow("zoomed to millionths") << "sonda_x=402.123451:402.123459:21" << QSize(620, 500) << 18.0;
        QTest::addRow("large numbers, large text") << "sonda_x=-123456:987654:21" << QSize(760, 500) << 30.0;
    }

    void xAxisKeepsItsNumbers()
    {
        QFETCH(QString, x);
        QFETCH(QSize, size);
        QFETCH(double, font);
        const EncounterMap map = computeMap(startUpMap(x.toLatin1().constData(), "sonda_vel_y=0.2:3:11"), 4);
        MapPictureOptions options = unmarked();
        options.fontPixels = font;
        const QRectF area(QPointF(0, 0), QSizeF(size));
        const MapLayout l = layoutMap(area, map, options);
        std::vector<QRectF> numbers;
        for (const DrawnText& t : drawnTexts(size, 1.0, [&](QPainter& p) { drawMap(p, l, map, QLocale()); }))
            if (t.bounds.top() > l.plot.bottom() && t.bounds.bottom() < l.plot.bottom() + 0.5 * font + 1.4 * font
                && t.text != parameterTitle(Parameter::SondaX))
                numbers.push_back(t.bounds);
        QVERIFY2(numbers.size() >= 2, qPrintable(QString::number(numbers.size())));
        for (std::size_t i = 0; i < numbers.size(); ++i)
            for (std::size_t j = i + 1; j < numbers.size(); ++j)
                QVERIFY(!numbers[i].adjusted(1, 1, -1, -1).intersects(numbers[j].adjusted(1, 1, -1, -1)));
    }

    // The scenario's own point: the ring drawn over the cell of the start-up run and in the legend.
    void scenarioPointMarked()
    {
        const EncounterMap map = computeMap(startUpMap("sonda_x=0:1000:51", "sonda_vel_y=0.2:3:29"), 4);
        MapPictureOptions marked;
        const QImage with = mapImage(map, QSize(900, 600), 1.0, marked);
        const QImage without = mapImage(map, QSize(900, 600), 1.0, unmarked());
        const MapLayout l = layoutMap(QRectF(0, 0, 900, 600), map, marked);
        QVERIFY(l.hasScenarioPoint);
        const QRect inPlot = difference(with, without, l.plot.toAlignedRect());
        QVERIFY(!inPlot.isEmpty());
        QVERIFY(inPlot.width() < 2 * l.fontPixels && inPlot.height() < 2 * l.fontPixels);
        // sonda_x 400 is value 20 of 0:1000:51, sonda_vel_y 1 value 8 of 0.2:3:29.
        QCOMPARE(cellAt(l, map, QRectF(inPlot).center()), std::optional<MapCell>(MapCell{20, 8}));
        QVERIFY(!difference(with, without, l.legend.toAlignedRect()).isEmpty());
        const QRect elsewhere = difference(with, without, QRect(0, 0, 900, 600));
        QVERIFY(l.plot.toAlignedRect().united(l.legend.toAlignedRect()).contains(elsewhere));
    }

    void scenarioOutsideTheRangesIsNotMarked()
    {
        const EncounterMap map = computeMap(startUpMap("sonda_x=500:1000:20", "sonda_vel_y=0.2:3:10"), 4);
        QVERIFY(!layoutMap(QRectF(0, 0, 900, 600), map).hasScenarioPoint);
        QCOMPARE(mapImage(map, QSize(900, 600)), mapImage(map, QSize(900, 600), 1.0, unmarked()));
    }

    // The axes run the way their values do: FROM on the left or at the bottom, whichever is larger.
    void descendingAxis()
    {
        EncounterMap map(startUpMap("sonda_x=1000:0:5", "sonda_vel_y=0:3:2"));
        map.setRow(0,
            std::vector<Encounter>{other(Outcome::Crash), other(Outcome::Miss), other(Outcome::Miss),
                other(Outcome::Miss), other(Outcome::Miss)});
        const MapLayout l = layoutMap(QRectF(0, 0, 800, 560), map);
        QCOMPARE(valuePoint(l, map, 1000, 0).x(), cellRect(l, map, {0, 0}).center().x());
        QVERIFY(valuePoint(l, map, 0, 0).x() > valuePoint(l, map, 1000, 0).x());
    }

    // A picture fits any area, also a small one, and the hit test follows it.
    void anySize()
    {
        const EncounterMap map = handMade();
        for (QSize size : {QSize(320, 240), QSize(1920, 1080), QSize(600, 900)}) {
            const MapLayout l = layoutMap(QRectF(QPointF(10, 20), QSizeF(size)), map);
            QVERIFY(QRectF(QPointF(10, 20), QSizeF(size)).contains(l.plot.united(l.legend)));
            QVERIFY(l.plot.width() > size.width() / 3.0 && l.plot.height() > size.height() / 3.0);
            QCOMPARE(cellAt(l, map, cellRect(l, map, {3, 1}).center()), std::optional<MapCell>(MapCell{3, 1}));
        }
        // Too small to show anything: drawn all the same, without a fault.
        QCOMPARE(mapImage(map, QSize(40, 30)).size(), QSize(40, 30));
        QVERIFY(mapImage(map, QSize(0, 0)).isNull());
    }

    // Only a map with an "ended" cell lists it.
    void endedInTheLegendOnlyWhenThere()
    {
        EncounterMap map = handMade();
        QVERIFY(layoutMap(QRectF(0, 0, 800, 560), map).showsEnded);
        // Its swatch drawn in the legend, in the colour of the cells.
        const auto swatchPixels = [](const EncounterMap& shown) {
            const QImage image = mapImage(shown, QSize(800, 560), 1.0, unmarked());
            const QRect legend = layoutMap(QRectF(0, 0, 800, 560), shown, unmarked()).legend.toAlignedRect();
            int pixels = 0;
            for (int y = legend.top(); y <= legend.bottom(); ++y)
                for (int x = legend.left(); x <= legend.right(); ++x)
                    pixels += near(image.pixelColor(x, y), outcomeColour(Outcome::Ended), 4);
            return pixels;
        };
        QVERIFY(swatchPixels(map) > 0);
        map.setRow(1, std::vector<Encounter>(5, other(Outcome::Miss)));
        QVERIFY(!layoutMap(QRectF(0, 0, 800, 560), map).showsEnded);
        QCOMPARE(swatchPixels(map), 0);
    }
};

QTEST_MAIN(MapPictureTest)
#include "test_map_picture.moc"
