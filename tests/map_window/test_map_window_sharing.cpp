// SPDX-License-Identifier: GPL-3.0-or-later

// How the map and the chart share the map window's width, and the chart shown large.

#include "map_window_fixture.h"

#include "map_chart_view.h"
#include "map_view.h"

#include <QPushButton>
#include <QSplitter>

using namespace zavrelo;
using namespace zavrelo::test;

class TestMapWindowSharing : public QObject {
    Q_OBJECT

private slots:
    void init() { forgetSettings(); }

    // With no chart to show the map takes the room, its plot no narrower than before; a chart
    // takes a share of it, and hands it back when it goes.
    void shareByWhatEachShows()
    {
        OpenWindow opened;
        opened.open();
        MapWindow& w = *opened.window;
        w.resize(1240, 760);
        QTest::qWait(50);
        const int room = w.m_splitter->width();
        const QWidget* chartColumn = w.m_splitter->widget(1);
        QVERIFY2(chartColumn->width() < room / 3, qPrintable(QString::number(chartColumn->width())));
        const int mapAlone = w.m_mapView->width();

        w.m_mapView->setSelection(MapCell{4, 1});
        QTRY_VERIFY(w.m_chartView->run());
        QTRY_VERIFY(chartColumn->width() > room / 3);
        QVERIFY(w.m_mapView->width() < mapAlone);
        const MapLayout& layout = w.m_mapView->pictureLayout();
        QVERIFY2(layout.plot.width() <= 1.1 * layout.plot.height(), "the map wider than it needs");

        w.m_mapView->setSelection(std::nullopt);
        QTRY_COMPARE(w.m_mapView->width(), mapAlone);
        QVERIFY(!w.chartShown());

        // Its button closes the chart's pane and leaves the cell selected; another cell opens it.
        w.m_mapView->setSelection(MapCell{4, 1});
        QTRY_VERIFY(w.m_mapView->width() < mapAlone);
        QTest::mouseClick(w.m_closeChartButton, Qt::LeftButton);
        QVERIFY(!w.chartShown());
        QCOMPARE(w.m_mapView->selection(), std::optional<MapCell>(MapCell{4, 1}));
        QTRY_COMPARE(w.m_mapView->width(), mapAlone);
        w.m_mapView->setSelection(MapCell{5, 1});
        QVERIFY(w.chartShown());
        QTRY_VERIFY(w.m_mapView->width() < mapAlone);
    }

    // A double click on the chart gives it the map's room too; another, or Ctrl+Shift+G, gives it back.
    void chartLargeAndBack()
    {
        OpenWindow opened;
        opened.open();
        MapWindow& w = *opened.window;
        w.m_mapView->setSelection(MapCell{4, 1});
        QTRY_VERIFY(w.m_chartView->run());
        QTest::qWait(50);
        const int shared = w.m_chartView->width();
        QTest::mouseDClick(w.m_chartView, Qt::LeftButton);
        QVERIFY(w.chartLarge());
        QTRY_VERIFY(!w.m_mapView->isVisible());
        QTRY_VERIFY(w.m_chartView->width() > shared + 100);
        QTest::keyClick(&w, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!w.chartLarge());
        QTRY_VERIFY(w.m_mapView->isVisible());
        QTRY_COMPARE(w.m_chartView->width(), shared);
    }
};

QTEST_MAIN(TestMapWindowSharing)
#include "test_map_window_sharing.moc"
