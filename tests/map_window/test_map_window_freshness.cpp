// SPDX-License-Identifier: GPL-3.0-or-later

// A map that no longer matches the form is dimmed with "da ricalcolare" over it; a new map the
// last rate says is quick is computed on its own once the typing stops; at start-up the map
// remembered is computed only when it is quick, else the window says why it waits.

#include "map_window_fixture.h"

#include "compute_estimate.h"
#include "map_form.h"
#include "map_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace zavrelo;
using namespace zavrelo::test;

namespace {

void type(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QCOMPARE(box->text(), text);
}

void remember(const MapEntries& entries, double msPerCellTick)
{
    MapWindowSettings saved;
    saved.entries = entries;
    saved.msPerCellTick = msPerCellTick;
    saveMapSettings(*openMapSettings(), saved);
}

} // namespace

class TestMapWindowFreshness : public QObject {
    Q_OBJECT

private slots:
    void init() { forgetSettings(); }
    void cleanup() { opened.close(); }

    // An edit dims the map; undoing it shows the map as it was.
    void editDimsTheMap()
    {
        remember(roundGrid(), 0);
        opened.open();
        MapWindow& w = *opened.window;
        const QImage fresh = w.m_mapView->grab().toImage();
        QVERIFY(!w.m_mapView->isStale());

        type(w.m_form->m_ticksBox, "1999");
        QVERIFY(w.m_mapView->isStale());
        w.m_mapView->setFocus();
        const QImage dimmed = w.m_mapView->grab().toImage();
        QVERIFY(dimmed != fresh);
        // Dimmed towards white: the plot's centre is lighter than it was.
        const QPoint centre = w.m_mapView->pictureLayout().plot.center().toPoint() * dimmed.devicePixelRatio();
        QVERIFY(qGray(dimmed.pixel(centre)) >= qGray(fresh.pixel(centre)));

        type(w.m_form->m_ticksBox, "2000");
        QVERIFY(!w.m_mapView->isStale());
        w.m_mapView->setFocus(); // as when the first picture was taken
        QCOMPARE(w.m_mapView->grab().toImage(), fresh);
        // A bad entry leaves the map out of date too.
        type(w.m_form->m_xAxis.steps, "1");
        QVERIFY(w.m_mapView->isStale());
    }

    // A quick map is computed 300 ms after the last key, with no "Calcola"; a slow one waits.
    void quickMapsComputeOnTheirOwn()
    {
        remember(roundGrid(), 1e-6);
        opened.open();
        MapWindow& w = *opened.window;
        QSignalSpy& done = *opened.done;
        type(w.m_form->m_xAxis.to, "900");
        QVERIFY(w.m_mapView->isStale());
        QVERIFY(!w.computing()); // the typing may go on
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, smallMapTimeout);
        QCOMPARE(w.map()->request().x.to, 900.0);
        QVERIFY(!w.m_mapView->isStale());

        w.m_form->setEntries(largeMap());
        QVERIFY(w.m_mapView->isStale());
        QTest::qWait(600);
        QVERIFY(!w.computing());
        QCOMPARE(done.count(), 2);
        QVERIFY(w.m_computeButton->isEnabled());
    }

    // The estimate at start-up: at the rate remembered, a large map waits for "Calcola" and the
    // window says how long it would take; without a rate, a map larger than the default waits.
    void startUpComputesOnlyAQuickMap_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("why");
        QTest::addRow("a rate remembered") << 1e-4 << "La mappa dell'ultima volta richiederebbe circa 43 min 41 s: premere «Calcola» per calcolarla.";
        QTest::addRow("no rate yet") << 0.0 << "La mappa dell'ultima volta è grande (262.144 incontri): premere «Calcola» per calcolarla.";
    }

    void startUpComputesOnlyAQuickMap()
    {
        QFETCH(double, rate);
        QFETCH(QString, why);
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        remember(largeMap(), rate);
        MapWindow w;
        QSignalSpy done(&w, &MapWindow::computationDone);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(100);
        QVERIFY(!w.map());
        QVERIFY(!w.computing());
        QCOMPARE(w.m_summaryLabel->text(), why);
        QVERIFY(w.m_computeButton->isEnabled());
        QCOMPARE(w.m_form->entries(), largeMap());
        QLocale::setDefault(QLocale::c());
    }

    // At a rate that makes it quick, the same large map is computed at start-up.
    void startUpComputesAMapEstimatedQuick()
    {
        remember(largeMap(), 1e-12);
        MapWindow w;
        w.show();
        QVERIFY(w.computing());
        w.m_cancelButton->click();
    }

    void estimates()
    {
        const MapRequest request = *readEntries(roundGrid()).request; // 11 × 6 cells of 2000 ticks
        QCOMPARE(mapWork(request), 132000.0);
        QCOMPARE(estimatedTime(request, 0.001), std::chrono::milliseconds(132));
        QCOMPARE(measuredRate(66, 2000, std::chrono::milliseconds(132)), std::optional<double>(0.001));
        // A map too quick to time on a fast computer still gives a rate, slower than the true one,
        // under which the same map counts as quick.
        QCOMPARE(measuredRate(66, 2000, std::chrono::milliseconds(2)), std::optional<double>(5.0 / 132000.0));
        QVERIFY(estimatedTime(request, *measuredRate(66, 2000, std::chrono::milliseconds(0))) < automaticLimit);
        QCOMPARE(measuredRate(0, 2000, std::chrono::milliseconds(100)), std::nullopt);

        // However slow the rate, the largest map is long, never a count that wrapped round.
        const MapRequest largest = *readEntries(entries("orbita", axis(Parameter::SondaX, "690", "710", "1024"),
                                                        axis(Parameter::SondaY, "240", "260", "1024"), "100000"))
                                        .request;
        for (const double rate : {fastestRate, slowestRate, 1e300})
            QVERIFY2(estimatedTime(largest, rate) > startUpLimit, qPrintable(QString::number(rate)));
    }

private:
    OpenWindow opened;
};

QTEST_MAIN(TestMapWindowFreshness)
#include "test_map_window_freshness.moc"
