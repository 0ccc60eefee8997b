// SPDX-License-Identifier: GPL-3.0-or-later

// --scale multiplies the scale factor the user's environment already gives Qt (the screen's room
// for it is checked by the window_scale end-to-end test).

#include "window_scale_setup.h"

#include <QTest>

using namespace zavrelo;

class WindowScaleSetupTest : public QObject {
    Q_OBJECT

private slots:
    void timesTheUsersFactor_data()
    {
        QTest::addColumn<QByteArray>("users"); // QT_SCALE_FACTOR before, empty for unset
        QTest::addColumn<double>("scale");
        QTest::addColumn<QByteArray>("after"); // empty for unset
        QTest::addRow("none set, twice") << QByteArray() << 2.0 << QByteArray("2");
        QTest::addRow("1.5 set, twice") << QByteArray("1.5") << 2.0 << QByteArray("3");
        QTest::addRow("1.5 set, 1.25 times") << QByteArray("1.5") << 1.25 << QByteArray("1.875");
        QTest::addRow("not a number, twice") << QByteArray("large") << 2.0 << QByteArray("2");
        QTest::addRow("negative, twice") << QByteArray("-2") << 2.0 << QByteArray("2");
        QTest::addRow("1.5 set, as it is") << QByteArray("1.5") << 1.0 << QByteArray("1.5");
        QTest::addRow("none set, as it is") << QByteArray() << 1.0 << QByteArray();
    }

    void timesTheUsersFactor()
    {
        QFETCH(QByteArray, users);
        QFETCH(double, scale);
        QFETCH(QByteArray, after);
        if (users.isEmpty())
            qunsetenv("QT_SCALE_FACTOR");
        else
            qputenv("QT_SCALE_FACTOR", users);
        applyWindowScale(scale);
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), after);
    }
};

QTEST_APPLESS_MAIN(WindowScaleSetupTest)
#include "test_window_scale_setup.moc"
