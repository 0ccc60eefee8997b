// SPDX-License-Identifier: GPL-3.0-or-later

// The map window on a screen smaller than its smallest size: a Full HD screen at a scale factor of
// 2, 960 × 540 logical pixels. The window fits it, at every zoom, and the form scrolls.

#include "map_window_fixture.h"

#include "map_form.h"
#include "map_view.h"

#include <QAction>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

using namespace zavrelo;
using namespace zavrelo::test;

class TestMapWindowSmallScreen : public QObject {
    Q_OBJECT

private slots:
    void init() { forgetSettings(); }

    void fitsTheScreen_data()
    {
        QTest::addColumn<int>("zoomStep");
        QTest::addRow("desktop's size") << 0;
        QTest::addRow("zoomed in") << 3;
        QTest::addRow("largest zoom") << int(zoomFactors.size()) - 1;
    }

    void fitsTheScreen()
    {
        QFETCH(int, zoomStep);
        MapWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect room = w.screen()->availableGeometry();
        QCOMPARE(room.size(), QSize(960, 540));
        w.setZoomStep(zoomStep);
        w.resize(w.minimumSize());
        QTest::qWait(20);
        QVERIFY2(w.minimumSize().width() <= room.width() && w.minimumSize().height() <= room.height(),
                 qPrintable(QStringLiteral("%1 × %2").arg(w.minimumSize().width()).arg(w.minimumSize().height())));
        QVERIFY2(w.height() <= room.height(), qPrintable(QString::number(w.height())));
        // What the form does not show it scrolls to, once opened in a window too narrow for it beside the map.
        QVERIFY(w.formFolded() && !w.m_form->isVisible());
        w.m_formAction->trigger();
        QTest::qWait(20);
        QVERIFY(w.m_form->isVisible());
        auto* scroll = w.findChild<QScrollArea*>(QStringLiteral("scrollModulo"));
        QVERIFY(scroll);
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
        QVERIFY(w.m_mapView->width() >= w.m_mapView->minimumSizeHint().width());
    }
};

QTEST_MAIN(TestMapWindowSmallScreen)
#include "test_map_window_small_screen.moc"
