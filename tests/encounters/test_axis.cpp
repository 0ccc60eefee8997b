// SPDX-License-Identifier: GPL-3.0-or-later

#include "axis.h"
#include "exact.h"
#include "italian_c_locale.h"

#include <QTest>

#include <memory>

using namespace zavrelo;
using zavrelo::test::exact;

// Puts texts of the form NAME=FROM:TO:STEPS through parseAxis and compares the axis or the error
// sentence, then checks the values an Axis yields and the pairs that gridProblem refuses. The rows
// carry a Parameter, which this declaration lets Qt's variants hold. Doubles are compared through
// exact, because QCOMPARE on two doubles allows a small difference. The locale object is made
// before the first test and lives until the last, so every parse happens under it.
Q_DECLARE_METATYPE(zavrelo::Parameter)

class AxisTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ItalianCLocale> m_locale;

private slots:
    // Numbers are read the same under a decimal-comma C locale.
    void initTestCase() { m_locale = std::make_unique<test::ItalianCLocale>(); }
    // Ends the locale right after the last test, without waiting for the test object to be
    // destroyed.
    void cleanupTestCase() { m_locale.reset(); }

    void goodTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Parameter>("parameter");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<int>("steps");
        QTest::addRow("integers") << "sonda_x=0:1000:200" << Parameter::SondaX << 0.0 << 1000.0 << 200;
        QTest::addRow("decimals") << "sonda_vel_y=0.2:3:200" << Parameter::SondaVelY << 0.2 << 3.0 << 200;
        // A plus sign is allowed and FROM may be the larger end; the axis then runs downwards.
        QTest::addRow("descending, signs") << "planet_vel=+1.5:-1.5:7" << Parameter::PlanetVel << 1.5 << -1.5 << 7;
        QTest::addRow("exponents") << "planet_massa=1e2:2.5E3:2" << Parameter::PlanetMassa << 100.0 << 2500.0 << 2;
        // Digits may be missing on one side of the point, and 4096 is the largest number of steps
        // accepted.
        QTest::addRow("leading point") << "sfera_influenza=.5:150.:4096" << Parameter::SferaInfluenza << 0.5 << 150.0
                                       << 4096;
        QTest::addRow("every name: planet_x") << "planet_x=-10:10:3" << Parameter::PlanetX << -10.0 << 10.0 << 3;
        QTest::addRow("every name: sonda_y") << "sonda_y=0:800:3" << Parameter::SondaY << 0.0 << 800.0 << 3;
        QTest::addRow("every name: sonda_vel_x") << "sonda_vel_x=-2:2:5" << Parameter::SondaVelX << -2.0 << 2.0 << 5;
        // Too small for a double is a number, rounded as any other: 0, here beside a subnormal TO.
        QTest::addRow("FROM underflows to 0") << "planet_massa=1e-400:4e-320:3" << Parameter::PlanetMassa << 0.0
                                              << 4e-320 << 3;
        // The result is a plain 0 and is accepted as an end, since it differs from -1.5.
        QTest::addRow("TO underflows to 0") << "sonda_x=-1.5:1e-400:2" << Parameter::SondaX << -1.5 << 0.0 << 2;
        // As narrow as the values' precision allows: each value differs from the next.
        QTest::addRow("one unit in the last place") << "sonda_x=400:400.00000000000006:2" << Parameter::SondaX << 400.0
                                                    << 400.00000000000006 << 2;
        // Near 0.2 neighbouring singles are about 1.49e-8 apart. The three values 0.2,
        // 0.2000000164 and 0.2000000328 round to three singles in a row, so this is the narrowest
        // range that holds three.
        QTest::addRow("singles next to each other") << "sonda_vel_y=0.2:0.2000000328:3" << Parameter::SondaVelY << 0.2
                                                    << 0.2000000328 << 3;
        // A single ends at about 3.4e38, yet the range is accepted: such values are not taken for
        // equal ones.
        QTest::addRow("singles beyond their range") << "sfera_influenza=0:1e300:10" << Parameter::SferaInfluenza << 0.0
                                                    << 1e300 << 10;
        // The exponent alone does not tell the size: these digits make it 1e-409, which rounds to
        // 0.
        QTest::addRow("digits that underflow") << "sonda_x=0.0000000001e-399:1:2" << Parameter::SondaX << 0.0 << 1.0
                                               << 2;
    }

    void goodTexts()
    {
        QFETCH(QString, text);
        QFETCH(Parameter, parameter);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(int, steps);
        const AxisParse parsed = parseAxis(text.toStdString());
        // The checks below dereference the axis, so the test has to stop here, showing the error,
        // when there is none.
        QVERIFY2(parsed.axis, parsed.error.c_str());
        QVERIFY(parsed.error.empty());
        QCOMPARE(parsed.axis->parameter, parameter);
        QCOMPARE(exact(parsed.axis->from), exact(from));
        QCOMPARE(exact(parsed.axis->to), exact(to));
        QCOMPARE(parsed.axis->steps, steps);
        // For i = 0 the added term is zero, so the first value is FROM to the last bit.
        QCOMPARE(exact(parsed.axis->value(0)), exact(from));
    }

    void badTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        // Errors in the form quote the whole text; once the name is known, errors begin with it
        // and quote at most the part at fault.
        QTest::addRow("no equals") << "sonda_x"
                                   << "expected NAME=FROM:TO:STEPS, got 'sonda_x'";
        QTest::addRow("unknown name") << "sonda_z=0:1:2"
                                      << "unknown parameter 'sonda_z' (one of planet_massa, planet_x, planet_vel, "
                                         "sfera_influenza, sonda_x, sonda_y, sonda_vel_x, sonda_vel_y)";
        QTest::addRow("name in capitals")
            << "SONDA_X=0:1:2"
            << "unknown parameter 'SONDA_X' (one of planet_massa, "
               "planet_x, planet_vel, sfera_influenza, sonda_x, sonda_y, sonda_vel_x, sonda_vel_y)";
        QTest::addRow("two parts") << "sonda_x=0:1"
                                   << "expected NAME=FROM:TO:STEPS, got 'sonda_x=0:1'";
        QTest::addRow("four parts") << "sonda_x=0:1:2:3"
                                    << "expected NAME=FROM:TO:STEPS, got 'sonda_x=0:1:2:3'";
        QTest::addRow("from empty") << "sonda_x=:1:2"
                                    << "sonda_x: FROM is not a finite number: ''";
        QTest::addRow("from a word") << "sonda_x=abc:1:2"
                                     << "sonda_x: FROM is not a finite number: 'abc'";
        // The comma is refused even though the tests run under a decimal-comma locale.
        QTest::addRow("decimal comma") << "sonda_x=0,5:1:2"
                                       << "sonda_x: FROM is not a finite number: '0,5'";
        QTest::addRow("trailing junk") << "sonda_x=0:1x:2"
                                       << "sonda_x: TO is not a finite number: '1x'";
        // strtod would skip the blank, and would also read the "inf" and "nan" of the next rows;
        // all three are refused.
        QTest::addRow("blank") << "sonda_x= 0:1:2"
                               << "sonda_x: FROM is not a finite number: ' 0'";
        QTest::addRow("infinite") << "sonda_x=0:inf:2"
                                  << "sonda_x: TO is not a finite number: 'inf'";
        QTest::addRow("nan") << "sonda_x=nan:1:2"
                             << "sonda_x: FROM is not a finite number: 'nan'";
        // Too large is an error, while too small is read as 0.
        QTest::addRow("beyond double") << "sonda_x=0:1e400:2"
                                       << "sonda_x: TO is not a finite number: '1e400'";
        QTest::addRow("two signs") << "sonda_x=+-1:1:2"
                                   << "sonda_x: FROM is not a finite number: '+-1'";
        // The ends become 0 and -0, which compare equal although their signs differ.
        QTest::addRow("both underflow, the same 0") << "sonda_x=1e-400:-1e-500:3"
                                                    << "sonda_x: FROM and TO must differ";
        // The numbers are compared, not their spelling.
        QTest::addRow("same ends") << "sonda_x=5:5.0:10"
                                   << "sonda_x: FROM and TO must differ";
        // One step would make STEPS − 1, the divisor in the formula for the values, zero.
        QTest::addRow("one step") << "sonda_x=0:1:1"
                                  << "sonda_x: STEPS must be a whole number from 2 to 4096";
        QTest::addRow("too many steps") << "sonda_x=0:1:4097"
                                        << "sonda_x: STEPS must be a whole number from 2 to 4096";
        QTest::addRow("negative steps") << "sonda_x=0:1:-3"
                                        << "sonda_x: STEPS must be a whole number from 2 to 4096";
        // The text is quoted when it cannot be read as an int, as here and in the next row; 1,
        // 4097 and -3 can be read and are merely out of range, so their sentence ends without it.
        QTest::addRow("fractional steps") << "sonda_x=0:1:2.5"
                                          << "sonda_x: STEPS must be a whole number from 2 to 4096, got '2.5'";
        QTest::addRow("steps beyond int") << "sonda_x=0:1:99999999999"
                                          << "sonda_x: STEPS must be a whole number from 2 to 4096, got '99999999999'";
        // Each end fits a double, but their difference, 2e308, is beyond the largest, about
        // 1.8e308.
        QTest::addRow("range overflows") << "sonda_x=-1e308:1e308:3"
                                         << "sonda_x: the range from FROM to TO is too wide";
        // The multiplication comes before the division: 4095 × 1e305 is about 4.1e308 and
        // overflows, although TO itself is far below the limit.
        QTest::addRow("last value overflows") << "sonda_x=0:1e305:4096"
                                              << "sonda_x: the range from FROM to TO is too wide";
        // These ends are neighbouring doubles, good for two steps; a third value between them
        // would have to equal one of the ends.
        QTest::addRow("narrower than a double's step") << "sonda_x=400:400.00000000000006:3"
                                                       << "sonda_x: the range from FROM to TO is too narrow for 3 different values";
        // As singles both ends round to about 0.200000003, so the two values would be the same,
        // though they differ as doubles.
        QTest::addRow("narrower than a single's step") << "sonda_vel_y=0.2:0.20000001:2"
                                                       << "sonda_vel_y: the range from FROM to TO is too narrow for 2 different values";
        // The smallest single above zero is about 1.4e-45, so all three values would become 0.
        QTest::addRow("singles that underflow to 0") << "sonda_vel_y=1e-50:2e-50:3"
                                                    << "sonda_vel_y: the range from FROM to TO is too narrow for 3 different values";
        // Singles just above 1 are about 1.19e-7 apart, so this range holds nine of them, one too
        // few for ten steps.
        QTest::addRow("too many steps for a single's range") << "planet_vel=1:1.000001:10"
                                                             << "planet_vel: the range from FROM to TO is too narrow for 10 different values";
    }

    void badTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        const AxisParse parsed = parseAxis(text.toStdString());
        QVERIFY(!parsed.axis);
        QCOMPARE(QString::fromStdString(parsed.error), error);
    }

    // value i = FROM + i × (TO − FROM) / (STEPS − 1), in that order of operations.
    void values()
    {
        const Axis axis = *parseAxis("sonda_vel_y=0.2:3:200").axis;
        // The expected value repeats the same operations in the same order, because another order
        // could round differently and exact would show it. 199.0 is STEPS − 1.
        for (int i = 0; i < axis.steps; ++i)
            QCOMPARE(exact(axis.value(i)), exact(0.2 + (double(i) * (3.0 - 0.2)) / 199.0));
        // The last value has to be TO itself, with nothing lost in multiplying and dividing by
        // 199.
        QCOMPARE(exact(axis.value(199)), exact(3.0));
        const Axis down{Parameter::PlanetX, 10.0, -10.0, 5};
        // 10 + 1 × (−20) / 4 = 5: when the axis descends the difference is negative and the same
        // formula holds.
        QCOMPARE(exact(down.value(1)), exact(5.0));
        QCOMPARE(exact(down.value(4)), exact(-10.0));
    }

    void grid()
    {
        const Axis x = *parseAxis("sonda_x=0:1000:20").axis;
        // An empty sentence means that the two axes can be used together.
        QCOMPARE(QString::fromStdString(gridProblem(x, *parseAxis("sonda_vel_y=0:3:20").axis)), QString());
        // The same parameter on both axes is refused even when the ranges differ.
        QCOMPARE(QString::fromStdString(gridProblem(x, *parseAxis("sonda_x=0:10:20").axis)),
            QString("sonda_x is on both axes"));
        // Built directly, so parseAxis has not checked it; gridProblem must find the single step
        // by itself.
        const Axis bad{Parameter::SondaY, 1.0, 2.0, 1};
        QCOMPARE(QString::fromStdString(gridProblem(x, bad)),
            QString("sonda_y: STEPS must be a whole number from 2 to 4096"));
    }
};

// No application object is created, so the tests must do without one.
QTEST_APPLESS_MAIN(AxisTest)
#include "test_axis.moc"
