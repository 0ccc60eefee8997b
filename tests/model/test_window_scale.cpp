// SPDX-License-Identifier: GPL-3.0-or-later

// The scale at which the animation window, frame and all, fits a screen's free room.

#include "window_scale.h"

#include <QTest>

using namespace zavrelo;

// Checks that a screen's free room gives the largest scale in quarter steps, from 1 to 4, at which
// the framed window fits, or 1 where even that is too large, and that a factor off those steps is
// refused. Each _data slot fills the table that Qt Test feeds, row by row, to the slot it is named
// after.
class WindowScaleTest : public QObject {
    Q_OBJECT

private slots:
    void fittingScale_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("scale");
        // The window is 646 × 449; its frame may take 10 × 40 more.
        QTest::addRow("smaller than the window") << 640 << 480 << 1.0;
        QTest::addRow("800 × 600") << 800 << 600 << 1.0;
        QTest::addRow("1024 × 768, the height decides") << 1024 << 768 << 1.5;
        // Across, (1280 - 10) / 646 is about 1.97; down, (1024 - 40) / 449 is about 2.19. The
        // smaller, cut down to a quarter, gives 1.75.
        QTest::addRow("1280 × 1024, the width decides") << 1280 << 1024 << 1.75;
        QTest::addRow("1920 × 1080") << 1920 << 1080 << 2.25;
        QTest::addRow("exactly twice, frame included") << 1302 << 938 << 2.0;
        QTest::addRow("a pixel short of twice") << 1301 << 938 << 1.75;
        QTest::addRow("3840 × 2160, at most 4") << 3840 << 2160 << 4.0;
    }
    void fittingScale()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, scale);
        QCOMPARE(animationScaleFitting(width, height), scale);
    }

    void steps_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<bool>("step");
        QTest::addRow("1") << 1.0 << true;
        QTest::addRow("2.75") << 2.75 << true;
        QTest::addRow("4") << 4.0 << true;
        QTest::addRow("0.75") << 0.75 << false;
        QTest::addRow("4.25") << 4.25 << false;
        QTest::addRow("1.3") << 1.3 << false;
        // NaN compares as neither below 1 nor above 4, so a check that rejects just those two
        // cases would let it through.
        QTest::addRow("not a number") << std::nan("") << false;
    }
    void steps()
    {
        QFETCH(double, factor);
        QFETCH(bool, step);
        QCOMPARE(isWindowScaleStep(factor), step);
    }
};

QTEST_APPLESS_MAIN(WindowScaleTest)
#include "test_window_scale.moc"
