// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart_axis.h"
#include "picture_texts.h"

#include <QTest>

#include <cmath>

using namespace zavrelo;

// Checks the numbers and words that charts show: where an axis puts its ticks, how many of them
// fit a length in pixels, how a value is written in a locale, and the Italian titles. Tick values
// come from a range and a wanted count, and fitting then thins them by the measured width of their
// texts. The slots share no state and can run in any order; those with a _data() partner run once
// for each of its rows.
class ChartAxisTest : public QObject {
    Q_OBJECT

private slots:
    void ticks_data()
    {
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<double>>("values");
        // The count is of steps, not of values: 1000 / 5 gives a step of 200, and both ends are
        // multiples of it, so six values come out.
        QTest::addRow("0 to 1000") << 0.0 << 1000.0 << 5 << QList<double>{0, 200, 400, 600, 800, 1000};
        // 2.8 / 6 is about 0.47, which goes up to a step of 0.5. The first multiple inside the
        // range is 0.5, so the lower end gets no tick.
        QTest::addRow("0.2 to 3") << 0.2 << 3.0 << 6 << QList<double>{0.5, 1.0, 1.5, 2.0, 2.5, 3.0};
        // The ends may come in either order; the values still ascend.
        QTest::addRow("descending") << 1.0 << -1.0 << 4 << QList<double>{-1.0, -0.5, 0.0, 0.5, 1.0};
        // 0.75 / 3 is 0.25, yet the values expected are 0.5 apart: 0.25 is no step of the ticks,
        // and the next one up is taken.
        QTest::addRow("negative") << -0.75 << 0.0 << 3 << QList<double>{-0.5, 0.0};
        QTest::addRow("no span") << 5.0 << 5.0 << 4 << QList<double>{5.0};
        QTest::addRow("ticks of a run") << 0.0 << 2000.0 << 4 << QList<double>{0, 500, 1000, 1500, 2000};
        // Past 2^53 steps from 0 a step's multiples are no longer whole numbers apart: the ends alone.
        QTest::addRow("a unit in the last place of 400") << 400.0 << 400.00000000000006 << 8
                                                         << QList<double>{400.0, 400.00000000000006};
        // Neighbouring doubles near 1e17 are 16 apart, so these ends have no double between them
        // and a step of about 16 / 4 could not move from one value to the next.
        QTest::addRow("far from 0, finer than its step") << 1e17 << 1e17 + 16 << 4 << QList<double>{1e17, 1e17 + 16};
    }

    void ticks()
    {
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(int, count);
        QFETCH(QList<double>, values);
        const AxisTicks ticks = axisTicks(lo, hi, count);
        QCOMPARE(QList<double>(ticks.values.begin(), ticks.values.end()), values);
    }

    // Texts of 10 pixels a character, a gap of 8: as many round values as leave them apart.
    void fitting_data()
    {
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<double>("length");
        QTest::addColumn<QList<double>>("values");
        QTest::addRow("room for all") << 0.0 << 1000.0 << 1000.0 << QList<double>{0, 200, 400, 600, 800, 1000};
        // At 200 pixels a step of 200 puts ticks 40 pixels apart, which "1000" fills by itself
        // with nothing left for the gap; a step of 500 gives 100 pixels.
        QTest::addRow("room for fewer") << 0.0 << 1000.0 << 200.0 << QList<double>{0, 500, 1000};
        // Texts such as "402.352" take 70 pixels, but a step of 0.002 leaves 60 between ticks. A
        // step of 0.005 leaves 150.
        QTest::addRow("a zoomed range's long texts")
            << 402.35 << 402.36 << 300.0 << QList<double>{402.35, 402.355, 402.36};
        // The two ends stay even where their texts cannot be kept apart.
        QTest::addRow("too short for two") << 0.0 << 1000.0 << 20.0 << QList<double>{0, 1000};
    }

    void fitting()
    {
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(double, length);
        QFETCH(QList<double>, values);
        const QLocale c = QLocale::c();
        const AxisTicks ticks = fittingTicks(lo, hi, 5, length, 8.0, [](const QString& t) { return 10.0 * t.size(); }, c);
        // A failed comparison leaves the function, so the indexes below stay within both lists.
        QCOMPARE(ticks.values.size(), std::size_t(values.size()));
        for (qsizetype i = 0; i < values.size(); ++i)
            QVERIFY2(std::fabs(ticks.values[std::size_t(i)] - values[i]) < 1e-9, qPrintable(QString::number(ticks.values[std::size_t(i)], 'g', 17)));
    }

    void texts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("step");
        QTest::addColumn<QString>("italian");
        QTest::addColumn<QString>("c");
        QTest::addRow("whole") << 1000.0 << 200.0 << "1000"
                               << "1000";
        QTest::addRow("five digits, grouped") << 40000.0 << 5000.0 << "40.000"
                                              << "40000";
        QTest::addRow("grouped with decimals") << -12500.5 << 0.5 << "-12.500,5"
                                               << "-12500.5";
        QTest::addRow("half") << 1.5 << 0.5 << "1,5"
                              << "1.5";
        // The decimals follow the step, not the value, so the texts along one axis all show the
        // same number of them.
        QTest::addRow("one decimal even when whole") << 2.0 << 0.5 << "2,0"
                                                     << "2.0";
        QTest::addRow("hundredths") << -0.25 << 0.05 << "-0,25"
                                    << "-0.25";
        // A tick meant to be 0 can come out of the arithmetic as a tiny negative number; rounded
        // to one decimal it must not keep its sign.
        QTest::addRow("no minus zero") << -1e-17 << 0.2 << "0,0"
                                       << "0.0";
    }

    void texts()
    {
        QFETCH(double, value);
        QFETCH(double, step);
        QFETCH(QString, italian);
        QFETCH(QString, c);
        QCOMPARE(tickText(value, step, QLocale(QLocale::Italian, QLocale::Italy)), italian);
        QCOMPARE(tickText(value, step, QLocale::c()), c);
    }

    // Whole numbers as the map window counts cells and ticks: four digits whole, more grouped.
    void wholeNumbers()
    {
        const QLocale italian(QLocale::Italian, QLocale::Italy);
        QCOMPARE(wholeNumberText(2000, italian), QString("2000"));
        QCOMPARE(wholeNumberText(9999, italian), QString("9999"));
        QCOMPARE(wholeNumberText(40401, italian), QString("40.401"));
        QCOMPARE(wholeNumberText(100000, italian), QString("100.000"));
        QCOMPARE(wholeNumberText(-12345, italian), QString("-12.345"));
        QCOMPARE(wholeNumberText(40401, QLocale::c()), QString("40401"));
    }

    // The leading figures go up a ladder and the power of ten is kept: 0.0021 becomes 0.0025, 630
    // becomes 800. A value already on the ladder, such as 1.0, stays. The ladder is finer than the
    // tick steps, as it has 2.5. QCOMPARE allows doubles a small relative difference.
    void roundUps()
    {
        QCOMPARE(roundUp(4.268), 5.0);
        QCOMPARE(roundUp(0.652), 0.8);
        QCOMPARE(roundUp(1.0), 1.0);
        QCOMPARE(roundUp(1.01), 1.5);
        QCOMPARE(roundUp(0.0021), 0.0025);
        QCOMPARE(roundUp(630.0), 800.0);
    }

    void italianTexts()
    {
        QCOMPARE(parameterTitle(Parameter::SondaX), QString("Sonda: X iniziale"));
        QCOMPARE(parameterTitle(Parameter::PlanetX), QString("Pianeta: X iniziale"));
        QCOMPARE(parameterTitle(Parameter::PlanetVel), QString::fromUtf8("Pianeta: velocità"));
        QCOMPARE(parameterTitle(Parameter::SondaVelY), QString("Sonda: vel. Y"));
        QCOMPARE(outcomeWord(Outcome::Flyby), QString("sorvolo"));
        QCOMPARE(outcomeWord(Outcome::Crash), QString("schianto"));
        QCOMPARE(scenarioTitle("Mappa", "Zavrelo 1"), QString::fromUtf8("Mappa — «Zavrelo 1»"));
        // An empty scenario name stands for texts that match no preset, and its wording goes
        // without the quotation marks.
        QCOMPARE(scenarioTitle("Mappa", ""), QString::fromUtf8("Mappa — scenario personalizzato"));
    }
};

QTEST_GUILESS_MAIN(ChartAxisTest)
#include "test_chart_axis.moc"
