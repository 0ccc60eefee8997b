// SPDX-License-Identifier: GPL-3.0-or-later

#include "encounter.h"
#include "encounter_cells.h"
#include "exact.h"
#include "number_text.h"
#include "presets.h"
#include "run_record.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

using namespace zavrelo;
using zavrelo::test::Border;
using zavrelo::test::BorderOf;
using zavrelo::test::describe;
using zavrelo::test::describeAll;
using zavrelo::test::findBorder;
using zavrelo::test::randomCells;
using zavrelo::test::exact;

// Qt Test passes column values through QVariant, so a type of this program used in addColumn and
// QFETCH has to be declared as a metatype, at global scope and before its first use.
Q_DECLARE_METATYPE(zavrelo::ParameterTexts)
Q_DECLARE_METATYPE(zavrelo::Outcome)

namespace {

ParameterTexts preset(const char* title) { return presetTexts(presetFor(title)); }

// Takes the texts by value, so the caller's scenario stays as it was and calls can be nested, each
// changing one more parameter.
ParameterTexts with(ParameterTexts texts, Parameter p, const char* text)
{
    // The enumerator itself is the index, so the order of Parameter has to match the order of the
    // texts.
    texts[std::size_t(p)] = text;
    return texts;
}

// Runs with the early stop off and no cancel flag; together with earlyRun it forms the pairs that
// the comparisons below rest on.
Encounter fullRun(const RunState& armed, int ticks = defaultEncounterTicks)
{
    return runEncounter(armed, {ticks, false, {}});
}

Encounter earlyRun(const RunState& armed, int ticks = defaultEncounterTicks)
{
    return runEncounter(armed, {ticks, true, {}});
}

// The same run through the window's own physics, every value of every tick worked out.
Encounter windowRun(const RunState& armed, int ticks = defaultEncounterTicks)
{
    return recordRun(armed, ticks).encounter;
}

// The new values of a run worked out from every state of it, apart from the tracker.
struct Reference {
    // Stays empty when the probe neither enters the sphere nor crashes, which is a different
    // answer from false.
    std::optional<bool> onPlot;
    double closest = noValue;
    int closestTick = 0;
    double turn = noValue;
};
// Works in two passes: it first plays the run and keeps every state, then reads the results off
// the stored ticks. The state is taken by value because advancePhysics moves it on.
Reference reference(RunState s, int ticks)
{
    // The armed state goes in first, so states[t] is the state after t ticks, while tick t's
    // measurements are in physics[t - 1]. The index shifts below all come from this.
    std::vector<RunState> states{s};
    std::vector<PhysicsTick> physics;
    for (int tick = 1; tick <= ticks; ++tick) {
        physics.push_back(advancePhysics(s));
        states.push_back(s);
        // The crashing or overflowing tick is stored before the loop ends, so physics.back() tells
        // how the run finished.
        if (physics.back().crashed || !physics.back().stateFinite)
            break;
    }
    Reference r;
    // Ticks count from 1, so 0 can stand for "never inside".
    int first = 0, last = 0;
    for (int i = 0; i < int(physics.size()); ++i) {
        const PhysicsTick& p = physics[std::size_t(i)];
        // A comparison with NaN is false, so the negated form lets the first distance replace a
        // closest that is NaN. On equal distances the earlier tick stays.
        if (!(r.closest <= p.d)) {
            r.closest = p.d;
            r.closestTick = i + 1;
        }
        // A crash counts like a tick inside, so a planet larger than its sphere, hit from outside,
        // still gets a value for the plot.
        if (p.inSphere || p.crashed) {
            first = first ? first : i + 1;
            last = i + 1;
        }
    }
    // With a limit of 0 ticks nothing was stored and back() would be undefined, hence the check
    // for empty. Further down, first != 0 already proves there is a tick.
    const bool endsInside = !physics.empty() && physics.back().inSphere;
    const bool crashed = !physics.empty() && physics.back().crashed;
    if (first != 0) {
        // The span runs to the last tick if the run ends inside, by a crash or out of range,
        // otherwise to the exit tick. With ticks 158 to 349 inside, it is 158 to 350. Ticks
        // outside between two visits count too.
        const int end = endsInside || crashed || !physics.back().stateFinite ? int(physics.size()) : last + 1;
        bool on = true;
        for (int tick = first; tick <= end; ++tick) {
            const RunState& before = states[std::size_t(tick - 1)];
            const RunState& after = states[std::size_t(tick)];
            // The probe is judged where it stood before the tick and the planet where it stands
            // after it. The edges 0, 1000 and 800 belong to the plot, and one tick off it makes
            // the whole span false.
            on = on && before.sonda_x >= 0 && before.sonda_x <= 1000 && before.sonda_y >= 0 && before.sonda_y <= 800
                && after.planet_x >= 0 && after.planet_x <= 1000 && after.y0 >= 0 && after.y0 <= 800;
        }
        r.onPlot = on;
        // Only a run that has left the sphere has a turn. Here the last stored tick is outside, so
        // last + 1 is at most the number of ticks and states[last + 1] exists.
        if (!endsInside && !crashed && physics.back().stateFinite) {
            const RunState& a = states[0];
            // The turn is measured from the armed velocity to the velocity after the exit tick,
            // not from the tick of entry.
            const RunState& b = states[std::size_t(last + 1)];
            // The planet's velocity is taken off x alone, which gives the probe's velocity
            // relative to the planet.
            const double ax = a.sonda_vel_x - a.planet_vel, ay = a.sonda_vel_y;
            const double bx = b.sonda_vel_x - b.planet_vel, by = b.sonda_vel_y;
            // The angle comes from the dot product over both speeds: (1, 1) and (-1, 1) give 0,
            // hence 90 degrees. Rounding can push the quotient just past 1, where acos returns
            // NaN, so it is clamped first. The result has no sign and lies between 0 and 180.
            r.turn = std::acos(std::clamp((ax * bx + ay * by) / std::hypot(ax, ay) / std::hypot(bx, by), -1.0, 1.0))
                * 180.0 / std::numbers::pi;
        }
    }
    return r;
}

// Turns a gain into the readout's text, so the tables can state whole percents instead of doubles.
// A gain is the final speed over the first, less one: an unchanged speed reads 0%, and 120% means
// about 2.2 times the first speed.
QByteArray percent(double gain) { return QByteArray::fromStdString(formatReadout(gain, ReadoutPattern::Percent, ".")); }

} // namespace

Q_DECLARE_METATYPE(BorderOf)

class EncounterTest : public QObject {
    Q_OBJECT

    static void compareWithReference(const RunState& armed, int ticks, const Encounter& full)
    {
        // A failing QVERIFY2 returns from this helper only. The calling test is marked as failed
        // but goes on with its next statement.
        const Reference r = reference(armed, ticks);
        const QByteArray what = describe(armed) + ": " + describe(full);
        QVERIFY2(full.onPlot == r.onPlot, what);
        // The distance has to match exactly, since both sides measure the same ticks; only the
        // turn below gets a tolerance.
        QVERIFY2(exact(full.closest) == exact(r.closest), what);
        QVERIFY2(full.closestTick == r.closestTick, what);
        QVERIFY2(hasValue(full.turn) == hasValue(r.turn), what);
        // Near 1 acos magnifies rounding: one step of a double below 1, about 1.1e-16, already
        // gives 1.5e-8 radians or 8.5e-7 degrees. The tolerance of 1e-6 degrees lies just above
        // that.
        if (hasValue(r.turn))
            QVERIFY2(std::fabs(full.turn - r.turn) < 1e-6, what);
    }

private slots:
    // Each row is run as a test of its own. The values have to follow the order and types of the
    // columns, and a tick of 0 means that the event did not happen.
    void knownOutcomes_data()
    {
        QTest::addColumn<ParameterTexts>("texts");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<int>("enter");
        QTest::addColumn<int>("exit");
        QTest::addColumn<int>("crash");
        QTest::addColumn<QByteArray>("gain"); // as the monitor's readout shows it, empty for none

        QTest::addRow("start-up run flies by")
            << preset("Zavrelo 1") << Outcome::Flyby << 158 << 350 << 0 << QByteArray("120%");
        // The gain of tick 220, the last the monitor showed.
        QTest::addRow("Crash preset") << preset("Crash") << Outcome::Crash << 141 << 0 << 221 << QByteArray("290%");
        QTest::addRow("Orbita is captured")
            << preset("Orbita") << Outcome::Captured << 1 << 0 << 0 << QByteArray("115%");
        QTest::addRow("probe that never rises misses")
            << with(preset("Zavrelo 1"), Parameter::SondaVelY, "0") << Outcome::Miss << 0 << 0 << 0 << QByteArray("0%");
        // The run starts in range, as 1e153 squared is 1e306. The probe's x grows by 1e153 a tick,
        // and beyond about 1.34e154 its square no longer fits a double.
        QTest::addRow("numbers out of range end the run")
            << with(with(preset("Zavrelo 1"), Parameter::SondaX, "1e153"), Parameter::SondaVelX, "1e153")
            << Outcome::Ended << 0 << 0 << 0 << QByteArray("0%");
        // The first kick leaves the range of doubles inside the sphere: the run ends there, not captured.
        QTest::addRow("numbers out of range inside the sphere end the run")
            << with(with(with(with(preset("Zavrelo 1"), Parameter::PlanetMassa, "1.7976931348623157e308"),
                                   Parameter::SondaX, "400"), Parameter::SondaY, "300"), Parameter::SferaInfluenza, "300")
            << Outcome::Ended << 1 << 0 << 0 << QByteArray();
        // The crash tick itself shows no gain and no tick comes before it, so the expected text is
        // empty rather than 0%.
        QTest::addRow("probe at the planet's centre crashes at once")
            << with(with(preset("Zavrelo 1"), Parameter::SondaX, "599"), Parameter::SondaY, "400") << Outcome::Crash
            << 1 << 0 << 1 << QByteArray();
        // The probe hits the planet before it comes within 10 of the centre, so there is a crash
        // tick but no tick of entry.
        QTest::addRow("sphere within the planet: crash from outside")
            << with(with(preset("Zavrelo 1"), Parameter::SferaInfluenza, "10"), Parameter::SondaX, "300")
            << Outcome::Crash << 0 << 0 << 284 << QByteArray("0%");
    }

    void knownOutcomes()
    {
        QFETCH(ParameterTexts, texts);
        QFETCH(Outcome, outcome);
        QFETCH(int, enter);
        QFETCH(int, exit);
        QFETCH(int, crash);
        QFETCH(QByteArray, gain);
        // The expected values hold with and without the early stop, so every row checks both.
        for (bool stopEarly : {false, true}) {
            const Encounter e = runEncounter(armedRun(texts), {defaultEncounterTicks, stopEarly, {}});
            QCOMPARE(outcomeName(e.outcome), outcomeName(outcome));
            QCOMPARE(e.enterTick, enter);
            QCOMPARE(e.exitTick, exit);
            QCOMPARE(e.crashTick, crash);
            QCOMPARE(hasValue(e.gain) ? percent(e.gain) : QByteArray(), gain);
            // A relative speed has a value exactly when its tick is not 0.
            QCOMPARE(hasValue(e.relSpeedEnter), enter != 0);
            QCOMPARE(hasValue(e.relSpeedExit), exit != 0);
        }
    }

    // The ticks and relative speeds are those of the run tick by tick, and the slingshot keeps
    // the speed relative to the planet while the speed in the plot's frame grows.
    void ticksAndSpeedsOfTheStartUpRun()
    {
        const RunRecord record = recordRun(armedRun(preset("Zavrelo 1")), 2000);
        const Encounter e = fullRun(armedRun(preset("Zavrelo 1")));
        QCOMPARE(describe(record.encounter), describe(e));
        // Translates a tick, counted from 1, into an index counted from 0; at() throws if the
        // record is shorter than expected.
        const auto& at = [&](int tick) -> const RunSample& { return record.samples.at(std::size_t(tick - 1)); };
        QCOMPARE(int(record.samples.size()), 2000);
        // The entry tick is the first one inside and the exit tick the first one outside again, so
        // this run spends the 192 ticks from 158 to 349 in the sphere.
        QVERIFY(!at(157).inside && at(158).inside && at(349).inside && !at(350).inside);
        // Entry: the velocity after the last tick outside, before the first kick; exit: after the exit tick.
        QCOMPARE(exact(e.relSpeedEnter), exact(at(157).relSpeed));
        // Shows that the first kick does change the relative speed; otherwise the comparison
        // before it could not tell tick 157 from tick 158.
        QVERIFY(exact(e.relSpeedEnter) != exact(at(158).relSpeed));
        QCOMPARE(exact(e.relSpeedExit), exact(at(350).relSpeed));
        // Entry is the square root of 2 and the exit differs by 0.00066, about 0.05%: the relative
        // speed is nearly, not exactly, kept.
        QCOMPARE(QByteArray::number(e.relSpeedEnter, 'f', 5), "1.41421");
        QCOMPARE(QByteArray::number(e.relSpeedExit, 'f', 5), "1.41355");
        // The gain is counted from the speed of tick 1, not from the speed at entry.
        QCOMPARE(exact(e.gain), exact(at(2000).mod_vel / at(1).mod_vel - 1.0));
    }

    // A probe inside the sphere at its first tick enters with the velocity it was armed with.
    void relativeSpeedOfAProbeStartingInside()
    {
        const RunState armed = armedRun(preset("Orbita"));
        const RunRecord record = recordRun(armed, 1);
        QVERIFY(record.samples.at(0).inside);
        const Encounter e = earlyRun(armed);
        QCOMPARE(e.enterTick, 1);
        // With entry at tick 1 there is no earlier sample to take the speed from, so the armed
        // state takes the place of the tick before.
        QCOMPARE(exact(e.relSpeedEnter), exact(relativeSpeed(armed)));
        QVERIFY(exact(e.relSpeedEnter) != exact(record.samples.at(0).relSpeed));
    }

    // Puts the limit on the edges of the start-up run, which enters at tick 158 and leaves at 350,
    // so that an error of one tick changes an outcome.
    void limitOfTicks()
    {
        const RunState armed = armedRun(preset("Zavrelo 1"));
        // Captured means no more than still inside at the last tick: the same run with 350 ticks
        // is a fly-by.
        const Encounter inside = earlyRun(armed, 200);
        QCOMPARE(outcomeName(inside.outcome), outcomeName(Outcome::Captured));
        QCOMPARE(inside.enterTick, 158);
        QCOMPARE(inside.exitTick, 0);
        // One tick before entry the run still counts as a miss.
        const Encounter before = earlyRun(armed, 157);
        QCOMPARE(outcomeName(before.outcome), outcomeName(Outcome::Miss));
        const Encounter justOut = earlyRun(armed, 350);
        QCOMPARE(outcomeName(justOut.outcome), outcomeName(Outcome::Flyby));
        QCOMPARE(justOut.exitTick, 350);
        // A limit of 0 is valid input and runs no tick at all.
        QCOMPARE(earlyRun(armed, 0).ticksRun, 0);
    }

    // Stopping early must give what all the ticks give. `stops` says whether this cell must stop
    // before its last tick, so that the comparison is not empty.
    void earlyStopEqualsFullRun_data()
    {
        QTest::addColumn<ParameterTexts>("texts");
        QTest::addColumn<bool>("stops");
        // The Orbita presets stay in play to the last tick and Crash ends by its crash, so no
        // early stop is expected of them. A new preset that behaves like these needs an exception
        // here.
        for (const Preset& p : presets())
            QTest::addRow("%s", p.title.data())
                << presetTexts(p) << (p.title.find("Orbita") == std::string_view::npos && p.title != "Crash");
        const ParameterTexts z1 = preset("Zavrelo 1");
        QTest::addRow("miss far away") << with(z1, Parameter::SondaX, "-900") << true;
        QTest::addRow("never rises") << with(z1, Parameter::SondaVelY, "0") << true;
        QTest::addRow("moves with the planet")
            << with(with(z1, Parameter::SondaVelX, "-1"), Parameter::SondaVelY, "0") << true;
        QTest::addRow("both at rest") << with(with(z1, Parameter::PlanetVel, "0"), Parameter::SondaVelY, "0") << true;
        QTest::addRow("no sphere") << with(z1, Parameter::SferaInfluenza, "0") << true;
        QTest::addRow("negative sphere") << with(z1, Parameter::SferaInfluenza, "-150") << true;
        QTest::addRow("sphere within the planet")
            << with(with(z1, Parameter::SferaInfluenza, "10"), Parameter::SondaX, "300") << false;
        QTest::addRow("repelling planet") << with(z1, Parameter::PlanetMassa, "-100") << true;
        QTest::addRow("ended") << with(with(z1, Parameter::SondaX, "1e153"), Parameter::SondaVelX, "1e153") << false;
        // The probe's x reaches 1.34e154, where its square leaves the range of doubles, only near
        // tick 2681. The row depends on the default limit being lower than that.
        QTest::addRow("would end after the last tick")
            << with(with(z1, Parameter::SondaX, "1e150"), Parameter::SondaVelX, "5e150") << false;
        // Doubles near 1e15 lie 0.125 apart, so steps of one unit are still exact and the early
        // stop can be expected.
        QTest::addRow("far from the origin")
            << with(with(z1, Parameter::PlanetX, "1e15"), Parameter::SondaX, "999999999999800") << true;
        // Doubles near 1e17 lie 16 apart, so a step of one unit is lost in rounding. Straight
        // lines no longer foretell the run, and it has to go through all its ticks.
        QTest::addRow("coarse positions")
            << with(with(z1, Parameter::PlanetX, "1e17"), Parameter::SondaX, "99999999999999800") << false;
        // 1e17 - 1 rounds back to 1e17: the planet stands still and the rising probe hits it,
        // although the straight lines of exact arithmetic pass 300 apart.
        QTest::addRow("planet too far out to move")
            << with(with(z1, Parameter::PlanetX, "1e17"), Parameter::SondaX, "1e17") << false;
        // 1e-300 squared underflows to 0, so a speed worked out from squares vanishes although the
        // velocity is not 0. Only the departing probe of the next row may stop early.
        QTest::addRow("tiny relative velocity") << with(
            with(with(z1, Parameter::PlanetVel, "0"), Parameter::SondaVelX, "1e-300"), Parameter::SondaVelY, "0")
                                                << false;
        QTest::addRow("tiny relative velocity, leaving") << with(
            with(with(z1, Parameter::PlanetVel, "0"), Parameter::SondaVelX, "-1e-300"), Parameter::SondaVelY, "0")
                                                         << true;
        QTest::addRow("touches the sphere") << with(with(with(z1, Parameter::PlanetVel, "0"), Parameter::SondaX, "750"),
            Parameter::PlanetX, "600") << true;
        QTest::addRow("vel. Y beyond single's range") << with(z1, Parameter::SondaVelY, "3.5e38") << true;
        // Finite velocities whose speed is not: the numbers are out of range at once.
        QTest::addRow("speed beyond double's range") << with(z1, Parameter::SondaVelX, "1e200") << false;
        QTest::addRow("ends inside the sphere")
            << with(with(with(z1, Parameter::PlanetMassa, "1.7976931348623157e308"), Parameter::SondaY, "300"),
                   Parameter::SondaVelX, "0")
            << false;
        QTest::addRow("no velocity") << with(with(with(z1, Parameter::PlanetVel, "0"), Parameter::SondaVelX, "0"),
            Parameter::SondaVelY, "0") << true;
        QTest::addRow("crash at the first tick") << with(with(z1, Parameter::SondaX, "600"), Parameter::SondaY, "400")
                                                 << false;
    }

    // The engine's lean tick, with and without the early stop, reports what the window's own
    // physics gives tick by tick.
    void earlyStopEqualsFullRun()
    {
        QFETCH(ParameterTexts, texts);
        QFETCH(bool, stops);
        const RunState armed = armedRun(texts);
        const Encounter early = earlyRun(armed);
        // Both of these run every tick, so all their fields can be compared.
        QCOMPARE(describeAll(fullRun(armed)), describeAll(windowRun(armed)));
        // Uses describe instead of describeAll because the early run may have fewer ticksRun and
        // still be right.
        QCOMPARE(describe(early), describe(fullRun(armed)));
        // A crash or numbers out of range also end a run before its limit, but not through the
        // early stop, so they do not count as stopping.
        QCOMPARE(early.ticksRun < defaultEncounterTicks && early.outcome != Outcome::Crash
                && early.outcome != Outcome::Ended,
            stops);
    }

    // The cells on both sides of the borders between outcomes: the probe passes the sphere or the
    // planet by a hair, where the roundings of every tick count.
    void earlyStopAtBorders_data()
    {
        QTest::addColumn<ParameterTexts>("texts");
        QTest::addColumn<Parameter>("parameter");
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<BorderOf>("of");
        const ParameterTexts z1 = preset("Zavrelo 1");
        const auto outcome = BorderOf::Outcome;
        QTest::addRow("miss / fly-by, moving planet") << z1 << Parameter::SondaX << 0.0 << 400.0 << outcome;
        QTest::addRow("fly-by / crash") << z1 << Parameter::SondaX << 400.0 << 560.0 << outcome;
        // lo and hi are only the two ends of the search, one on each side of the border; lo may be
        // the larger, as here and in the capture row.
        QTest::addRow("miss / fly-by, planet at rest")
            << with(z1, Parameter::PlanetVel, "0") << Parameter::SondaX << 800.0 << 700.0 << outcome;
        QTest::addRow("miss / crash, sphere within the planet")
            << with(z1, Parameter::SferaInfluenza, "10") << Parameter::SondaX << 0.0 << 400.0 << outcome;
        QTest::addRow("miss / fly-by along y velocity") << z1 << Parameter::SondaVelY << 0.2 << 1.0 << outcome;
        QTest::addRow("fly-by / capture, slow probe")
            << preset("Orbita") << Parameter::SondaVelX << -0.7 << -3.0 << outcome;
        // The slow probes from the left edge fly by left of the plot.
        QTest::addRow("fly-by off / on the plot")
            << with(z1, Parameter::SondaVelY, "0.298") << Parameter::SondaX << 0.0 << 300.0 << BorderOf::OnPlot;
        QTest::addRow("crash off / on the plot, planet leaving at the left")
            << with(with(z1, Parameter::PlanetX, "150"), Parameter::SondaX, "50") << Parameter::SondaVelY << 0.3
            << 3.0 << BorderOf::OnPlot;
        QTest::addRow("fly-by off the plot / crash on it")
            << with(z1, Parameter::SondaX, "100") << Parameter::SondaVelY << 0.3 << 0.5 << BorderOf::OnPlot;
    }

    void earlyStopAtBorders()
    {
        QFETCH(ParameterTexts, texts);
        QFETCH(Parameter, parameter);
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(BorderOf, of);
        const Border border = findBorder(armedRun(texts), parameter, lo, hi, of);
        // If both cells fell on the same side, the comparisons below would pass without testing a
        // border.
        QVERIFY2(borderSide(fullRun(border.lo), of) != borderSide(fullRun(border.hi), of), "no border in the range");
        for (const RunState& s : {border.lo, border.hi}) {
            // The cell's own description is added to both sides: it cannot change the result, but
            // a failure then shows which cell it was.
            QCOMPARE(describe(earlyRun(s)) + " " + describe(s), describe(fullRun(s)) + " " + describe(s));
            QCOMPARE(describeAll(fullRun(s)) + " " + describe(s), describeAll(windowRun(s)) + " " + describe(s));
        }
    }

    // Many cells around the presets, every parameter varied, with short and long runs.
    void earlyStopOnRandomCells()
    {
        const std::vector<RunState> cells = randomCells(4000, 20240610);
        int stopped = 0;
        int drifted = 0; // the closest approach lies in the ticks left out
        int outcomes[outcomeCount] = {};
        for (int i = 0; i < 4000; ++i) {
            const RunState& s = cells[std::size_t(i)];
            // Every third cell gets the short limit, so runs are also cut off before or during the
            // encounter.
            const int ticks = i % 3 == 0 ? 300 : 3000;
            const Encounter early = earlyRun(s, ticks);
            const Encounter full = fullRun(s, ticks);
            if (describe(early) != describe(full))
                QFAIL(describe(s) + ": " + describe(early) + " against " + describe(full));
            const Encounter window = windowRun(s, ticks);
            if (describeAll(full) != describeAll(window))
                QFAIL(describe(s) + ": " + describeAll(full) + " against the window's " + describeAll(window));
            // The comparison adds 1 or 0: it counts the cells where the early stop really saved
            // ticks.
            stopped += early.ticksRun < full.ticksRun;
            // Here the engine names a closest tick that it never ran, so the value was worked out
            // ahead; describe has already checked it against the full run.
            drifted += early.closestTick > early.ticksRun;
            // The reference stores every state, so only 500 of the cells go through it. As 8 and 3
            // share no factor, these include short runs (0, 24) as well as long ones (8, 16).
            if (i % 8 == 0)
                compareWithReference(s, ticks, full);
            ++outcomes[int(full.outcome)];
        }
        // These minimums keep the test from passing on cells that never stop early or all end
        // alike. If randomCells changes, they may need a new look.
        QVERIFY(stopped > 1000);
        QVERIFY(drifted > 200);
        for (Outcome o : {Outcome::Crash, Outcome::Miss, Outcome::Captured, Outcome::Flyby})
            QVERIFY2(outcomes[int(o)] > 50, outcomeName(o).data());
    }

    // The plot, the closest approach and the turn as every state of the run shows them.
    void valuesOfTheApproach_data()
    {
        QTest::addColumn<ParameterTexts>("texts");
        for (const Preset& p : presets())
            QTest::addRow("%s", p.title.data()) << presetTexts(p);
        const ParameterTexts z1 = preset("Zavrelo 1");
        QTest::addRow("slow probe off the plot, the best gain of the start-up map")
            << with(with(z1, Parameter::SondaX, "0"), Parameter::SondaVelY, "0.298");
        QTest::addRow("miss approaching after the stop") << with(z1, Parameter::SondaX, "-900");
        QTest::addRow("miss through the planet's path") << with(z1, Parameter::SondaVelY, "0.3");
        QTest::addRow("crash from outside")
            << with(with(z1, Parameter::SferaInfluenza, "10"), Parameter::SondaX, "300");
        QTest::addRow("leaves and comes back")
            << with(with(preset("Orbita"), Parameter::SondaVelX, "-1.2"), Parameter::SondaVelY, "1.3");
    }

    void valuesOfTheApproach()
    {
        QFETCH(ParameterTexts, texts);
        const RunState armed = armedRun(texts);
        const Encounter full = fullRun(armed);
        // The limit given here has to be the one fullRun used, its default, or the two would
        // describe different runs.
        compareWithReference(armed, defaultEncounterTicks, full);
        QCOMPARE(describe(earlyRun(armed)), describe(full));
    }

    void knownApproaches()
    {
        const Encounter startUp = earlyRun(armedRun(preset("Zavrelo 1")));
        QCOMPARE(startUp.onPlot, std::optional<bool>(true));
        // In a fly-by the nearest point lies strictly between entry and exit.
        QVERIFY(startUp.closestTick > startUp.enterTick && startUp.closestTick < startUp.exitTick);
        QVERIFY(startUp.turn > 0.0 && startUp.turn < 180.0);
        const Encounter crash = earlyRun(armedRun(preset("Crash")));
        // The run ends with the crash, and that last tick is also the nearest one.
        QCOMPARE(crash.closestTick, crash.crashTick);
        QVERIFY(crash.closest < armedRun(preset("Crash")).raggio_planet);
        QVERIFY(!hasValue(crash.turn));
        const Encounter offPlot
            = earlyRun(armedRun(with(with(preset("Zavrelo 1"), Parameter::SondaX, "0"), Parameter::SondaVelY, "0.298")));
        QCOMPARE(outcomeName(offPlot.outcome), outcomeName(Outcome::Flyby));
        QCOMPARE(offPlot.onPlot, std::optional<bool>(false));
        // Without gravity the probe crosses the sphere unturned.
        const Encounter massless = earlyRun(armedRun(with(preset("Zavrelo 1"), Parameter::PlanetMassa, "0")));
        QCOMPARE(outcomeName(massless.outcome), outcomeName(Outcome::Flyby));
        // Without a kick the velocity keeps its bits, so the turn has to be exactly 0, with no
        // tolerance.
        QCOMPARE(exact(massless.turn), exact(0.0));
        const Encounter miss = earlyRun(armedRun(with(preset("Zavrelo 1"), Parameter::SondaVelY, "0")));
        // The negation asks whether the optional is empty, not whether it holds false. A miss has
        // no plot value and no turn, but it does have a closest approach.
        QVERIFY(!miss.onPlot && !hasValue(miss.turn) && miss.closestTick > 0);
    }

    void cancelFlag()
    {
        const CancelFlag cancel{true};
        // The flag is set before the run starts. Orbita stays captured, so neither an exit nor the
        // early stop would end these million ticks soon.
        const Encounter stopped = runEncounter(armedRun(preset("Orbita")), {1'000'000, true, &cancel});
        // The bound is well above 0, which leaves the engine free to look at the flag only now and
        // then.
        QVERIFY(stopped.ticksRun < 5000);
    }

    void recordEndsWithTheRun()
    {
        const RunRecord crash = recordRun(armedRun(preset("Crash")), 2000);
        // The crash tick is the last sample, so the record is shorter than the 2000 ticks asked
        // for.
        QCOMPARE(int(crash.samples.size()), 221);
        QVERIFY(crash.samples.back().crash);
        // The monitor keeps the speed of tick 220 at the crash.
        QCOMPARE(exact(crash.samples.back().mod_vel), exact(crash.samples[219].mod_vel));
        // The distance is known to two decimals, so half of the last one is allowed.
        QVERIFY(std::fabs(crash.samples.back().d - 22.29) < 0.005);
        // The planet's radius is widened to double before the comparison, so that both sides have
        // the same type.
        QCOMPARE(exact(crash.raggio_planet), exact(double(armedRun(preset("Crash")).raggio_planet)));
        QCOMPARE(exact(crash.sfera_influenza), exact(200.0));
        // Without a crash there is one sample for each tick asked for.
        QCOMPARE(int(recordRun(armedRun(preset("Zavrelo 1")), 10).samples.size()), 10);
    }
};

// Supplies a main that runs the private slots without creating an application object, so no test
// here may count on an event loop. The moc file included after it is needed because the Q_OBJECT
// class is defined in a source file.
QTEST_APPLESS_MAIN(EncounterTest)
#include "test_encounter.moc"
