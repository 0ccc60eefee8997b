// SPDX-License-Identifier: GPL-3.0-or-later

#include "design_size.h"
#include "exact.h"
#include "italian_c_locale.h"
#include "presets.h"
#include "run_state.h"
#include "run_state_text.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

using namespace zavrelo;
using zavrelo::test::exact;

namespace {

// Tests how box texts become a RunState and how marker places and sizes are computed from that
// state. armRun and readStartPositions parse texts into members of mixed single and double
// precision; setFrame supplies the view centre and planet radius that the marker functions need,
// so it is called before them. Expected values are compared through exact, because many rows
// differ only in the last digit of a single. Tests for unwanted writes start from a state filled
// with distinct values and compare the whole state afterwards.
constexpr float singleMax = std::numeric_limits<float>::max();
constexpr double doubleMax = std::numeric_limits<double>::max();


// The variable a parameter box is read into, widened to double.
double stored(const RunState& s, Parameter p)
{
    // Reads the members directly instead of through parameterValue, so the arming tests do not
    // depend on that accessor. Widening a float to double is exact and hides no rounding.
    switch (p) {
    case Parameter::PlanetMassa:
        return s.planet_massa;
    case Parameter::PlanetX:
        return s.planet_x;
    case Parameter::PlanetVel:
        return s.planet_vel;
    case Parameter::SferaInfluenza:
        return s.sfera_influenza;
    case Parameter::SondaX:
        return s.sonda_x;
    case Parameter::SondaY:
        return s.sonda_y;
    case Parameter::SondaVelX:
        return s.sonda_vel_x;
    case Parameter::SondaVelY:
        return s.sonda_vel_y;
    }
    // Reached only when no case matches; no row expects NaN.
    return std::nan("");
}

// Every member set to a distinct value, so that an unwanted write shows.
RunState sentinelState()
{
    // The fractional values are all multiples of one half, which single and double both hold
    // exactly, so none of them changes on being stored.
    RunState s;
    s.x0 = 1.5f;
    s.y0 = 2.5f;
    s.raggio_planet = 3.5f;
    s.planet_massa = 4.5;
    s.planet_x = 5.5;
    s.planet_vel = 6.5f;
    s.sfera_influenza = 7.5f;
    s.sonda_x = 8.5;
    s.sonda_y = 9.5;
    s.sonda_vel_x = 10.5;
    s.sonda_vel_y = 11.5f;
    s.mod_vel = 12.5;
    s.mod_vel_iniz = 13.5;
    s.msec = 14;
    // The opposite of what armRun sets, so that arming visibly changes the flag.
    s.flagPrimoStep = false;
    return s;
}

} // namespace

// Each slot builds its own RunState, so the slots share nothing but the locale object and can run
// in any order.
class RunStateTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ItalianCLocale> m_locale;

private slots:
    // Held for the whole test case: "0.1" and "6.5" must be read with a decimal point while it
    // exists, although Italian usage writes a comma.
    void initTestCase() { m_locale = std::make_unique<test::ItalianCLocale>(); }
    void cleanupTestCase() { m_locale.reset(); }

    void armsFromStartUpTexts()
    {
        RunState s = sentinelState();
        armRun(s, "max", startUpTexts());

        // Members not reassigned below (x0, y0, raggio_planet, mod_vel, mod_vel_iniz) keep their
        // sentinel values, which shows that arming leaves them alone.
        RunState expected = sentinelState();
        expected.flagPrimoStep = true;
        expected.msec = 1;
        expected.planet_massa = 100.0;
        // The start-up text is "600" followed by a line break, which the reading has to tolerate.
        expected.planet_x = 600.0;
        expected.planet_vel = -1.0f;
        expected.sfera_influenza = 150.0f;
        expected.sonda_x = 400.0;
        expected.sonda_y = 100.0;
        expected.sonda_vel_x = 0.0;
        expected.sonda_vel_y = 1.0f;
        QCOMPARE(s, expected);
    }

    void storesAtVariablePrecision_data()
    {
        QTest::addColumn<int>("parameter");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("expected");

        // The exact decimal expansion of the single nearest to 0.1, so the double literal holds
        // the same value as 0.1f.
        const double singleNearestTenth = 0.100000001490116119384765625;
        QTest::addRow("0.1 sonda_vel_y, single") << int(Parameter::SondaVelY) << QByteArray("0.1") << singleNearestTenth;
        QTest::addRow("0.1 sonda_vel_x, double") << int(Parameter::SondaVelX) << QByteArray("0.1") << 0.1;
        QTest::addRow("0.1 planet_vel, single") << int(Parameter::PlanetVel) << QByteArray("0.1") << singleNearestTenth;
        QTest::addRow("0.1 sfera_influenza, single") << int(Parameter::SferaInfluenza) << QByteArray("0.1") << singleNearestTenth;
        QTest::addRow("0.1 planet_massa, double") << int(Parameter::PlanetMassa) << QByteArray("0.1") << 0.1;
        QTest::addRow("0.1 planet_x, double") << int(Parameter::PlanetX) << QByteArray("0.1") << 0.1;
        QTest::addRow("0.1 sonda_x, double") << int(Parameter::SondaX) << QByteArray("0.1") << 0.1;
        QTest::addRow("0.1 sonda_y, double") << int(Parameter::SondaY) << QByteArray("0.1") << 0.1;

        // The largest single is about 3.4e38, so 1e39 overflows it and is stored as that maximum,
        // with the sign kept.
        QTest::addRow("1e39 planet_vel") << int(Parameter::PlanetVel) << QByteArray("1e39") << double(singleMax);
        QTest::addRow("-1e39 planet_vel") << int(Parameter::PlanetVel) << QByteArray("-1e39") << -double(singleMax);
        QTest::addRow("1e39 sfera_influenza") << int(Parameter::SferaInfluenza) << QByteArray("1e39") << double(singleMax);
        QTest::addRow("1e39 sonda_vel_y") << int(Parameter::SondaVelY) << QByteArray("1e39") << double(singleMax);
        QTest::addRow("-1e39 sonda_vel_y") << int(Parameter::SondaVelY) << QByteArray("-1e39") << -double(singleMax);
        // Too large for double as well; the result must still be the largest single, not infinity.
        QTest::addRow("1e309 sonda_vel_y") << int(Parameter::SondaVelY) << QByteArray("1e309") << double(singleMax);
        // The same text as above fits a double member and is stored unchanged.
        QTest::addRow("1e39 sonda_vel_x stays") << int(Parameter::SondaVelX) << QByteArray("1e39") << 1e39;
        QTest::addRow("1e309 planet_massa") << int(Parameter::PlanetMassa) << QByteArray("1e309") << doubleMax;
        QTest::addRow("1e309 sonda_vel_x") << int(Parameter::SondaVelX) << QByteArray("1e309") << doubleMax;
        QTest::addRow("-1e309 sonda_x") << int(Parameter::SondaX) << QByteArray("-1e309") << -doubleMax;
    }

    void storesAtVariablePrecision()
    {
        QFETCH(int, parameter);
        QFETCH(QByteArray, text);
        QFETCH(double, expected);
        // Only the box under test is replaced; the other seven keep valid start-up texts.
        ParameterTexts texts = startUpTexts();
        texts[std::size_t(parameter)] = text.toStdString();
        RunState s;
        armRun(s, "max", texts);
        QCOMPARE(exact(stored(s, Parameter(parameter))), exact(expected));
    }

    void speedText_data()
    {
        QTest::addColumn<QByteArray>("speed");
        QTest::addColumn<int>("msec");

        // The speed text must match exactly. Anything other than "min" or "max" gives 100, the
        // same as "media", so a mistyped speed runs at the middle setting.
        QTest::addRow("media") << QByteArray("media") << 100;
        QTest::addRow("min") << QByteArray("min") << 200;
        QTest::addRow("max") << QByteArray("max") << 1;
        QTest::addRow("capital M") << QByteArray("Max") << 100;
        QTest::addRow("trailing blank") << QByteArray("max ") << 100;
        QTest::addRow("leading blank") << QByteArray(" min") << 100;
        QTest::addRow("upper case") << QByteArray("MIN") << 100;
        QTest::addRow("empty") << QByteArray("") << 100;
        QTest::addRow("number") << QByteArray("1") << 100;
    }

    void speedText()
    {
        QFETCH(QByteArray, speed);
        QFETCH(int, msec);
        RunState s;
        armRun(s, speed.toStdString(), startUpTexts());
        QCOMPARE(int(s.msec), msec);
    }

    void toSingleRounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<float>("expected");

        const double inf = std::numeric_limits<double>::infinity();
        QTest::addRow("nearest") << 0.1 << 0.1f;
        QTest::addRow("largest single") << double(singleMax) << singleMax;
        // A little above the largest single, about 3.4028e38, where clamping has to begin.
        QTest::addRow("just beyond single") << 3.5e38 << singleMax;
        QTest::addRow("1e39") << 1e39 << singleMax;
        QTest::addRow("-1e39") << -1e39 << -singleMax;
        QTest::addRow("largest double") << doubleMax << singleMax;
        QTest::addRow("lowest double") << -doubleMax << -singleMax;
        // Infinity passes through unclamped, unlike large finite values; the step tests rely on
        // non-finite numbers staying recognisable.
        QTest::addRow("infinity") << inf << std::numeric_limits<float>::infinity();
        QTest::addRow("-infinity") << -inf << -std::numeric_limits<float>::infinity();
        // Smaller than the smallest subnormal single, about 1.4e-45, so it rounds to zero.
        QTest::addRow("below single") << 1e-50 << 0.0f;
    }

    void toSingleRounding()
    {
        QFETCH(double, value);
        QFETCH(float, expected);
        QCOMPARE(exact(toSingle(value)), exact(expected));
    }

    // NaN compares unequal to itself, so this case cannot be a row of the table above.
    void toSingleKeepsNaN() { QVERIFY(std::isnan(toSingle(std::nan("")))); }

    void designedPlanetRadiusIsExact()
    {
        QCOMPARE(pixelsFromTwips(planetMarkerTwips), 25);
        QCOMPARE(designedViewInnerWidth(), 525);
        // 25 pixels of 525 are 47.619047... world units, rounded to single, then halved.
        const float radius = 23.8095245361328125f;
        QCOMPARE(exact(planetRadius(25, 525)), exact(radius));
        // The same radius reached from the designed sizes instead of from the pixel counts passed
        // in by hand.
        QCOMPARE(exact(designedPlanetRadius()), exact(radius));
    }

    void setFrameGivesViewCentre()
    {
        RunState s = sentinelState();
        setFrame(s, 23.5f);
        RunState expected = sentinelState();
        // The centre of a world 1000 units wide and 800 high; y0 is also the height at which the
        // planet travels.
        expected.x0 = 500.0f;
        expected.y0 = 400.0f;
        expected.raggio_planet = 23.5f;
        QCOMPARE(s, expected);
    }

    // The left edge is taken in double and then rounded; the row at 650.9 tells that from a
    // subtraction in single (627.0905).
    void planetMarker_data()
    {
        QTest::addColumn<double>("planetX");
        QTest::addColumn<float>("left");

        // The left edge is the centre minus the radius: 600 - 23.8095 = 576.1905.
        QTest::addRow("start-up") << 600.0 << 576.19049072265625f;
        QTest::addRow("rounded once") << 650.9 << 627.09045f;
        QTest::addRow("beyond 2^24") << 16777217.0 << 16777193.0f;
        // A single cannot hold 16777217 and would turn it into 16777216 before the subtraction,
        // giving 16777192 instead of 16777193.
        QTest::addRow("at 0, half outside") << 0.0 << -23.8095245361328125f;
        QTest::addRow("beyond single") << 1e300 << singleMax;
    }

    void planetMarker()
    {
        QFETCH(double, planetX);
        QFETCH(float, left);
        RunState s;
        setFrame(s, designedPlanetRadius());
        s.planet_x = planetX;
        const MarkerPlace place = planetMarkerPlace(s);
        QCOMPARE(exact(place.left), exact(left));
        // World y grows upward, so the top edge is the centre plus the radius: 400 + 23.8095.
        QCOMPARE(exact(place.top), exact(423.8095f));
    }

    void probeMarkerIsCentred()
    {
        RunState s;
        setFrame(s, designedPlanetRadius());
        s.sonda_x = 400.3;
        s.sonda_y = 100.7;
        // 9 of 525 pixels across 1000 world units are 17.142857 units; the height is scaled
        // separately and comes out different.
        const float width = worldWidth(9, designedViewInnerWidth());
        const float height = worldHeight(9, designedViewInnerHeight());
        QCOMPARE(exact(width), exact(17.142857f));
        QCOMPARE(exact(height), exact(18.227848f));
        // Sums in double, then rounded: in single they would give 391.72855 and 109.81392.
        const MarkerPlace place = probeMarkerPlace(s, width, height);
        // Half the width goes off x (400.3 - 8.5714) and half the height is added to y (100.7 +
        // 9.1139).
        QCOMPARE(exact(place.left), exact(391.72858f));
        QCOMPARE(exact(place.top), exact(109.81393f));
    }

    void planetTextWithoutNumber()
    {
        RunState s = sentinelState();
        setFrame(s, designedPlanetRadius());
        // A text that starts with a letter reads as 0 and is stored; the sentinel 5.5 must not
        // survive.
        readStartPositions(s, "x600", "400", "100");
        QCOMPARE(exact(s.planet_x), exact(0.0));
        // With the planet at 0 the left edge is minus the radius, so half the marker lies outside
        // the view.
        QCOMPARE(exact(planetMarkerPlace(s).left), exact(-designedPlanetRadius()));

        ParameterTexts texts = startUpTexts();
        // The same rule when the text arrives through armRun.
        texts[std::size_t(Parameter::PlanetX)] = "centro";
        armRun(s, "max", texts);
        QCOMPARE(exact(planetMarkerPlace(s).left), exact(-designedPlanetRadius()));
    }

    void spherePreviewRadius_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<float>("radius");

        // The preview radius is the number less 6, so 150 gives 144; a result below zero becomes
        // 0, as the rows for 3 and -20 show.
        QTest::addRow("150") << QByteArray("150") << 144.0f;
        QTest::addRow("6.5, just over") << QByteArray("6.5") << 0.5f;
        QTest::addRow("6") << QByteArray("6") << 0.0f;
        QTest::addRow("3") << QByteArray("3") << 0.0f;
        QTest::addRow("-20") << QByteArray("-20") << 0.0f;
        QTest::addRow("empty") << QByteArray("") << 0.0f;
        QTest::addRow("letter first") << QByteArray("a150") << 0.0f;
        // Blanks between digits are skipped and reading stops at the letters, which leaves 150.
        QTest::addRow("read leniently") << QByteArray(" 1 5 0 km") << 144.0f;
        // The difference is taken in double and then rounded once: in single it would give 16777210.
        QTest::addRow("rounded once") << QByteArray("16777217") << 16777211.0f;
        QTest::addRow("1e39, beyond single") << QByteArray("1e39") << singleMax;
        QTest::addRow("1e309, beyond double") << QByteArray("1e309") << singleMax;
    }

    void spherePreviewRadius()
    {
        QFETCH(QByteArray, text);
        QFETCH(float, radius);
        // Qualified because the slot of the same name would otherwise be found first.
        QCOMPARE(exact(zavrelo::spherePreviewRadius(text.toStdString())), exact(radius));
    }

    void readStartPositionsTouchesOnlyPositions()
    {
        RunState s = sentinelState();
        // Three lenient readings at once: a trailing line break, blanks inside a number and an
        // exponent.
        readStartPositions(s, "600\r\n", " 4 0 0", "-1e2");
        RunState expected = sentinelState();
        expected.planet_x = 600.0;
        expected.sonda_x = 400.0;
        expected.sonda_y = -100.0;
        // Comparing the whole state shows that mass, velocities, sphere and the run flags were
        // left as they were.
        QCOMPARE(s, expected);
    }
};

QTEST_APPLESS_MAIN(RunStateTest)
#include "test_run_state.moc"
