// SPDX-License-Identifier: GPL-3.0-or-later

#include "encounter.h"
#include "encounter_cells.h"
#include "exact.h"
#include "number_text.h"
#include "presets.h"
#include "run_record.h"

#include <QTest>

#include <cmath>
#include <random>

using namespace zavrelo;
using zavrelo::test::Border;
using zavrelo::test::describe;
using zavrelo::test::exact;
using zavrelo::test::findBorder;

Q_DECLARE_METATYPE(zavrelo::ParameterTexts)
Q_DECLARE_METATYPE(zavrelo::Outcome)

namespace {

ParameterTexts preset(const char* title) { return presetTexts(presetFor(title)); }

ParameterTexts with(ParameterTexts texts, Parameter p, const char* text)
{
    texts[std::size_t(p)] = text;
    return texts;
}

Encounter fullRun(const RunState& armed, int ticks = defaultEncounterTicks)
{
    return runEncounter(armed, {ticks, false, {}});
}

Encounter earlyRun(const RunState& armed, int ticks = defaultEncounterTicks)
{
    return runEncounter(armed, {ticks, true, {}});
}

QByteArray percent(double gain) { return QByteArray::fromStdString(formatReadout(gain, ReadoutPattern::Percent, ".")); }

} // namespace

class EncounterTest : public QObject {
    Q_OBJECT

private slots:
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
        QTest::addRow("numbers out of range end the run")
            << with(with(preset("Zavrelo 1"), Parameter::SondaX, "1e153"), Parameter::SondaVelX, "1e153")
            << Outcome::Ended << 0 << 0 << 0 << QByteArray("0%");
        // The first kick leaves the range of doubles inside the sphere: the run ends there, not captured.
        QTest::addRow("numbers out of range inside the sphere end the run")
            << with(with(with(with(preset("Zavrelo 1"), Parameter::PlanetMassa, "1.7976931348623157e308"),
                                   Parameter::SondaX, "400"), Parameter::SondaY, "300"), Parameter::SferaInfluenza, "300")
            << Outcome::Ended << 1 << 0 << 0 << QByteArray();
        QTest::addRow("probe at the planet's centre crashes at once")
            << with(with(preset("Zavrelo 1"), Parameter::SondaX, "599"), Parameter::SondaY, "400") << Outcome::Crash
            << 1 << 0 << 1 << QByteArray();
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
        for (bool stopEarly : {false, true}) {
            const Encounter e = runEncounter(armedRun(texts), {defaultEncounterTicks, stopEarly, {}});
            QCOMPARE(outcomeName(e.outcome), outcomeName(outcome));
            QCOMPARE(e.enterTick, enter);
            QCOMPARE(e.exitTick, exit);
            QCOMPARE(e.crashTick, crash);
            QCOMPARE(hasValue(e.gain) ? percent(e.gain) : QByteArray(), gain);
            // Numbers out of range at the entry leave no speed to report.
            QCOMPARE(hasValue(e.relSpeedEnter), enter != 0 && outcome != Outcome::Ended);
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
        const auto& at = [&](int tick) -> const RunSample& { return record.samples.at(std::size_t(tick - 1)); };
        QCOMPARE(int(record.samples.size()), 2000);
        QVERIFY(!at(157).inside && at(158).inside && at(349).inside && !at(350).inside);
        QCOMPARE(exact(e.relSpeedEnter), exact(at(158).relSpeed));
        QCOMPARE(exact(e.relSpeedExit), exact(at(350).relSpeed));
        QVERIFY(std::fabs(e.relSpeedEnter - e.relSpeedExit) < 0.01);
        QCOMPARE(exact(e.gain), exact(at(2000).mod_vel / at(1).mod_vel - 1.0));
    }

    void limitOfTicks()
    {
        const RunState armed = armedRun(preset("Zavrelo 1"));
        const Encounter inside = earlyRun(armed, 200);
        QCOMPARE(outcomeName(inside.outcome), outcomeName(Outcome::Captured));
        QCOMPARE(inside.enterTick, 158);
        QCOMPARE(inside.exitTick, 0);
        const Encounter before = earlyRun(armed, 157);
        QCOMPARE(outcomeName(before.outcome), outcomeName(Outcome::Miss));
        const Encounter justOut = earlyRun(armed, 350);
        QCOMPARE(outcomeName(justOut.outcome), outcomeName(Outcome::Flyby));
        QCOMPARE(justOut.exitTick, 350);
        QCOMPARE(earlyRun(armed, 0).ticksRun, 0);
    }

    // Stopping early must give what all the ticks give. `stops` says whether this cell must stop
    // before its last tick, so that the comparison is not empty.
    void earlyStopEqualsFullRun_data()
    {
        QTest::addColumn<ParameterTexts>("texts");
        QTest::addColumn<bool>("stops");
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
        QTest::addRow("would end after the last tick")
            << with(with(z1, Parameter::SondaX, "1e150"), Parameter::SondaVelX, "5e150") << false;
        QTest::addRow("far from the origin")
            << with(with(z1, Parameter::PlanetX, "1e15"), Parameter::SondaX, "999999999999800") << true;
        QTest::addRow("coarse positions")
            << with(with(z1, Parameter::PlanetX, "1e17"), Parameter::SondaX, "99999999999999800") << false;
        // 1e17 - 1 rounds back to 1e17: the planet stands still and the rising probe hits it,
        // although the straight lines of exact arithmetic pass 300 apart.
        QTest::addRow("planet too far out to move")
            << with(with(z1, Parameter::PlanetX, "1e17"), Parameter::SondaX, "1e17") << false;
        QTest::addRow("tiny relative velocity") << with(
            with(with(z1, Parameter::PlanetVel, "0"), Parameter::SondaVelX, "1e-300"), Parameter::SondaVelY, "0")
                                                << false;
        QTest::addRow("tiny relative velocity, leaving") << with(
            with(with(z1, Parameter::PlanetVel, "0"), Parameter::SondaVelX, "-1e-300"), Parameter::SondaVelY, "0")
                                                         << true;
        QTest::addRow("touches the sphere") << with(with(with(z1, Parameter::PlanetVel, "0"), Parameter::SondaX, "750"),
            Parameter::PlanetX, "600") << true;
    }

    void earlyStopEqualsFullRun()
    {
        QFETCH(ParameterTexts, texts);
        QFETCH(bool, stops);
        const RunState armed = armedRun(texts);
        const Encounter early = earlyRun(armed);
        QCOMPARE(describe(early), describe(fullRun(armed)));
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
        const ParameterTexts z1 = preset("Zavrelo 1");
        QTest::addRow("miss / fly-by, moving planet") << z1 << Parameter::SondaX << 0.0 << 400.0;
        QTest::addRow("fly-by / crash") << z1 << Parameter::SondaX << 400.0 << 560.0;
        QTest::addRow("miss / fly-by, planet at rest")
            << with(z1, Parameter::PlanetVel, "0") << Parameter::SondaX << 800.0 << 700.0;
        QTest::addRow("miss / crash, sphere within the planet")
            << with(z1, Parameter::SferaInfluenza, "10") << Parameter::SondaX << 0.0 << 400.0;
        QTest::addRow("miss / fly-by along y velocity") << z1 << Parameter::SondaVelY << 0.2 << 1.0;
        QTest::addRow("fly-by / capture, slow probe") << preset("Orbita") << Parameter::SondaVelX << -0.7 << -3.0;
    }

    void earlyStopAtBorders()
    {
        QFETCH(ParameterTexts, texts);
        QFETCH(Parameter, parameter);
        QFETCH(double, lo);
        QFETCH(double, hi);
        const Border border = findBorder(armedRun(texts), parameter, lo, hi);
        QVERIFY2(fullRun(border.lo).outcome != fullRun(border.hi).outcome, "no border in the range");
        for (const RunState& s : {border.lo, border.hi})
            QCOMPARE(describe(earlyRun(s)) + " " + describe(s), describe(fullRun(s)) + " " + describe(s));
    }

    // Many cells around the presets, every parameter varied, with short and long runs.
    void earlyStopOnRandomCells()
    {
        std::mt19937_64 random(20240610);
        std::uniform_real_distribution<double> unit(-1.0, 1.0);
        int stopped = 0;
        int outcomes[outcomeCount] = {};
        for (int i = 0; i < 4000; ++i) {
            RunState s = armedRun(presetTexts(presets()[std::size_t(i) % presets().size()]));
            s.planet_massa += 300 * unit(random);
            s.planet_x += 300 * unit(random);
            s.planet_vel = float(s.planet_vel + 1.5 * unit(random));
            s.sfera_influenza = float(s.sfera_influenza * (1 + 0.5 * unit(random)));
            s.sonda_x += 400 * unit(random);
            s.sonda_y += 300 * unit(random);
            s.sonda_vel_x += 1.5 * unit(random);
            s.sonda_vel_y = float(s.sonda_vel_y + 1.5 * unit(random));
            const int ticks = i % 3 == 0 ? 300 : 3000;
            const Encounter early = earlyRun(s, ticks);
            const Encounter full = fullRun(s, ticks);
            if (describe(early) != describe(full))
                QFAIL(describe(s) + ": " + describe(early) + " against " + describe(full));
            // The engine's own tick against the window's physics, tick by tick.
            const Encounter recorded = recordRun(s, ticks).encounter;
            if (describe(full) != describe(recorded) || full.ticksRun != recorded.ticksRun)
                QFAIL(describe(s) + ": " + describe(full) + " against the window's " + describe(recorded));
            stopped += early.ticksRun < full.ticksRun;
            ++outcomes[int(full.outcome)];
        }
        QVERIFY(stopped > 1000);
        for (Outcome o : {Outcome::Crash, Outcome::Miss, Outcome::Captured, Outcome::Flyby})
            QVERIFY2(outcomes[int(o)] > 50, outcomeName(o).data());
    }

    void stopToken()
    {
        std::stop_source source;
        source.request_stop();
        const Encounter stopped = runEncounter(armedRun(preset("Orbita")), {1'000'000, true, source.get_token()});
        QVERIFY(stopped.ticksRun < 5000);
    }

    void recordEndsWithTheRun()
    {
        const RunRecord crash = recordRun(armedRun(preset("Crash")), 2000);
        QCOMPARE(int(crash.samples.size()), 221);
        QVERIFY(crash.samples.back().crash);
        // The monitor keeps the speed of tick 220 at the crash.
        QCOMPARE(exact(crash.samples.back().mod_vel), exact(crash.samples[219].mod_vel));
        QVERIFY(std::fabs(crash.samples.back().d - 22.29) < 0.005);
        QCOMPARE(exact(crash.raggio_planet), exact(double(armedRun(preset("Crash")).raggio_planet)));
        QCOMPARE(exact(crash.sfera_influenza), exact(200.0));
        QCOMPARE(int(recordRun(armedRun(preset("Zavrelo 1")), 10).samples.size()), 10);
    }
};

QTEST_APPLESS_MAIN(EncounterTest)
#include "test_encounter.moc"
