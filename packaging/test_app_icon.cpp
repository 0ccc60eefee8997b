// SPDX-License-Identifier: GPL-3.0-or-later

// The icon must reach the executable through a static library, whose resources a linker drops
// unless they are linked as objects; every size is checked for being there and being our picture.

#include "app_icon.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QTest>

class AppIconTest : public QObject {
    Q_OBJECT

private slots:
    void everySizeIsCompiledIn_data();
    void everySizeIsCompiledIn();
};

void AppIconTest::everySizeIsCompiledIn_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 32, 48, 64})
        QTest::addRow("%dpx", size) << size;
}

void AppIconTest::everySizeIsCompiledIn()
{
    QFETCH(int, size);
    const QIcon icon = zavreloIcon();
    QVERIFY(!icon.isNull());
    QVERIFY2(icon.availableSizes().contains(QSize(size, size)), "size missing from the resources");

    const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
    QCOMPARE(image.size(), QSize(size, size));
    // Left of the planet, above the trail, only the plot's dark blue shows.
    QCOMPARE(image.pixelColor(size / 4, size * 45 / 100), QColor(0, 0, 128));
}

QTEST_MAIN(AppIconTest)
#include "test_app_icon.moc"
