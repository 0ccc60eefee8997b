// SPDX-License-Identifier: GPL-3.0-or-later

#include "design_size.h"
#include "exact.h"
#include "italian_c_locale.h"
#include "presets.h"
#include "step.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using namespace zavrelo;
using zavrelo::test::exact;

// Drives stepAnimation tick by tick and checks both what it returns and what it leaves in the
// RunState. Together the tests fix the order within a tick: the marker place is taken, the planet
// moves, the distance is measured, gravity acts inside the sphere, a crash ends the tick early,
// and otherwise the probe moves and the readouts are made. States come either from box texts
// through armed or by hand through tinyWorld, and run collects the outcomes of many ticks.
// Boundaries are tested with the neighbouring representable number, so a changed comparison or an
// extra rounding shows.
Q_DECLARE_METATYPE(zavrelo::PaletteColour)
Q_DECLARE_METATYPE(zavrelo::ParameterTexts)

namespace {


RunState armed(const ParameterTexts& texts) { return designedArmedRun(texts); }

// Takes the texts by value, so the caller's set stays unchanged and only the returned copy has the
// replacement.
ParameterTexts withText(ParameterTexts texts, Parameter p, const char* text)
{
    texts[std::size_t(p)] = text;
    return texts;
}

// Outcomes of ticks 1..ticks (index 0 is tick 1), ending early at a crash.
std::vector<TickOutcome> run(RunState& s, int ticks, std::string_view separator = ".")
{
    std::vector<TickOutcome> outcomes;
    // The result can be shorter than asked for, so callers that need every tick check its size.
    // Numbers that stop being finite do not end the loop; only a crash does.
    while (int(outcomes.size()) < ticks) {
        // Stored before the crash test, so the crashing tick is the last element.
        outcomes.push_back(stepAnimation(s, separator));
        if (outcomes.back().crashed)
            break;
    }
    return outcomes;
}

// The planet at rest at (100, y0 400) and a probe placed by hand, first tick still to come.
RunState tinyWorld(double sondaX, double sondaY, float sphere, float radius)
{
    // planet_vel is not set here and keeps its initial 0, which holds the planet at x 100 during a
    // step.
    RunState s;
    setFrame(s, radius);
    s.planet_massa = 100.0;
    s.planet_x = 100.0;
    s.sfera_influenza = sphere;
    s.sonda_x = sondaX;
    s.sonda_y = sondaY;
    // 0.5 and 0.25 are exact in both precisions, so any change to them comes from a kick and not
    // from rounding.
    s.sonda_vel_x = 0.5;
    s.sonda_vel_y = 0.25f;
    s.flagPrimoStep = true;
    return s;
}

// Readouts as byte arrays, so that a failed comparison prints them.
QByteArray text(const std::string& readout) { return QByteArray::fromStdString(readout); }

const char* colourName(PaletteColour c)
{
    switch (c) {
    case PaletteColour::LightRed:
        return "red";
    case PaletteColour::Yellow:
        return "yellow";
    case PaletteColour::BrightWhite:
        return "white";
    default:
        return "other";
    }
}

} // namespace

// Every slot starts from a state of its own, so none depends on what another left behind.
class StepTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ItalianCLocale> m_locale;

private slots:
    // Exists during all slots; the speed readout must still follow the separator argument, not the
    // locale.
    void initTestCase() { m_locale = std::make_unique<test::ItalianCLocale>(); }
    void cleanupTestCase() { m_locale.reset(); }

    void firstTickFromStartUpTexts()
    {
        RunState s = armed(startUpTexts());
        // Taken before stepping, because the step moves the planet while its outcome still reports
        // the earlier place.
        const MarkerPlace armedPlace = planetMarkerPlace(s);
        const TickOutcome o = stepAnimation(s, ".");

        QCOMPARE(exact(o.planet.left), exact(armedPlace.left));
        QCOMPARE(exact(o.planet.left), exact(576.19049072265625f));
        QCOMPARE(exact(s.planet_x), exact(599.0));
        // The planet has already moved from 600 to 599 but the probe is still at (400, 100),
        // giving differences of 199 and 300. With the probe moved first the second would be 299.
        QCOMPARE(exact(o.d), exact(std::sqrt(199.0 * 199.0 + 300.0 * 300.0)));
        QVERIFY(std::fabs(o.d - 360.0014) < 5e-5);
        QCOMPARE(text(o.dist), QByteArray("360"));
        QCOMPARE(text(o.speed), QByteArray("1.00"));
        QCOMPARE(text(o.gain), QByteArray("0%"));
        QVERIFY(!o.inSphere);
        QVERIFY(!o.crashed);
        QVERIFY(o.stateFinite);
        QCOMPARE(o.dotColour, PaletteColour::BrightWhite);
        QCOMPARE(exact(o.dotX), exact(400.0f));
        // Here the probe has moved: the dot is drawn at its new position, 100 + 1.
        QCOMPARE(exact(o.dotY), exact(101.0f));
        // The first completed tick records the speed that later gains are measured against, and
        // clears the flag.
        QCOMPARE(exact(s.mod_vel_iniz), exact(1.0));
        QVERIFY(!s.flagPrimoStep);
    }

    void startUpRun()
    {
        RunState s = armed(startUpTexts());
        const std::vector<TickOutcome> ticks = run(s, 2000);
        QCOMPARE(int(ticks.size()), 2000);

        for (int tick = 1; tick <= 2000; ++tick) {
            const TickOutcome& o = ticks[tick - 1];
            // White before the sphere, red during ticks 158 to 349 inside it, yellow afterwards
            // because the probe left faster than it came.
            const PaletteColour expected = tick < 158 ? PaletteColour::BrightWhite
                : tick < 350                          ? PaletteColour::LightRed
                                                      : PaletteColour::Yellow;
            if (o.dotColour != expected || o.inSphere != (expected == PaletteColour::LightRed))
                QFAIL(qPrintable(QString("tick %1: %2 dot, notice %3").arg(tick).arg(colourName(o.dotColour)).arg(o.inSphere)));
            QVERIFY(o.stateFinite);
            // The marker shows the planet before this tick's motion.
            RunState before;
            before.raggio_planet = s.raggio_planet;
            before.y0 = s.y0;
            // The planet starts at 600 and moves by -1 each tick, so before tick 1 it is at 600
            // and before tick 158 at 443.
            before.planet_x = 601 - tick;
            QCOMPARE(exact(o.planet.left), exact(planetMarkerPlace(before).left));
        }

        // At tick 158 the planet is at 442 and the probe at y 257, so d is the root of 42² + 143²,
        // about 149.04.
        const TickOutcome& entering = ticks[158 - 1];
        QVERIFY2(std::fabs(entering.d - 149.04) < 0.005, qPrintable(exact(entering.d)));
        // One tick earlier the differences are 43 and 144, about 150.28, still outside; 158 is
        // therefore the first tick within.
        QVERIFY(ticks[157 - 1].d >= 150.0);

        const TickOutcome& leaving = ticks[350 - 1];
        QVERIFY2(std::fabs(leaving.d - 150.49) < 0.005, qPrintable(exact(leaving.d)));
        // From 1.00 to 2.20 is a gain of 120%.
        QCOMPARE(text(leaving.speed), QByteArray("2.20"));
        QCOMPARE(text(leaving.gain), QByteArray("120%"));
        QCOMPARE(exact(s.mod_vel_iniz), exact(1.0));
    }

    // Positions stay double; only the dot is handed over in single.
    void motionIsInDouble()
    {
        // A sphere of 0 keeps gravity out, so the positions change by the plain velocities alone.
        // The values ending in .1 would differ if a sum were taken in single.
        RunState s = tinyWorld(300.1, 700.1, 0.0f, 10.0f);
        s.planet_x = 600.1;
        s.planet_vel = 0.3f;
        s.sonda_vel_x = 0.1;
        s.sonda_vel_y = 0.1f;
        const TickOutcome o = stepAnimation(s, ".");
        // The velocity is a single, so the expected sum widens 0.3f and does not use 0.3.
        QCOMPARE(exact(s.planet_x), exact(600.1 + double(0.3f)));
        QCOMPARE(exact(s.sonda_x), exact(300.1 + 0.1));
        QCOMPARE(exact(s.sonda_y), exact(700.1 + double(0.1f)));
        QCOMPARE(exact(o.dotX), exact(float(300.1 + 0.1)));
        QCOMPARE(exact(o.dotY), exact(float(700.1 + double(0.1f))));
    }

    void decimalSeparatorReachesSpeed()
    {
        RunState s = armed(startUpTexts());
        const std::vector<TickOutcome> ticks = run(s, 350, ",");
        // The separator appears in the speed; distance and gain are whole numbers and have none.
        QCOMPARE(text(ticks[0].speed), QByteArray("1,00"));
        QCOMPARE(text(ticks[0].dist), QByteArray("360"));
        QCOMPARE(text(ticks[349].speed), QByteArray("2,20"));
        QCOMPARE(text(ticks[349].gain), QByteArray("120%"));
    }

    void crashPreset()
    {
        RunState s = armed(presetTexts(presetFor("Crash")));
        const std::vector<TickOutcome> before = run(s, 220);
        // All 220 ticks were delivered, so the crash comes no earlier than the next one.
        QCOMPARE(int(before.size()), 220);
        for (int tick = 1; tick <= 220; ++tick)
            QCOMPARE(before[tick - 1].inSphere, tick >= 141);

        // A copy from just before the crashing tick, needed to tell which members that tick
        // changes.
        const RunState at220 = s;
        const TickOutcome o = stepAnimation(s, ".");
        QVERIFY(o.crashed);
        QVERIFY(o.inSphere);
        QVERIFY2(std::fabs(o.d - 22.29) < 0.005, qPrintable(exact(o.d)));
        QVERIFY(o.d < s.raggio_planet);
        QVERIFY(o.dist.empty() && o.speed.empty() && o.gain.empty());
        QCOMPARE(exact(o.planet.left), exact(planetMarkerPlace(at220).left));
        // The planet still moves in the crashing tick: 700 - 221 = 479.
        QCOMPARE(exact(s.planet_x), exact(479.0));
        // The tick's gravity has acted, but the probe has not moved and the speed is not recomputed.
        QVERIFY(s.sonda_vel_x != at220.sonda_vel_x);
        QCOMPARE(exact(s.sonda_x), exact(at220.sonda_x));
        QCOMPARE(exact(s.sonda_y), exact(at220.sonda_y));
        QCOMPARE(exact(s.mod_vel), exact(at220.mod_vel));
        // The crashing tick has empty readouts, so the last speed on show is the one from tick
        // 220.
        QCOMPARE(text(before.back().speed), QByteArray("4.74"));
    }

    void firstTickCrash_data()
    {
        QTest::addColumn<QByteArray>("sphere");
        QTest::addColumn<bool>("inSphere");
        QTest::addRow("inside the sphere") << QByteArray("150") << true;
        // The sphere of 5 is smaller than d = 10, while the radius of 23.8 is larger: a crash
        // without any gravity.
        QTest::addRow("sphere smaller than the planet") << QByteArray("5") << false;
    }

    void firstTickCrash()
    {
        QFETCH(QByteArray, sphere);
        QFETCH(bool, inSphere);
        ParameterTexts texts = withText(startUpTexts(), Parameter::SferaInfluenza, sphere.constData());
        // The planet moves from 600 to 599 and comes to lie directly below the probe, at a
        // distance of 410 - 400 = 10.
        texts[std::size_t(Parameter::SondaX)] = "599";
        texts[std::size_t(Parameter::SondaY)] = "410";
        RunState s = armed(texts);
        const TickOutcome o = stepAnimation(s, ".");
        QVERIFY(o.crashed);
        QCOMPARE(o.inSphere, inSphere);
        QCOMPARE(exact(o.d), exact(10.0));
        QVERIFY(o.dist.empty() && o.speed.empty() && o.gain.empty());
        // A crash ends the tick before the first-step work, so the flag stays set and no initial
        // speed is recorded.
        QVERIFY(s.flagPrimoStep);
        QCOMPARE(exact(s.mod_vel_iniz), exact(0.0));
        // The vertical speed changes exactly when the probe is in the sphere, which shows that the
        // kick precedes the crash check.
        QCOMPARE(s.sonda_vel_y != 1.0f, inSphere);
    }

    void probeTypedInsideSphere()
    {
        // The planet rests at (750, 400) and the probe starts at (700, 250), about 158 away and
        // well inside the sphere of 250.
        RunState s = armed(presetTexts(presetFor("Orbita")));
        const TickOutcome o = stepAnimation(s, ".");
        QVERIFY(o.inSphere);
        QCOMPARE(text(o.gain), QByteArray("0%"));
        QCOMPARE(exact(s.mod_vel_iniz), exact(s.mod_vel));
        // The reference speed is taken after the first kick, so it differs from the typed speed,
        // the root of 0.7² + 1.
        QVERIFY(s.mod_vel_iniz != std::sqrt(0.7 * 0.7 + 1.0));
    }

    void sphereBoundary_data()
    {
        QTest::addColumn<float>("sphere");
        QTest::addColumn<bool>("inside");
        // Differences of 30 and 40 give a distance of exactly 50; being equal to the sphere counts
        // as outside.
        QTest::addRow("d equal to the sphere") << 50.0f << false;
        // The next float above 50 is enough to be inside, so the distance must not be rounded or
        // given a tolerance.
        QTest::addRow("sphere one step larger") << std::nextafter(50.0f, 100.0f) << true;
    }

    void sphereBoundary()
    {
        QFETCH(float, sphere);
        QFETCH(bool, inside);
        RunState s = tinyWorld(130.0, 440.0, sphere, 10.0f);
        const TickOutcome o = stepAnimation(s, ".");
        QCOMPARE(exact(o.d), exact(50.0));
        QCOMPARE(o.inSphere, inside);
        QCOMPARE(s.sonda_vel_x != 0.5, inside);
        QCOMPARE(o.dotColour, inside ? PaletteColour::LightRed : PaletteColour::BrightWhite);
    }

    void crashBoundary_data()
    {
        QTest::addColumn<float>("radius");
        QTest::addColumn<bool>("crash");
        // The crash test is strict as well: touching at exactly the radius is not a crash.
        QTest::addRow("d equal to the radius") << 50.0f << false;
        QTest::addRow("radius one step larger") << std::nextafter(50.0f, 100.0f) << true;
    }

    void crashBoundary()
    {
        QFETCH(float, radius);
        QFETCH(bool, crash);
        // With a sphere of 0 a crash can come from the radius alone.
        RunState s = tinyWorld(130.0, 440.0, 0.0f, radius);
        const TickOutcome o = stepAnimation(s, ".");
        QCOMPARE(exact(o.d), exact(50.0));
        QCOMPARE(o.crashed, crash);
        QCOMPARE(o.dist.empty(), crash);
    }

    // A probe typed at speed 3 whose speed is then set to 3 × 1.009, as computed in double.
    void yellowThreshold_data()
    {
        QTest::addColumn<int>("stepsAbove");
        QTest::addColumn<PaletteColour>("colour");
        QTest::addRow("exactly 1.009 times") << 0 << PaletteColour::BrightWhite;
        QTest::addRow("one step above") << 1 << PaletteColour::Yellow;
        QTest::addRow("one step below") << -1 << PaletteColour::BrightWhite;
    }

    void yellowThreshold()
    {
        QFETCH(int, stepsAbove);
        QFETCH(PaletteColour, colour);
        RunState s = tinyWorld(500.0, 700.0, 0.0f, 10.0f);
        // With all the speed in x, the speed comes out as exactly 3 and the threshold can be hit
        // to the last bit.
        s.sonda_vel_x = 3.0;
        s.sonda_vel_y = 0.0f;
        // This tick is needed first: it records 3 as the initial speed the threshold refers to.
        QCOMPARE(stepAnimation(s, ".").dotColour, PaletteColour::BrightWhite);
        QCOMPARE(exact(s.mod_vel_iniz), exact(3.0));

        const double threshold = 3.0 * 1.009;
        // The second argument gives only the direction: 10 steps upward from about 3.027 and -10
        // steps downward.
        s.sonda_vel_x = stepsAbove == 0 ? threshold : std::nextafter(threshold, stepsAbove * 10.0);
        const TickOutcome o = stepAnimation(s, ".");
        // Confirms that the computed speed lands on the threshold itself; otherwise the equality
        // row would test a neighbour.
        if (stepsAbove == 0)
            QCOMPARE(exact(s.mod_vel), exact(s.mod_vel_iniz * 1.009));
        QCOMPARE(o.dotColour, colour);
    }

    void probeAtPlanetCentre()
    {
        RunState s = tinyWorld(100.0, 400.0, 50.0f, 10.0f);
        // The planet moves before the distance is taken, from 99 onto the probe at 100, so d is
        // exactly 0.
        s.planet_x = 99.0;
        s.planet_vel = 1.0f;
        const TickOutcome o = stepAnimation(s, ".");
        QCOMPARE(exact(o.d), exact(0.0));
        QVERIFY(o.inSphere);
        QVERIFY(o.crashed);
        // With no distance there is no direction to kick in; the velocity must stay as it was
        // instead of becoming NaN.
        QCOMPARE(exact(s.sonda_vel_x), exact(0.5));
        QCOMPARE(exact(s.sonda_vel_y), exact(0.25f));
    }

    // The first tick inside the sphere kicks by planet_massa / d² along the line to the planet.
    void kickTowardPlanet_data()
    {
        QTest::addColumn<QByteArray>("mass");
        QTest::addColumn<double>("direction");
        QTest::addRow("attracts") << QByteArray("100") << 1.0;
        QTest::addRow("negative mass repels") << QByteArray("-100") << -1.0;
        QTest::addRow("no mass, no kick") << QByteArray("0") << 0.0;
    }

    void kickTowardPlanet()
    {
        QFETCH(QByteArray, mass);
        QFETCH(double, direction);
        RunState s = armed(withText(startUpTexts(), Parameter::PlanetMassa, mass.constData()));
        // Mass has no effect outside the sphere, so every row reaches tick 158, the first one
        // inside, in the same way.
        run(s, 157);
        const double vx = s.sonda_vel_x;
        const double vy = s.sonda_vel_y;
        // The planet's coming move is added because gravity uses its position after that move.
        const double dx = s.planet_x + s.planet_vel - s.sonda_x;
        const double dy = s.y0 - s.sonda_y;
        const TickOutcome o = stepAnimation(s, ".");
        QVERIFY(o.inSphere);
        QCOMPARE(o.dotColour, PaletteColour::LightRed);

        // Both non-zero rows have a mass of size 100; the direction column carries the sign, or 0
        // for no mass.
        const double size = 100.0 / (o.d * o.d);
        const double expectedX = vx + direction * size * dx / o.d;
        const double expectedY = vy + direction * size * dy / o.d;
        QVERIFY2(std::fabs(s.sonda_vel_x - expectedX) < 1e-12, qPrintable(exact(s.sonda_vel_x)));
        // A wider tolerance than for x, because sonda_vel_y is stored in single.
        QVERIFY2(std::fabs(s.sonda_vel_y - expectedY) < 1e-7, qPrintable(exact(s.sonda_vel_y)));
    }

    // The y kick is summed in double and rounded to single once; a quotient taken in single
    // would give 0.045479923 here instead of 0.04547992.
    void kickRoundedOnceToSingle()
    {
        RunState s = tinyWorld(80.9, 359.7, 100.0f, 10.0f);
        s.planet_massa = 100.1;
        // Starting from zero, the stored y speed is the rounded kick itself.
        s.sonda_vel_y = 0.0f;
        const double dx = 100.0 - 80.9;
        const double dy = 400.0 - 359.7;
        const TickOutcome o = stepAnimation(s, ".");
        QVERIFY(o.inSphere);
        const double d3 = o.d * o.d * o.d;
        // Mass times difference over d cubed equals mass over d squared times the unit direction:
        // 100.1 × 40.3 / d³, with d about 44.6.
        QCOMPARE(exact(s.sonda_vel_y), exact(toSingle((100.1 * dy) / d3)));
        QCOMPARE(exact(s.sonda_vel_y), exact(0.04547992f));
        QVERIFY2(std::fabs(s.sonda_vel_x - (0.5 + (100.1 * dx) / d3)) < 1e-15, qPrintable(exact(s.sonda_vel_x)));
    }

    void noMassStillRed()
    {
        RunState s = armed(withText(startUpTexts(), Parameter::PlanetMassa, "0"));
        int red = 0;
        for (const TickOutcome& o : run(s, 1000)) {
            QVERIFY(!o.crashed);
            // Red follows from being in the sphere, not from a change in speed.
            QCOMPARE(o.dotColour == PaletteColour::LightRed, o.inSphere);
            QVERIFY(o.dotColour != PaletteColour::Yellow);
            QCOMPARE(text(o.gain), QByteArray("0%"));
            red += o.inSphere;
        }
        // Guards against a run that never enters the sphere and would pass the checks above
        // without testing them.
        QVERIFY(red > 100);
        QCOMPARE(exact(s.sonda_vel_x), exact(0.0));
        QCOMPARE(exact(s.sonda_vel_y), exact(1.0f));
    }

    void sphereNeverReached_data()
    {
        QTest::addColumn<QByteArray>("sphere");
        // A distance is never below 0, so neither 0 nor a negative sphere can contain the probe.
        QTest::addRow("zero") << QByteArray("0");
        QTest::addRow("negative") << QByteArray("-5");
    }

    void sphereNeverReached()
    {
        QFETCH(QByteArray, sphere);
        RunState s = armed(withText(startUpTexts(), Parameter::SferaInfluenza, sphere.constData()));
        for (const TickOutcome& o : run(s, 1000)) {
            QVERIFY(!o.crashed);
            QVERIFY(!o.inSphere);
            QCOMPARE(o.dotColour, PaletteColour::BrightWhite);
            QCOMPARE(text(o.speed), QByteArray("1.00"));
            QCOMPARE(text(o.gain), QByteArray("0%"));
        }
    }

    // A probe at rest until a passing planet drags it along: white, then red, then yellow.
    void probeAtRestAtFirstTick()
    {
        // The planet passes 80 units below the probe, closer than the sphere of 100 but well clear
        // of its radius.
        RunState s = armed({"20", "100", "2", "100", "400", "480", "0", "0"});
        const std::vector<TickOutcome> ticks = run(s, 1000);
        QCOMPARE(int(ticks.size()), 1000);
        // The initial speed is 0, so a percentage would divide by zero; the gain readout stays at
        // "0%" throughout.
        QCOMPARE(exact(s.mod_vel_iniz), exact(0.0));

        int phase = 0; // 0 white, 1 red, 2 yellow
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            const TickOutcome& o = ticks[i];
            QCOMPARE(text(o.gain), QByteArray("0%"));
            const int p = o.dotColour == PaletteColour::BrightWhite ? 0 : o.dotColour == PaletteColour::LightRed ? 1 : 2;
            // The phase may stay or advance by one; going back or skipping red fails.
            if (p < phase || p > phase + 1)
                QFAIL(qPrintable(QString("tick %1: %2 dot after phase %3").arg(i + 1).arg(colourName(o.dotColour)).arg(phase)));
            phase = p;
        }
        QCOMPARE(phase, 2);
        QVERIFY(s.mod_vel > 0.0);
    }

    void numbersOutOfRangeEndTheRun_data()
    {
        QTest::addColumn<ParameterTexts>("texts");
        QTest::addRow("huge position and velocity")
            << ParameterTexts{"100", "600", "-1", "150", "1e308", "100", "1e308", "1"};
        // After the planet's move the probe is 39 away, inside the sphere but clear of the radius.
        // The kick is about 1e308 / 39², and the square of such a speed no longer fits a double.
        QTest::addRow("huge kick")
            << ParameterTexts{"1e308", "600", "-1", "150", "560", "400", "0", "0"};
        QTest::addRow("speed squared overflows")
            << ParameterTexts{"100", "600", "-1", "150", "400", "100", "1e200", "1e39"};
        // 1e153 squared is 1e306 and fits, but a position of 14e153 squared is 1.96e308 and does
        // not, so this run fails only after some ticks.
        QTest::addRow("drift grows past the squares")
            << ParameterTexts{"100", "600", "-1", "150", "400", "100", "1e153", "1"};
        QTest::addRow("planet far away")
            << ParameterTexts{"100", "1e308", "1e39", "150", "400", "100", "0", "1"};
        // Each number is clamped to its type's limit when read, yet the difference between the two
        // positions still overflows.
        QTest::addRow("opposite extremes")
            << ParameterTexts{"100", "1e309", "-1e39", "1e39", "-1e309", "-1e309", "-1e309", "-1e309"};
    }

    void numbersOutOfRangeEndTheRun()
    {
        QFETCH(ParameterTexts, texts);
        RunState s = armed(texts);
        int tick = 0;
        TickOutcome o;
        do {
            o = stepAnimation(s, ".");
            // The limit of 50 ends the loop if the numbers stay finite, and the next check then
            // reports it.
            ++tick;
        } while (!o.crashed && o.stateFinite && tick < 50);
        QVERIFY2(!o.stateFinite, qPrintable(QString("still finite at tick %1").arg(tick)));
        // Overflow must be told apart from a crash, and unlike a crash it still delivers all three
        // readouts.
        QVERIFY(!o.crashed);
        QVERIFY(!o.dist.empty() && !o.speed.empty() && !o.gain.empty());
    }

    void relativeSpeedOfStartUpRun()
    {
        RunState s = armed(startUpTexts());
        stepAnimation(s, ".");
        // The planet moves at -1 along x and the probe at 1 along y, so their relative speed is
        // the root of 1 + 1.
        QCOMPARE(exact(relativeSpeed(s)), exact(std::sqrt(2.0)));
        // Makes 400 ticks in all, well past tick 350 where the probe has left the sphere.
        run(s, 399);
        // The encounter more than doubles the speed but leaves the speed against the planet.
        QVERIFY(s.mod_vel > 2.0);
        QVERIFY2(std::fabs(relativeSpeed(s) / std::sqrt(2.0) - 1.0) < 1e-3, qPrintable(exact(relativeSpeed(s))));
    }
};

QTEST_APPLESS_MAIN(StepTest)
#include "test_step.moc"
