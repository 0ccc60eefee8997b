// SPDX-License-Identifier: GPL-3.0-or-later

// The lanes compute every field of every cell as runEncounter does, to the bit: random cells
// around every preset, the cells on both sides of the borders between outcomes and odd numbers,
// for short and long runs, with the early stop on and off, on every kind of lanes this processor has.

#include "encounter_cells.h"
#include "encounter_lanes.h"
#include "encounter_map.h"
#include "map_computation.h"
#include "map_report.h"
#include "presets.h"

#include <QTest>

#include <vector>

using namespace zavrelo;
using zavrelo::test::randomCells;
using zavrelo::test::describe;
using zavrelo::test::describeAll;

Q_DECLARE_METATYPE(zavrelo::EncounterLanes)
Q_DECLARE_METATYPE(zavrelo::LaneWork)

namespace {

RunState preset(const char* title) { return armedRun(presetTexts(presetFor(title))); }

// Sets the number straight in a copy of the state, without going through text, so values arrive as
// they are apart from the rounding of single-precision fields.
RunState with(RunState s, Parameter p, double value)
{
    setParameter(s, p, value);
    return s;
}

// A planet of no radius and the probe on its centre after its first move: the distance 0 is inside
// the sphere but no crash, and the kick's d³ = 0 leaves the velocity as it was.
RunState onTheCentre(RunState s)
{
    s.raggio_planet = 0.0f;
    s.sonda_x = s.planet_x + s.planet_vel;
    s.sonda_y = s.y0;
    return s;
}

// Every cell of a map over the scenario of these eight texts.
std::vector<RunState> mapCells(const ParameterTexts& texts, const char* x, const char* y)
{
    const EncounterMap map({"", texts, *parseAxis(x).axis, *parseAxis(y).axis, defaultEncounterTicks});
    std::vector<RunState> cells;
    for (int row = 0; row < map.rows(); ++row)
        for (int column = 0; column < map.columns(); ++column)
            cells.push_back(map.cellState(column, row));
    return cells;
}

// Numbers at the edges of what a cell can hold, where a lane that took another path would show.
std::vector<RunState> oddCells()
{
    const RunState z1 = preset("Zavrelo 1");
    std::vector<RunState> cells{
        z1,
        preset("Crash"),
        preset("Orbita"),
        with(z1, Parameter::SferaInfluenza, 0.0),
        with(z1, Parameter::SferaInfluenza, -150.0),
        // No sphere, a straight line onto the planet: only its radius stops the drift, a crash.
        with(with(with(preset("Crash"), Parameter::SferaInfluenza, 0.0), Parameter::SondaVelX, 0.4), Parameter::SondaVelY, -1.0),
        with(z1, Parameter::PlanetMassa, -100.0),
        with(z1, Parameter::PlanetMassa, 0.0),
        with(with(z1, Parameter::SondaX, 1e153), Parameter::SondaVelX, 1e153),
        with(with(z1, Parameter::SondaX, 1e150), Parameter::SondaVelX, 5e150),
        with(with(with(z1, Parameter::PlanetMassa, 1.7976931348623157e308), Parameter::SondaY, 300.0),
             Parameter::SferaInfluenza, 300.0),
        with(with(z1, Parameter::SondaX, 599.0), Parameter::SondaY, 400.0),
        with(with(z1, Parameter::PlanetX, 1e17), Parameter::SondaX, 1e17),
        with(with(z1, Parameter::PlanetX, 1e15), Parameter::SondaX, 999999999999800.0),
        // Finite places whose sum is not: the numbers are still in range.
        with(with(z1, Parameter::PlanetX, 1e308), Parameter::SondaX, 1e308),
        onTheCentre(z1),
        // Inside from the first tick, moving along -x with vel. Y -0: the first kick takes the
        // relative velocity across -x, from the upper half-plane to the lower one.
        with(with(with(with(z1, Parameter::SondaX, 480.0), Parameter::SondaY, z1.y0 + 50.0), Parameter::SondaVelX, -2.0),
             Parameter::SondaVelY, -0.0),
        // Loops round the planet, clockwise and counter-clockwise: the turn crosses half-planes.
        with(with(preset("Zavrelo 3"), Parameter::SondaX, 215.0), Parameter::SondaVelY, 0.44),
        with(with(with(with(preset("Guadagno 0"), Parameter::PlanetMassa, 400.0), Parameter::PlanetX, 500.0),
                  Parameter::SferaInfluenza, 250.0),
             Parameter::SondaY, 200.0),
        with(z1, Parameter::SondaVelY, 3.5e38),
        // The kick takes vel. Y beyond single's range, up or down.
        with(with(preset("Orbita"), Parameter::PlanetMassa, 1e40), Parameter::SondaVelY, 3.4e38),
        with(with(preset("Orbita"), Parameter::PlanetMassa, 1e40), Parameter::SondaVelY, -3.4e38),
        with(z1, Parameter::SondaVelY, 1e-45),   // subnormal single
        with(z1, Parameter::SondaVelX, 1e200),   // a finite velocity whose speed is not
        with(z1, Parameter::PlanetVel, 0.0),
        with(with(z1, Parameter::SondaVelX, -1.0), Parameter::SondaVelY, 0.0),
        // Creeping up on a planet at rest by one unit in the last place a tick: the drift's squares
        // drop by less than 2^-40 a tick and the roots tie from tick to tick, so the least root is
        // first measured before the least square.
        with(with(with(z1, Parameter::PlanetVel, 0.0), Parameter::SondaVelX, 0x1p-44), Parameter::SondaVelY, 0.0),
    };
    // Both sides of the borders between outcomes.
    const std::pair<Parameter, std::pair<double, double>> borders[] = {
        {Parameter::SondaX, {0.0, 400.0}},
        {Parameter::SondaX, {400.0, 560.0}},
        {Parameter::SondaVelY, {0.2, 1.0}},
        {Parameter::PlanetMassa, {0.0, 2000.0}},
    };
    for (const auto& [parameter, range] : borders) {
        const test::Border border = test::findBorder(z1, parameter, range.first, range.second);
        cells.push_back(border.lo);
        cells.push_back(border.hi);
    }
    const test::Border captured = test::findBorder(preset("Orbita"), Parameter::SondaVelX, -0.7, -3.0);
    cells.push_back(captured.lo);
    cells.push_back(captured.hi);
    // A probe below the planet, its vel. Y near the least single: the kick points down, past it.
    for (const RunState& cell : mapCells({"1e40", "750", "0", "250", "700", "550", "-0.7", "-3.4e38"},
                                         "sonda_x=699:701:3", "planet_massa=1e40:1.1e40:2"))
        cells.push_back(cell);
    // Probes whose first tick measures exactly one planet radius, 15 (which is no crash), among
    // others a hair nearer and farther.
    for (const RunState& cell : mapCells({"100", "600", "0", "150", "600", "376.1904754638672", "0", "0"},
                                         "sonda_vel_x=-1:1:21", "planet_massa=-100:100:21"))
        cells.push_back(cell);
    // Runs of a few ticks that the early stop ends while they still come nearer.
    for (const RunState& cell : mapCells({"100", "600", "0", "10", "600.6", "300", "-1", "0"}, "sonda_x=600.1:601:10",
                                         "sonda_y=300:301:2"))
        cells.push_back(cell);
    return cells;
}

constexpr EncounterLanes vectorLanes[] = {EncounterLanes::Sse2, EncounterLanes::Avx2, EncounterLanes::Avx512};
constexpr EncounterLanes allLanes[] = {EncounterLanes::Scalar, EncounterLanes::Sse2, EncounterLanes::Avx2,
                                       EncounterLanes::Avx512};

template <std::size_t n>
void lanesRows(const EncounterLanes (&levels)[n])
{
    QTest::addColumn<EncounterLanes>("lanes");
    for (EncounterLanes lanes : levels)
        QTest::newRow(lanesName(lanes).data()) << lanes;
}

// Every level has its rows; those this processor lacks are skipped with this reason.
QByteArray missing(EncounterLanes lanes) { return "this processor has no " + QByteArray(lanesName(lanes).data()) + " lanes"; }

} // namespace

class EncounterLanesTest : public QObject {
    Q_OBJECT

private slots:
    void sameAsScalar_data()
    {
        QTest::addColumn<EncounterLanes>("lanes");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<bool>("stopEarly");
        QTest::addColumn<bool>("odd");
        for (EncounterLanes lanes : vectorLanes) {
            const char* name = lanesName(lanes).data();
            for (bool stopEarly : {true, false}) {
                const char* stop = stopEarly ? "early stop" : "every tick";
                QTest::addRow("%s, random cells, 2000 ticks, %s", name, stop) << lanes << 2000 << stopEarly << false;
                QTest::addRow("%s, random cells, 1 tick, %s", name, stop) << lanes << 1 << stopEarly << false;
                QTest::addRow("%s, odd and border cells, 2000 ticks, %s", name, stop) << lanes << 2000 << stopEarly << true;
                QTest::addRow("%s, odd and border cells, 2 ticks, %s", name, stop) << lanes << 2 << stopEarly << true;
                QTest::addRow("%s, odd and border cells, 100000 ticks, %s", name, stop)
                    << lanes << 100000 << stopEarly << true;
            }
            QTest::addRow("%s, random cells, 100000 ticks, early stop", name) << lanes << 100000 << true << false;
        }
    }

    void sameAsScalar()
    {
        QFETCH(EncounterLanes, lanes);
        QFETCH(int, ticks);
        QFETCH(bool, stopEarly);
        QFETCH(bool, odd);
        if (!lanesAvailable(lanes))
            QSKIP(missing(lanes).constData());
        const std::vector<RunState> cells = odd ? oddCells() : randomCells(ticks > 10000 ? 300 : 3000, 20240611);
        const EncounterOptions options{ticks, stopEarly, {}};
        std::vector<Encounter> got(cells.size());
        QVERIFY(runEncounters(cells, got, options, lanes));
        int outcomes[outcomeCount] = {};
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const Encounter scalar = runEncounter(cells[i], options);
            if (describeAll(got[i]) != describeAll(scalar))
                QFAIL("cell " + QByteArray::number(qulonglong(i)) + ", " + describe(cells[i]) + ": " + describeAll(got[i])
                      + " against " + describeAll(scalar));
            ++outcomes[int(scalar.outcome)];
        }
        // The comparison covers every way a run ends.
        if (!odd && ticks == 2000)
            for (Outcome o : {Outcome::Crash, Outcome::Miss, Outcome::Captured, Outcome::Flyby})
                QVERIFY2(outcomes[int(o)] > 10, (outcomeName(o).data() + QByteArray(": ") + QByteArray::number(outcomes[int(o)])).constData());
        if (odd && ticks > 2)
            QVERIFY(outcomes[int(Outcome::Ended)] >= 2);
    }

    // Lanes that work out less leave out just that: every other field is the scalar engine's to the
    // bit, and what is left out reads as a cell not computed has it.
    void lessWork_data()
    {
        QTest::addColumn<EncounterLanes>("lanes");
        QTest::addColumn<LaneWork>("work");
        QTest::addColumn<bool>("odd");
        for (EncounterLanes lanes : vectorLanes)
            for (bool odd : {false, true}) {
                const char* cells = odd ? "odd and border cells" : "random cells";
                QTest::addRow("%s, summary, %s", lanesName(lanes).data(), cells) << lanes << LaneWork::Summary << odd;
                QTest::addRow("%s, without the turn, %s", lanesName(lanes).data(), cells)
                    << lanes << LaneWork::WithoutTurn << odd;
            }
    }

    void lessWork()
    {
        QFETCH(EncounterLanes, lanes);
        QFETCH(LaneWork, work);
        QFETCH(bool, odd);
        if (!lanesAvailable(lanes))
            QSKIP(missing(lanes).constData());
        const std::vector<RunState> cells = odd ? oddCells() : randomCells(3000, 20240611);
        const EncounterOptions options{2000, true, {}};
        std::vector<Encounter> got(cells.size());
        QVERIFY(runEncounters(cells, got, options, lanes, work));
        int flybys = 0;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            Encounter expected = runEncounter(cells[i], options);
            flybys += expected.outcome == Outcome::Flyby;
            expected.turn = noValue;
            if (work == LaneWork::Summary) {
                expected.closest = noValue;
                expected.closestTick = 0;
            }
            if (describeAll(got[i]) != describeAll(expected))
                QFAIL("cell " + QByteArray::number(qulonglong(i)) + ", " + describe(cells[i]) + ": " + describeAll(got[i])
                      + " against " + describeAll(expected));
        }
        QVERIFY(odd || flybys > 10);
    }

    void fewCells_data() { lanesRows(vectorLanes); }

    // Fewer cells than lanes, and none.
    void fewCells()
    {
        QFETCH(EncounterLanes, lanes);
        if (!lanesAvailable(lanes))
            QSKIP(missing(lanes).constData());
        for (std::size_t n : {0, 1, 3, 5, 7, 9}) {
            const std::vector<RunState> cells = randomCells(int(n), n);
            std::vector<Encounter> got(n);
            QVERIFY(runEncounters(cells, got, {2000, true, {}}, lanes));
            for (std::size_t i = 0; i < n; ++i)
                QCOMPARE(describeAll(got[i]), describeAll(runEncounter(cells[i], {2000, true, {}})));
        }
    }

    void cancelFlag_data() { lanesRows(allLanes); }

    void cancelFlag()
    {
        QFETCH(EncounterLanes, lanes);
        if (!lanesAvailable(lanes))
            QSKIP(missing(lanes).constData());
        const CancelFlag cancel{true};
        const std::vector<RunState> cells(16, preset("Orbita"));
        std::vector<Encounter> got(cells.size());
        QVERIFY(!runEncounters(cells, got, {100'000'000, true, &cancel}, lanes));
    }

    // ZAVRELO_SIMD's texts: the lanes asked for where the processor has them, else the widest
    // below them that it has; anything else asks for the widest.
    void lanesForSetting_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<EncounterLanes>("ceiling");
        QTest::newRow("off") << "off" << EncounterLanes::Scalar;
        QTest::newRow("sse2") << "sse2" << EncounterLanes::Sse2;
        QTest::newRow("avx2") << "avx2" << EncounterLanes::Avx2;
        QTest::newRow("avx512") << "avx512" << EncounterLanes::Avx512;
        QTest::newRow("empty") << "" << EncounterLanes::Avx512;
        QTest::newRow("unknown") << "avx1024" << EncounterLanes::Avx512;
        QTest::newRow("scalar is not a setting") << "scalar" << EncounterLanes::Avx512;
        QTest::newRow("case matters") << "AVX2" << EncounterLanes::Avx512;
    }

    void lanesForSetting()
    {
        QFETCH(QString, asked);
        QFETCH(EncounterLanes, ceiling);
        EncounterLanes expected = EncounterLanes::Scalar;
        for (EncounterLanes lanes : allLanes)
            if (lanes <= ceiling && lanesAvailable(lanes))
                expected = lanes;
        QCOMPARE(lanesFor(asked.toStdString()), expected);
        QVERIFY(lanesAvailable(lanesFor(asked.toStdString())));
    }

    // A whole map on the lanes this processor has and on scalar ones: the same table, on any threads.
    void wholeMaps()
    {
        const MapRequest request{"zavrelo-1", presetTexts(presetFor("Zavrelo 1")), *parseAxis("sonda_x=0:1000:61").axis,
                                 *parseAxis("sonda_vel_y=0.2:3:47").axis, 3000};
        const std::string lanes = mapCsv(computeMap(request, 8));
        const std::string other = mapCsv(computeMap(request, 3));
        QCOMPARE(other, lanes);
        const EncounterMap map = computeMap(request, 2);
        for (int row = 0; row < map.rows(); ++row)
            for (int column = 0; column < map.columns(); ++column)
                QCOMPARE(describeAll(map.cell(column, row)),
                         describeAll(runEncounter(map.cellState(column, row), {request.ticks, true, {}})));
    }
};

QTEST_APPLESS_MAIN(EncounterLanesTest)
#include "test_encounter_lanes.moc"
