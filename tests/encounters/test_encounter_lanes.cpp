// SPDX-License-Identifier: GPL-3.0-or-later

// The lanes compute every field of every cell as runEncounter does, to the bit: random cells
// around every preset, the cells on both sides of the borders between outcomes and odd numbers,
// for short and long runs, with the early stop on and off, on every kind of lanes this processor has.

#include "encounter_cells.h"
#include "encounter_lanes.h"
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

namespace {

RunState preset(const char* title) { return armedRun(presetTexts(presetFor(title))); }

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
    return cells;
}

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
        for (EncounterLanes lanes : {EncounterLanes::Sse2, EncounterLanes::Avx2}) {
            if (!lanesAvailable(lanes))
                continue;
            const char* name = lanesName(lanes).data();
            for (bool stopEarly : {true, false}) {
                const char* stop = stopEarly ? "early stop" : "every tick";
                QTest::addRow("%s, random cells, 2000 ticks, %s", name, stop) << lanes << 2000 << stopEarly << false;
                QTest::addRow("%s, random cells, 1 tick, %s", name, stop) << lanes << 1 << stopEarly << false;
                QTest::addRow("%s, odd and border cells, 2000 ticks, %s", name, stop) << lanes << 2000 << stopEarly << true;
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
        if (odd)
            QVERIFY(outcomes[int(Outcome::Ended)] >= 2);
    }

    // Fewer cells than lanes, and none.
    void fewCells()
    {
        for (EncounterLanes lanes : {EncounterLanes::Sse2, EncounterLanes::Avx2}) {
            if (!lanesAvailable(lanes))
                continue;
            for (std::size_t n : {0, 1, 3, 5}) {
                const std::vector<RunState> cells = randomCells(int(n), n);
                std::vector<Encounter> got(n);
                QVERIFY(runEncounters(cells, got, {2000, true, {}}, lanes));
                for (std::size_t i = 0; i < n; ++i)
                    QCOMPARE(describeAll(got[i]), describeAll(runEncounter(cells[i], {2000, true, {}})));
            }
        }
    }

    void cancelFlag()
    {
        const CancelFlag cancel{true};
        const std::vector<RunState> cells(16, preset("Orbita"));
        std::vector<Encounter> got(cells.size());
        for (EncounterLanes lanes : {EncounterLanes::Scalar, EncounterLanes::Sse2, EncounterLanes::Avx2})
            if (lanesAvailable(lanes))
                QVERIFY(!runEncounters(cells, got, {100'000'000, true, &cancel}, lanes));
    }

    // A whole map on the lanes this processor has and on scalar ones: the same table, on any threads.
    void wholeMaps()
    {
        const MapRequest request{"Zavrelo 1", presetTexts(presetFor("Zavrelo 1")), *parseAxis("sonda_x=0:1000:61").axis,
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
