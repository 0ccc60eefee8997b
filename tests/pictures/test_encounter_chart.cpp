// SPDX-License-Identifier: GPL-3.0-or-later

#include "encounter_chart.h"
#include "picture_texts.h"
#include "pixels.h"
#include "presets.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>

using namespace zavrelo;
using namespace zavrelo::test;

namespace {

RunRecord presetRun(const char* title, int ticks) { return recordRun(armedRun(presetTexts(presetFor(title))), ticks); }

const QSize chartSize(1000, 700);

} // namespace

class EncounterChartTest : public QObject {
    Q_OBJECT

private slots:
    // A painter used wrongly only warns: make that a failure.
    void init() { QTest::failOnWarning(QRegularExpression(".")); }

    // A gain in words: a loss is named as one, with no minus sign; one that rounds to 0% is no loss.
    void gainInWords_data()
    {
        QTest::addColumn<double>("gain");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("words");
        QTest::addRow("gain") << 1.19845 << "it_IT" << "un guadagno del 120%";
        QTest::addRow("loss") << -0.77048 << "it_IT" << "una perdita del 77%";
        QTest::addRow("loss rounding to nothing") << -0.004 << "it_IT" << "un guadagno dello 0%";
        QTest::addRow("none") << 0.0 << "en_US" << "un guadagno dello 0%";
        QTest::addRow("eighty-seven, read with a vowel") << 0.8749 << "it_IT" << "un guadagno dell'87%";
        QTest::addRow("eight hundred") << 8.04 << "it_IT" << "un guadagno dell'804%";
        QTest::addRow("one") << 0.012 << "it_IT" << "un guadagno dell'1%";
        QTest::addRow("eleven") << -0.11 << "it_IT" << "una perdita dell'11%";
        QTest::addRow("eighteen, read with a consonant") << 0.18 << "it_IT" << "un guadagno del 18%";
        QTest::addRow("eighty, a loss") << -0.8 << "it_IT" << "una perdita dell'80%";
    }

    void gainInWords()
    {
        QFETCH(double, gain);
        QFETCH(QString, language);
        QFETCH(QString, words);
        const QString phrase = gainPhrase(gain, QLocale(language));
        QCOMPARE(phrase.startsWith(QStringLiteral("un guadagno del -")), false);
        QCOMPARE(phrase, words);
    }

    // The start-up run: speed 1 before the encounter and 2.2 after it, the relative speed the same
    // on both sides, the distance falling to the encounter and rising after it.
    void linesAtTheirPlaces_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addRow("2000 ticks") << 2000;
        QTest::addRow("100000 ticks, many to a pixel") << 100000;
    }

    void linesAtTheirPlaces()
    {
        QFETCH(int, ticks);
        const RunRecord run = presetRun("Zavrelo 1", ticks);
        const QImage image = encounterChartImage(run, chartSize);
        const ChartLayout l = layoutChart(QRectF(QPointF(0, 0), QSizeF(chartSize)), run);
        // Inside the panels' frames, which are nearly as dark as the distance line.
        const auto check = [&](double tick, QColor colour, const QRectF& panel, double expectedY) {
            const auto [found, message] = lineAt(image, l.tickX(tick), colour, panel.top() + 2, panel.bottom() - 2,
                                                 expectedY, "tick " + QByteArray::number(tick));
            QVERIFY2(found, message);
        };
        const double after = ticks * 0.75;
        check(after, speedColour(), l.speedPanel, l.speedY(2.2));
        check(after, relativeSpeedColour(), l.speedPanel, l.speedY(run.encounter.relSpeedExit));
        QVERIFY(std::fabs(l.speedY(run.encounter.relSpeedEnter) - l.speedY(run.encounter.relSpeedExit)) < 1.0);
        if (ticks == 2000) {
            check(100, speedColour(), l.speedPanel, l.speedY(1.0));
            check(100, relativeSpeedColour(), l.speedPanel, l.speedY(run.encounter.relSpeedEnter));
            check(50, distanceColour(), l.distancePanel, l.distanceY(run.samples[49].d));
            check(250, distanceColour(), l.distancePanel, l.distanceY(run.samples[249].d));
        }
        QCOMPARE(l.lastTick, double(ticks));
    }

    // Time inside the sphere is shaded, with the entry and the exit marked at their ticks.
    void insideShadedBetweenEntryAndExit()
    {
        const RunRecord run = presetRun("Zavrelo 1", 2000);
        const QImage image = encounterChartImage(run, chartSize);
        const ChartLayout l = layoutChart(QRectF(QPointF(0, 0), QSizeF(chartSize)), run);
        const double y = l.distancePanel.top() + 0.3 * l.distancePanel.height();
        QCOMPARE(logicalPixel(image, l.tickX(250), y), insideColour());
        QCOMPARE(logicalPixel(image, l.tickX(100), y), QColor(Qt::white));
        QCOMPARE(logicalPixel(image, l.tickX(500), y), QColor(Qt::white));
        for (int tick : {158, 350}) {
            int dashes = 0;
            for (double yy = l.distancePanel.top(); yy < l.distancePanel.bottom(); yy += 1)
                dashes += near(logicalPixel(image, l.tickX(tick), yy), QColor(0x60, 0x60, 0x60), 40);
            QVERIFY2(dashes > 20, QByteArray::number(tick));
        }
    }

    // A crash ends the chart at its tick.
    void crashEndsTheChart()
    {
        const RunRecord run = presetRun("Crash", 2000);
        const ChartLayout l = layoutChart(QRectF(QPointF(0, 0), QSizeF(chartSize)), run);
        QCOMPARE(l.lastTick, 221.0);
        QCOMPARE(l.tickX(221), l.speedPanel.right());
        const QImage image = encounterChartImage(run, chartSize, 2.0);
        QCOMPARE(image.size(), chartSize * 2);
        const std::optional<double> y
            = colourHeight(image, l.tickX(100), speedColour(), l.speedPanel.top(), l.speedPanel.bottom());
        QVERIFY(y && std::fabs(*y - l.speedY(run.samples[99].mod_vel)) < 2.0);
    }

    // A captured probe swings through hundreds of ticks to each pixel: every column is filled from
    // the least to the greatest speed of its ticks, and nothing beyond.
    void manyTicksDrawTheirBand()
    {
        const RunRecord run = presetRun("Orbita", 100000);
        QCOMPARE(run.encounter.outcome, Outcome::Captured);
        const QImage image = encounterChartImage(run, chartSize);
        const ChartLayout l = layoutChart(QRectF(QPointF(0, 0), QSizeF(chartSize)), run);
        for (double x : {l.speedPanel.left() + 0.3 * l.speedPanel.width(), l.speedPanel.left() + 0.6 * l.speedPanel.width()}) {
            const int column = int(std::floor(x));
            double lo = 1e9, hi = -1e9;
            for (const RunSample& s : run.samples)
                if (int(std::floor(l.tickX(s.tick))) == column) {
                    lo = std::min(lo, s.mod_vel);
                    hi = std::max(hi, s.mod_vel);
                }
            QVERIFY(l.speedY(lo) - l.speedY(hi) > 20); // a band, not a line
            const double centre = column + 0.5;
            for (double y = l.speedY(hi) + 1; y < l.speedY(lo) - 1; y += 1)
                QVERIFY2(near(logicalPixel(image, centre, y), speedColour(), 24), QByteArray::number(y));
            for (double y : {l.speedY(hi) - 4, l.speedY(lo) + 4})
                QVERIFY2(!near(logicalPixel(image, centre, y), speedColour(), 24), QByteArray::number(y));
        }
    }

    // The panels share one tick axis and fit any area.
    void anySize()
    {
        const RunRecord run = presetRun("Orbita", 500);
        for (QSize size : {QSize(400, 300), QSize(1600, 1000)}) {
            const ChartLayout l = layoutChart(QRectF(QPointF(5, 5), QSizeF(size)), run);
            QVERIFY(QRectF(QPointF(5, 5), QSizeF(size)).contains(l.speedPanel.united(l.distancePanel)));
            QCOMPARE(l.speedPanel.left(), l.distancePanel.left());
            QCOMPARE(l.speedPanel.right(), l.distancePanel.right());
            QVERIFY(l.speedPanel.bottom() < l.distancePanel.top());
            QVERIFY(l.speedPanel.height() > l.distancePanel.height());
        }
    }
};

QTEST_MAIN(EncounterChartTest)
#include "test_encounter_chart.moc"
