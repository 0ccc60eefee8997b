// SPDX-License-Identifier: GPL-3.0-or-later

#include "exact.h"
#include "italian_c_locale.h"
#include "map_computation.h"
#include "map_counts.h"
#include "map_report.h"
#include "number_text.h"
#include "presets.h"

#include <QTest>

#include <atomic>
#include <charconv>
#include <cmath>
#include <memory>
#include <mutex>
#include <new>
#include <set>

using namespace zavrelo;
using zavrelo::test::exact;

namespace {

// Checks encounter maps, grids of probe runs over two parameters, from request to text. The tests
// write a request as two axis texts, compute it with a chosen number of threads, and hold the
// cells against single runs made by hand, or the CSV and summary against expected bytes. The
// threaded tests also follow rows through callbacks, into cancellation, exhausted memory and early
// destruction. Results are read after wait() or computeMap returns; the finished callback is
// counted only once the computation has been destroyed.
MapRequest startUpMap(const char* x, const char* y, int ticks = defaultEncounterTicks)
{
    // Both axis texts must parse, since the results are dereferenced without a check. An axis
    // reads name=first:last:count, so sonda_x=0:800:3 gives 0, 400 and 800.
    return {"zavrelo-1", presetTexts(presetFor("Zavrelo 1")), *parseAxis(x).axis, *parseAxis(y).axis, ticks};
}

// Splits the table into its lines. The newline that ends the last line leaves one empty piece,
// which is dropped, so "a\nb\n" gives two lines; an empty line elsewhere is kept and would show up
// in the line counts.
QList<QByteArray> lines(const std::string& csv)
{
    QList<QByteArray> out = QByteArray::fromStdString(csv).split('\n');
    if (!out.isEmpty() && out.back().isEmpty())
        out.pop_back();
    return out;
}

// A CSV field as the number it spells, NaN when empty.
double number(const QByteArray& field)
{
    // Mirrors the table, which leaves a field empty where the encounter has no value.
    if (field.isEmpty())
        return noValue;
    double value = 0.0;
    // from_chars takes a point as the decimal sign whatever the C locale is. A reader that follows
    // the locale would stop at the point of "0.5" here, where the comma is the decimal sign.
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The number must fill the whole field. Trailing characters or a failed conversion give
    // -12345, which the cells compared here do not hold, so a badly written field fails the
    // comparison instead of passing as a prefix.
    return ec == std::errc() && end == field.data() + field.size() ? value : -12345.0;
}

// An empty tick field stands for tick 0, the value an encounter holds when the event did not
// happen.
int tick(const QByteArray& field) { return field.isEmpty() ? 0 : field.toInt(); }

} // namespace

// Qt Test calls initTestCase once before the first test and cleanupTestCase once after the last,
// so m_locale spans all tests, including the threads they start.
class EncounterMapTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ItalianCLocale> m_locale;

private slots:
    // Every text is built under a decimal-comma C locale, as a program with a Qt application has.
    void initTestCase() { m_locale = std::make_unique<test::ItalianCLocale>(); }
    void cleanupTestCase() { m_locale.reset(); }

    void cellsAreFullRunsOfTheirValues()
    {
        // 17 columns by 13 rows, 221 cells, with sonda_x in steps of 62.5.
        const EncounterMap map = computeMap(startUpMap("sonda_x=0:1000:17", "sonda_vel_y=0.2:3:13"), 3);
        QVERIFY(map.complete());
        std::set<Outcome> seen;
        for (int row = 0; row < map.rows(); ++row) {
            for (int column = 0; column < map.columns(); ++column) {
                // Each cell starts again from the preset's texts, so only the two axis parameters
                // differ from the scenario and nothing carries over from the cell before.
                RunState expected = armedRun(map.request().texts);
                setParameter(expected, Parameter::SondaX, map.request().x.value(column));
                setParameter(expected, Parameter::SondaVelY, map.request().y.value(row));
                // The tick limit has to be the one startUpMap put in the request, or the two runs
                // could end at different points.
                const Encounter full = runEncounter(expected, {defaultEncounterTicks, false, {}});
                const Encounter& cell = map.cell(column, row);
                QCOMPARE(outcomeName(cell.outcome), outcomeName(full.outcome));
                QCOMPARE(cell.enterTick, full.enterTick);
                QCOMPARE(cell.exitTick, full.exitTick);
                QCOMPARE(cell.crashTick, full.crashTick);
                QCOMPARE(exact(cell.gain), exact(full.gain));
                QCOMPARE(exact(cell.relSpeedEnter), exact(full.relSpeedEnter));
                QCOMPARE(exact(cell.relSpeedExit), exact(full.relSpeedExit));
                seen.insert(cell.outcome);
            }
        }
        // Makes sure the grid really covers different outcomes; if all cells were misses, the
        // comparisons above would say little.
        QCOMPARE(int(seen.size()), 3); // crash, miss, flyby
    }

    // Single-precision parameters run with their values rounded to single, and the table says so.
    void valuesTheRunsUsed()
    {
        const EncounterMap map(startUpMap("sonda_x=0:1000:200", "sonda_vel_y=0.2:3:200"));
        int rounded = 0;
        for (int i = 0; i < 200; ++i) {
            QCOMPARE(exact(map.xValue(i)), exact(map.request().x.value(i)));
            QCOMPARE(exact(map.yValue(i)), exact(double(float(map.request().y.value(i)))));
            // Adds 1 for each value that rounding to single precision changed.
            rounded += map.yValue(i) != map.request().y.value(i);
            // Column i goes with row 199 - i, so a state built with column and row swapped would
            // not match, as it could along the diagonal.
            QCOMPARE(exact(map.cellState(i, 199 - i).sonda_vel_y), exact(float(map.request().y.value(199 - i))));
        }
        // Few of the 200 steps from 0.2 to 3 are exact in single precision. This shows that the
        // rounding was put to the test, not just values it leaves alone.
        QVERIFY(rounded > 150);
        // The scenario's state keeps the preset's own sonda_x of 400, although that parameter is
        // on an axis.
        QCOMPARE(exact(map.scenarioState().sonda_x), exact(400.0));
    }

    // The eight texts of a cell arm exactly the cell's state, with short texts where they do.
    void cellTextsArmTheCell()
    {
        // Here the single-precision parameter is on x and the planet's position on y, so the texts
        // are checked for both kinds of value.
        const EncounterMap map(startUpMap("sonda_vel_y=0.2:3:200", "planet_x=0.1:999.3:7"));
        for (int column : {0, 1, 57, 199}) {
            for (int row : {0, 3, 6}) {
                const ParameterTexts texts = map.cellTexts(column, row);
                RunState fromTexts = armedRun(texts);
                const RunState cell = map.cellState(column, row);
                for (std::size_t p = 0; p < parameterCount; ++p)
                    QCOMPARE(exact(parameterValue(fromTexts, Parameter(p))), exact(parameterValue(cell, Parameter(p))));
                QCOMPARE(QByteArray::fromStdString(texts[std::size_t(Parameter::PlanetX)]),
                    QByteArray::fromStdString(roundTripText(map.yValue(row))));
                // A parameter on neither axis keeps the preset's text.
                QCOMPARE(QByteArray::fromStdString(texts[std::size_t(Parameter::SondaX)]), QByteArray("400"));
            }
        }
        // The cell holds 0.2 rounded to single, which written out as a double would be
        // 0.20000000298023224. The short text is right because it reads back to the same single.
        QCOMPARE(QByteArray::fromStdString(map.cellTexts(0, 0)[std::size_t(Parameter::SondaVelY)]), QByteArray("0.2"));
        QCOMPARE(QByteArray::fromStdString(map.cellTexts(0, 0)[std::size_t(Parameter::PlanetX)]), QByteArray("0.1"));
    }

    void csvTable()
    {
        const EncounterMap map = computeMap(startUpMap("sonda_x=0:800:3", "sonda_vel_y=0:2:3"), 2);
        const QList<QByteArray> rows = lines(mapCsv(map));
        QCOMPARE(rows.size(), 1 + 9);
        QCOMPARE(
            rows[0], QByteArray("x,y,outcome,enter_tick,exit_tick,crash_tick,gain,rel_speed_enter,rel_speed_exit,on_plot,"
                                "closest,closest_tick,turn"));
        // The scenario's own cell: the start-up run.
        QCOMPARE(rows[1 + 3 + 1], QByteArray("400,1,flyby,158,350,,1.198450308013017,1.4142135623730951,1.413548900433527,"
                                             "1,44.46048874343994,253,85.47362234091537"));
        // y outer, x inner; every field read back as the cell holds it.
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const QList<QByteArray> f = rows[1 + row * 3 + column].split(',');
                // split keeps empty pieces, so a line ending in a comma still has its 13th field.
                QCOMPARE(f.size(), 13);
                const Encounter& e = map.cell(column, row);
                QCOMPARE(exact(number(f[0])), exact(map.xValue(column)));
                QCOMPARE(exact(number(f[1])), exact(map.yValue(row)));
                QCOMPARE(f[2], QByteArray(outcomeName(e.outcome).data()));
                QCOMPARE(tick(f[3]), e.enterTick);
                QCOMPARE(tick(f[4]), e.exitTick);
                QCOMPARE(tick(f[5]), e.crashTick);
                QCOMPARE(exact(number(f[6])), exact(e.gain));
                QCOMPARE(exact(number(f[7])), exact(e.relSpeedEnter));
                QCOMPARE(exact(number(f[8])), exact(e.relSpeedExit));
                // onPlot has three states: 1, 0, and empty where the question does not arise for
                // the encounter.
                QCOMPARE(f[9], e.onPlot ? QByteArray(*e.onPlot ? "1" : "0") : QByteArray());
                QCOMPARE(exact(number(f[10])), exact(e.closest));
                QCOMPARE(tick(f[11]), e.closestTick);
                QCOMPARE(exact(number(f[12])), exact(e.turn));
            }
        }
        // A probe that never rises: the planet passes 300 above it at tick 600.
        QCOMPARE(rows[1], QByteArray("0,0,miss,,,,0,,,,300,600,"));
    }

    void csvStopsWhenTheWriteFails()
    {
        const EncounterMap map = computeMap(startUpMap("sonda_x=0:1000:300", "sonda_vel_y=0.2:3:20"), 4);
        int calls = 0;
        // The receiver takes the first piece and refuses the second. Exactly two calls then show
        // that the writer stops at the refusal; the 6000 cells are there so that the table comes
        // in more than one piece.
        QVERIFY(!writeMapCsv(map, [&calls](std::string_view) { return ++calls < 2; }));
        QCOMPARE(calls, 2);
        std::string joined;
        QVERIFY(writeMapCsv(map, [&joined](std::string_view piece) {
            joined += piece;
            return true;
        }));
        QCOMPARE(QByteArray::fromStdString(joined), QByteArray::fromStdString(mapCsv(map)));
        QCOMPARE(lines(joined).size(), 1 + 300 * 20);
    }

    // The same bytes whatever the number of threads.
    void threadCountIndependence()
    {
        const MapRequest request = startUpMap("sonda_x=0:1000:64", "sonda_vel_y=0.2:3:48");
        const std::string one = mapCsv(computeMap(request, 1));
        // 200 threads are more than the 48 rows, so this also covers threads that find no row to
        // compute.
        for (int threads : {2, 5, defaultMapThreads(), 200})
            QVERIFY2(mapCsv(computeMap(request, threads)) == one, qPrintable(QString::number(threads)));
    }

    void rowsAreHandedOnAsTheyComplete()
    {
        const MapRequest request = startUpMap("sonda_x=0:1000:30", "sonda_vel_y=0.2:3:25");
        // Rows may arrive on several threads at once, so the lock guards both calls and rows. What
        // the callbacks capture is declared before the computation and so outlives its threads.
        std::mutex mutex;
        std::vector<std::vector<Encounter>> rows(25);
        int calls = 0;
        std::atomic<int> finished{0};
        MapComputation::Callbacks callbacks;
        callbacks.rowDone = [&](int row, std::span<const Encounter> cells) {
            std::lock_guard lock(mutex);
            ++calls;
            // Copies the cells out, so the check below does not depend on how long the span stays
            // valid.
            rows.at(std::size_t(row)).assign(cells.begin(), cells.end());
        };
        callbacks.finished = [&finished] { ++finished; };
        auto computation = std::make_unique<MapComputation>(request, 4, callbacks);
        computation->wait();
        QVERIFY(computation->finished());
        QVERIFY(!computation->cancelled());
        QCOMPARE(calls, 25);
        QCOMPARE(computation->cellsDone(), computation->cellCount());
        EncounterMap copy(request);
        for (int row = 0; row < 25; ++row) {
            QVERIFY(!copy.rowComputed(row));
            copy.setRow(row, rows[std::size_t(row)]);
        }
        QCOMPARE(QByteArray::fromStdString(mapCsv(copy)), QByteArray::fromStdString(mapCsv(computation->result())));
        computation.reset(); // the finished callback may still run until the threads are joined
        QCOMPARE(finished.load(), 1);
    }

    // A receiver that stores the rows itself gets each one whole, and the computation keeps none.
    void rowsHandedOverAreNotKept()
    {
        const MapRequest request = startUpMap("sonda_x=0:1000:30", "sonda_vel_y=0.2:3:25");
        std::mutex mutex;
        // Declared before the computation, because its threads write into this map until they are
        // joined.
        EncounterMap received(request);
        MapComputation::Callbacks callbacks;
        callbacks.rowDone = [&](int row, std::span<const Encounter> cells) {
            std::lock_guard lock(mutex);
            received.setRow(row, cells);
        };
        callbacks.keepRows = false;
        MapComputation computation(request, 4, callbacks);
        computation.wait();
        QVERIFY(received.complete());
        QCOMPARE(QByteArray::fromStdString(mapCsv(received)), QByteArray::fromStdString(mapCsv(computeMap(request, 2))));
        // Progress counts the computed cells, whether or not the computation keeps them.
        QCOMPARE(computation.cellsDone(), computation.cellCount());
        for (int row = 0; row < 25; ++row)
            QVERIFY(!computation.result().rowComputed(row));
        // A cell not computed reads as a default one, also in a map that holds none.
        QCOMPARE(outcomeName(computation.result().cell(29, 24).outcome), outcomeName(Outcome::Miss));
        QVERIFY(!hasValue(computation.result().cell(29, 24).gain));
        QCOMPARE(QByteArray::fromStdString(mapCsv(computation.result())), QByteArray(mapCsvHeader.data()));
        // Nor has it room for one: nothing can be written into it, nor into a copy of it.
        EncounterMap copy = computation.result();
        QVERIFY_THROWS_EXCEPTION(std::logic_error, copy.rowStorage(0));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, copy.setRow(0, std::vector<Encounter>(30)));
        // The cell count is the size of the grid, 750, not the number of cells stored.
        QCOMPARE(copy.cellCount(), std::size_t(30 * 25));
    }

    // A map that would take hours stops when asked, keeps only whole rows, and says so.
    void cancel()
    {
        MapRequest request = startUpMap("sonda_vel_x=-0.7:-0.69:512", "sonda_vel_y=0.99:1.01:512", 100'000'000);
        request.preset = "orbita";
        request.texts = presetTexts(presetFor("Orbita")); // captured: every tick runs
        std::atomic<int> rowsDone{0};
        MapComputation::Callbacks callbacks;
        callbacks.rowDone = [&rowsDone](int, std::span<const Encounter>) { ++rowsDone; };
        MapComputation computation(request, 4, callbacks);
        // False means the time ran out first, so the cancel below reaches a computation still at
        // work.
        QVERIFY(!computation.waitFor(std::chrono::milliseconds(20)));
        computation.cancel();
        computation.wait();
        QVERIFY(computation.cancelled());
        // A row is 512 cells of 100 million ticks each, far more than 20 ms of work, so no row can
        // be whole yet.
        QCOMPARE(rowsDone.load(), 0);
        QVERIFY(!computation.result().complete());
        // Leaves room for a few cells to be counted before the threads see the request to stop.
        QVERIFY(computation.cellsDone() < 100);
        QCOMPARE(QByteArray::fromStdString(mapCsv(computation.result())), QByteArray(mapCsvHeader.data()));
        QVERIFY(QByteArray::fromStdString(mapSummary(computation.result())).startsWith("cells: 0 of 262144 "));
    }

    // Memory that runs out in a row's callback, on any of the threads, ends the computation as
    // cancelled and says why; the rows handed on before stay whole.
    void memoryRunsOutInARow()
    {
        const MapRequest request = startUpMap("sonda_x=0:1000:30", "sonda_vel_y=0.2:3:25");
        std::atomic<int> handedOn{0};
        std::atomic<int> finished{0};
        MapComputation::Callbacks callbacks;
        callbacks.rowDone = [&handedOn](int row, std::span<const Encounter>) {
            // Only rows 0 to 4 can be counted, hence the limit of 5 below. Fewer may be, as a
            // later row can throw while these are still being computed.
            if (row >= 5)
                throw std::bad_alloc();
            ++handedOn;
        };
        callbacks.finished = [&finished] { ++finished; };
        {
            // The inner block destroys the computation, which joins its threads, before finished
            // is read. The count must be 1 even if several threads ran out of memory.
            MapComputation computation(request, 4, callbacks);
            computation.wait();
            QVERIFY(computation.outOfMemory());
            QVERIFY(computation.cancelled());
            QVERIFY(!computation.result().complete());
            QVERIFY(handedOn.load() <= 5);
        }
        QCOMPARE(finished.load(), 1);

        MapComputation whole(request, 4);
        whole.wait();
        QVERIFY(!whole.outOfMemory());
        QVERIFY(whole.result().complete());
    }

    // Destroying a computation under way stops it.
    void destroyWhileComputing()
    {
        MapRequest request = startUpMap("sonda_vel_x=-0.7:-0.69:512", "sonda_vel_y=0.99:1.01:512", 100'000'000);
        request.texts = presetTexts(presetFor("Orbita"));
        auto computation = std::make_unique<MapComputation>(request, 3);
        // Neither cancel() nor wait() is called first, so the destructor has to stop the threads
        // itself. The real check is that this returns soon, not after hours of ticks.
        computation.reset();
        QVERIFY(!computation);
    }

    void summary()
    {
        // x takes 0, 200, 400, 600, 800 and y takes 0, 0.5, 1, 1.5, 2. The outcomes add up to the
        // 25 cells: 2 + 18 + 5.
        const EncounterMap map = computeMap(startUpMap("sonda_x=0:800:5", "sonda_vel_y=0:2:5"), 2);
        QCOMPARE(QByteArray::fromStdString(mapSummary(map)),
            QByteArray("cells: 25 (5 x 5, at most 2000 ticks each)\n"
                       "crash: 2\nmiss: 18\ncaptured: 0\nflyby: 5\nended: 0\n"
                       "best gain: 1.198450308013017 (120%) at sonda_x=400, sonda_vel_y=1\n"
                       "best gain off the plot: 2.98570779511321 (299%) at sonda_x=200, sonda_vel_y=0.5\n"));
        // Fly-bys exist here, but none on the plot. The speed appears as 0.2980000078678131
        // because the summary gives the single-precision value the run used.
        const EncounterMap offPlot = computeMap(startUpMap("sonda_x=0:5:2", "sonda_vel_y=0.298:0.312:2"), 2);
        QVERIFY(QByteArray::fromStdString(mapSummary(offPlot))
                    .endsWith("best gain: none, no fly-by on the plot\n"
                              "best gain off the plot: 4.959899267032118 (496%) at sonda_x=0, "
                              "sonda_vel_y=0.2980000078678131\n"));
        // Among equal best gains the first cell in the table's order is the best: a planet too light
        // to pull gives every fly-by a gain of 0.
        const EncounterMap even = computeMap(startUpMap("planet_massa=1e-300:2e-300:3", "sonda_x=400:401:3"), 2);
        const MapCounts evenCounts = countMap(even);
        const std::optional<BestCell> best = evenCounts.best;
        QVERIFY(best);
        QCOMPARE(best->column, 0);
        QCOMPARE(best->row, 0);
        QCOMPARE(exact(best->gain), exact(0.0));
        QCOMPARE(QByteArray::fromStdString(mapSummary(even)),
            QByteArray("cells: 9 (3 x 3, at most 2000 ticks each)\n"
                       "crash: 0\nmiss: 0\ncaptured: 0\nflyby: 9\nended: 0\n"
                       "best gain: 0 (0%) at planet_massa=1e-300, sonda_x=400\n"));
        QVERIFY(evenCounts.bestOnPlot);
        QCOMPARE(evenCounts.bestOnPlot->column, 0);
        QCOMPARE(evenCounts.bestOnPlot->row, 0);
        // With no fly-by at all the last line is shorter, and no line about gains off the plot
        // follows.
        const EncounterMap none = computeMap(startUpMap("sonda_x=0:100:2", "sonda_vel_y=0:0.1:2"), 2);
        QVERIFY(QByteArray::fromStdString(mapSummary(none)).endsWith("best gain: none, no fly-by\n"));
    }

    // The best fly-by is the best one the animation shows; the best of all may lie off the plot.
    void bestFlybyOnThePlot()
    {
        const EncounterMap map = computeMap(startUpMap("sonda_x=0:200:2", "sonda_vel_y=0.298:0.48:2"), 2);
        // Comparing with an optional that holds false also rules out an empty one, which would
        // mean not known rather than off the plot.
        QCOMPARE(map.cell(0, 0).onPlot, std::optional<bool>(false));
        const MapCounts counts = countMap(map);
        const std::optional<BestCell> onPlot = counts.bestOnPlot;
        QVERIFY(onPlot);
        QCOMPARE(onPlot->column, 1);
        QCOMPARE(onPlot->row, 1);
        const std::optional<BestCell> anywhere = counts.best;
        QVERIFY(anywhere);
        QCOMPARE(anywhere->column, 0);
        QCOMPARE(anywhere->row, 0);
        QVERIFY(anywhere->gain > onPlot->gain);
        // A map whose fly-bys are all off the plot has no best one on it.
        QVERIFY(!countMap(computeMap(startUpMap("sonda_x=0:5:2", "sonda_vel_y=0.298:0.312:2"), 2)).bestOnPlot);
    }

    void badSpec()
    {
        MapRequest request = startUpMap("sonda_x=0:1:2", "sonda_y=0:1:2");
        request.ticks = 0;
        const QString ticks("the number of ticks must be from 1 to 1000000000");
        QCOMPARE(QString::fromStdString(mapProblem(request)), ticks);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, EncounterMap{request});
        // One above the limit, as 0 is one below it. The limit of 1000000000 leaves room in an int
        // for the + 1.
        request.ticks = maxEncounterTicks + 1;
        QCOMPARE(QString::fromStdString(mapProblem(request)), ticks);
        request.ticks = maxEncounterTicks;
        QCOMPARE(QString::fromStdString(mapProblem(request)), QString());
        // The ticks are made valid again, so that the repeated axis is the only problem left to
        // report.
        request.ticks = 1;
        request.y.parameter = Parameter::SondaX;
        QCOMPARE(QString::fromStdString(mapProblem(request)), QString("sonda_x is on both axes"));
        EncounterMap map(startUpMap("sonda_x=0:1:2", "sonda_y=0:1:2"));
        const std::vector<Encounter> wrongSize(3);
        // The map is 2 x 2: three cells do not fit a row of two, and in the next check the size is
        // right but row 2 is past the last row, 1.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, map.setRow(0, wrongSize));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, map.setRow(2, std::vector<Encounter>(2)));
    }
};

// This main creates no Qt application, so the tests set up the decimal-comma locale themselves.
QTEST_APPLESS_MAIN(EncounterMapTest)
#include "test_encounter_map.moc"
