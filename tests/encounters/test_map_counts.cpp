// SPDX-License-Identifier: GPL-3.0-or-later

#include "exact.h"
#include "map_counts.h"
#include "picture_cells.h"
#include "presets.h"

#include <QTest>

#include <cmath>
#include <utility>
#include <vector>

using namespace zavrelo;
using zavrelo::test::exact;

namespace {

EncounterMap emptyMap(int columns, int rows)
{
    const std::string x = "sonda_x=0:1000:" + std::to_string(columns);
    const std::string y = "sonda_vel_y=0.2:3:" + std::to_string(rows);
    return EncounterMap({"zavrelo-1", presetTexts(presetFor("Zavrelo 1")), *parseAxis(x).axis, *parseAxis(y).axis,
        defaultEncounterTicks});
}

Encounter cell(Outcome outcome, double gain = noValue)
{
    Encounter e;
    e.outcome = outcome;
    e.gain = gain;
    return e;
}

Encounter flyby(double gain) { return cell(Outcome::Flyby, gain); }

Encounter onPlot(Encounter e, bool on)
{
    e.onPlot = on;
    return e;
}

QByteArray describe(const MapCounts& c)
{
    QByteArray out = "computed " + QByteArray::number(qulonglong(c.computed)) + ", outcomes";
    for (std::uint64_t n : c.outcomes)
        out += " " + QByteArray::number(qulonglong(n));
    for (const std::optional<BestCell>& best : {c.best, c.bestOnPlot})
        out += best ? ", best " + QByteArray::number(best->column) + " " + QByteArray::number(best->row) + " "
                + QByteArray::number(best->gain, 'g', 17)
                    : QByteArray(", no best");
    return out + ", gains " + QByteArray::number(c.gains.lowest, 'g', 17) + " " + QByteArray::number(c.gains.highest, 'g', 17)
        + " " + QByteArray::number(c.gains.typicalHighest, 'g', 17) + ", off the plot " + QByteArray::number(qulonglong(c.offPlot));
}

using Rows = std::vector<std::pair<int, std::vector<Encounter>>>;

} // namespace

Q_DECLARE_METATYPE(Rows)

class MapCountsTest : public QObject {
    Q_OBJECT

private slots:
    // Rows counted as they come, in any order, without keeping them: the same counts as the map of
    // those rows gives.
    void tallyAsTheMap_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<Rows>("added");
        QTest::addRow("no row") << 3 << 2 << Rows{};
        QTest::addRow("some rows, backwards")
            << 4 << 3
            << Rows{{2, {onPlot(flyby(0.5), true), cell(Outcome::Ended), onPlot(flyby(noValue), false), cell(Outcome::Captured)}},
                    {0, {flyby(0.5), onPlot(cell(Outcome::Crash), false), cell(Outcome::Miss), flyby(-0.2)}}};
        // The first best in the table's order among equal gains, on the plot and off it.
        QTest::addRow("ties across rows")
            << 2 << 3
            << Rows{{1, {onPlot(flyby(2.0), false), onPlot(flyby(1.0), true)}},
                    {2, {onPlot(flyby(1.0), true), onPlot(flyby(2.0), false)}},
                    {0, {onPlot(flyby(0.5), true), onPlot(flyby(2.0), false)}}};
        QTest::addRow("no fly-by") << 2 << 2 << Rows{{0, {cell(Outcome::Miss), cell(Outcome::Crash)}}, {1, {cell(Outcome::Captured), cell(Outcome::Miss)}}};
        std::vector<Encounter> many;
        for (int i = 0; i < 300; ++i)
            many.push_back(onPlot(flyby(double((i * 37) % 300) - 40.0), i % 3 == 0));
        QTest::addRow("typical highest of many") << 300 << 2 << Rows{{1, many}, {0, many}};
    }

    void tallyAsTheMap()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(Rows, added);
        EncounterMap map = emptyMap(columns, rows);
        MapTally tally(map.request());
        for (const auto& [row, cells] : added) {
            map.setRow(row, cells);
            tally.add(row, cells);
        }
        QCOMPARE(describe(tally.counts()), describe(countMap(map)));
    }

    // The same rows kept for a picture under each colouring: the same counts, and each cell as
    // drawnCell gives it from the encounter, the rows not added not computed.
    void pictureCellsAsTheMap_data() { tallyAsTheMap_data(); }

    void pictureCellsAsTheMap()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(Rows, added);
        EncounterMap map = emptyMap(columns, rows);
        for (const auto& [row, cells] : added)
            map.setRow(row, cells);
        for (MapColouring colouring : mapColourings) {
            PictureCells kept(map.request(), colouring);
            for (const auto& [row, cells] : added)
                kept.add(row, cells);
            QCOMPARE(describe(kept.counts()), describe(countMap(map)));
            for (int row = 0; row < rows; ++row) {
                QCOMPARE(kept.rowComputed(row), map.rowComputed(row));
                for (int column = 0; column < columns; ++column) {
                    const DrawnCell want = map.rowComputed(row) ? drawnCell(colouring, map.cell(column, row)) : DrawnCell{};
                    const DrawnCell got = kept.cell(column, row);
                    QCOMPARE(exact(got.value), exact(want.value));
                    QCOMPARE(got.outcome, want.outcome);
                    QCOMPARE(got.offPlot, want.offPlot);
                    QCOMPARE(kept.offPlot(column, row), want.offPlot);
                }
            }
        }
    }

    // Only computed rows count; a fly-by without a gain counts as a fly-by but has no gain; a cell
    // without an encounter is not off the plot.
    void countsTheComputedRows()
    {
        EncounterMap map = emptyMap(4, 3);
        map.setRow(0, std::vector{flyby(0.5), onPlot(cell(Outcome::Crash), false), cell(Outcome::Miss), flyby(-0.2)});
        map.setRow(2, std::vector{onPlot(flyby(0.5), true), cell(Outcome::Ended), onPlot(flyby(noValue), false),
                                  cell(Outcome::Captured)});
        // Row 1 is left to compute: its cells, all misses by default, do not count.
        const MapCounts counts = countMap(map);
        QCOMPARE(counts.computed, std::uint64_t(8));
        QCOMPARE(counts.of(Outcome::Flyby), std::uint64_t(4));
        QCOMPARE(counts.of(Outcome::Crash), std::uint64_t(1));
        QCOMPARE(counts.of(Outcome::Miss), std::uint64_t(1));
        QCOMPARE(counts.of(Outcome::Captured), std::uint64_t(1));
        QCOMPARE(counts.of(Outcome::Ended), std::uint64_t(1));
        // The first of two equal gains in the table's order, row 0 before row 2.
        QVERIFY(counts.best);
        QCOMPARE(counts.best->column, 0);
        QCOMPARE(counts.best->row, 0);
        QCOMPARE(counts.best->gain, 0.5);
        QCOMPARE(counts.gains.lowest, -0.2);
        QCOMPARE(counts.gains.highest, 0.5);
        QCOMPARE(counts.gains.typicalHighest, 0.5);
        QCOMPARE(counts.offPlot, std::uint64_t(2));
    }

    void nothingComputed()
    {
        const MapCounts counts = countMap(emptyMap(3, 2));
        QCOMPARE(counts.computed, std::uint64_t(0));
        for (int i = 0; i < outcomeCount; ++i)
            QCOMPARE(counts.of(static_cast<Outcome>(i)), std::uint64_t(0));
        QVERIFY(!counts.best);
        QCOMPARE(counts.gains.lowest, 0.0);
        QCOMPARE(counts.gains.highest, 0.0);
        QCOMPARE(counts.gains.typicalHighest, 0.0);
    }

    // Fly-bys that all lose speed: the best is the smallest loss, and no gain lies above 0.
    void onlyLosses()
    {
        EncounterMap map = emptyMap(3, 2);
        map.setRow(1, std::vector{flyby(-0.3), flyby(-0.1), flyby(-0.1)});
        const MapCounts counts = countMap(map);
        QVERIFY(counts.best);
        QCOMPARE(counts.best->column, 1);
        QCOMPARE(counts.best->row, 1);
        QCOMPARE(counts.best->gain, -0.1);
        QCOMPARE(counts.gains.lowest, -0.3);
        QCOMPARE(counts.gains.highest, 0.0);
        QCOMPARE(counts.gains.typicalHighest, 0.0);
    }

    // A zero gain is neither a loss nor a gain, and is still the best fly-by of its map.
    void zeroGain()
    {
        EncounterMap map = emptyMap(2, 2);
        map.setRow(0, std::vector{flyby(-0.0), flyby(0.0)});
        const MapCounts counts = countMap(map);
        QVERIFY(counts.best);
        QCOMPARE(counts.best->column, 0);
        QCOMPARE(exact(counts.gains.lowest), exact(0.0));
        QCOMPARE(counts.gains.highest, 0.0);
        QCOMPARE(counts.gains.typicalHighest, 0.0);
    }

    // The typical highest leaves out at most 1 % of the gains above 0, whatever their order.
    void typicalHighest_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("typical");
        QTest::addRow("five: the largest") << 5 << 5.0;
        QTest::addRow("100: the largest") << 100 << 100.0;
        QTest::addRow("101: one left out") << 101 << 100.0;
        QTest::addRow("250: two left out") << 250 << 248.0;
    }
    void typicalHighest()
    {
        QFETCH(int, count);
        QFETCH(double, typical);
        // Gains 1 … count in a scrambled order, with a loss and a miss among them.
        std::vector<Encounter> row;
        for (int i = 0; i < count; ++i)
            row.push_back(flyby(double((i * 37) % count + 1)));
        row.push_back(flyby(-2.0));
        row.push_back(cell(Outcome::Miss));
        EncounterMap map = emptyMap(count + 2, 2);
        map.setRow(0, row);
        const MapCounts counts = countMap(map);
        QCOMPARE(counts.gains.typicalHighest, typical);
        QCOMPARE(counts.gains.highest, double(count));
        QCOMPARE(counts.gains.lowest, -2.0);
        QCOMPARE(counts.best->gain, double(count));
        QCOMPARE(counts.of(Outcome::Flyby), std::uint64_t(count + 1));
    }
};

QTEST_APPLESS_MAIN(MapCountsTest)
#include "test_map_counts.moc"
