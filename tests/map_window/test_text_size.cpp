// SPDX-License-Identifier: GPL-3.0-or-later

// How large the map window's pictures draw their texts: the zoom grows them as far as the area
// holds the picture, never below the size without the zoom nor a presentation's size.

#include "text_size.h"

#include <QSizeF>
#include <QTest>

using namespace zavrelo;

class TestTextSize : public QObject {
    Q_OBJECT

private slots:
    void pictureFontPixels_data()
    {
        QTest::addColumn<QSizeF>("area");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("expected");
        // A picture that needs 20 × 27 font sizes, at a 12-pixel desktop font.
        QTest::addRow("room to spare: a little more than the desktop's") << QSizeF(1000, 800) << 12.0 << 1.0 << 12.5;
        QTest::addRow("zoomed in, room for it") << QSizeF(2400, 1800) << 18.0 << 1.5 << 45.0;
        QTest::addRow("zoomed in, stops where the height holds it") << QSizeF(600, 500) << 36.0 << 3.0 << 500.0 / 27;
        QTest::addRow("zoomed in, stops where the width holds it") << QSizeF(400, 2000) << 36.0 << 3.0 << 20.0;
        QTest::addRow("zoomed in, never below the desktop's") << QSizeF(200, 200) << 36.0 << 3.0 << 12.0;
        QTest::addRow("presentation, never below its size") << QSizeF(200, 200) << 20.0 << 1.0 << 20.0;
    }

    void pictureFontPixels()
    {
        QFETCH(QSizeF, area);
        QFETCH(double, minimum);
        QFETCH(double, zoom);
        QFETCH(double, expected);
        const double got = zavrelo::pictureFontPixels(area, TextSize{minimum, zoom}, QSizeF(20, 27));
        QVERIFY2(qAbs(got - expected) < 0.05, qPrintable(QString::number(got)));
    }
};

QTEST_MAIN(TestTextSize)
#include "test_text_size.moc"
