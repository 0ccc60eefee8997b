// SPDX-License-Identifier: GPL-3.0-or-later

// The map window computes in the background: its default map is the model's, "Annulla" stops a
// large map at once, a second "Calcola" replaces the map being computed, closing ends it cleanly.

#include "map_window_fixture.h"

#include "map_computation.h"
#include "map_form.h"
#include "map_report.h"
#include "map_view.h"
#include "presets.h"
#include "text_size.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>

using namespace zavrelo;
using namespace zavrelo::test;

namespace {

// Starts a map that takes minutes and waits until its progress shows.
void startLargeMap(MapWindow& w)
{
    w.m_form->setEntries(largeMap());
    QVERIFY(w.m_computeButton->isEnabled());
    QTest::mouseClick(w.m_computeButton, Qt::LeftButton);
    QVERIFY(w.computing());
    QVERIFY(w.m_cancelButton->isEnabled());
    QCOMPARE(w.map()->columns(), 512);
    // The progress bar moves while the event loop runs.
    QTRY_VERIFY_WITH_TIMEOUT(w.m_progressBar->value() > 0, smallMapTimeout);
    QVERIFY(w.computing());
}

} // namespace

class TestMapWindowCompute : public QObject {
    Q_OBJECT

private slots:
    void init() { forgetSettings(); }

    // The window opens on the start-up scenario over the probe's start x and its y velocity, and
    // computes that map at once, cell for cell the model's and zavrelo-map's for the same grid.
    void defaultsComputeTheModelsMap()
    {
        MapWindow w;
        QSignalSpy done(&w, &MapWindow::computationDone);
        w.show();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, smallMapTimeout);

        const MapRequest expected{"zavrelo-1", presetTexts(presetFor("Zavrelo 1")), Axis{Parameter::SondaX, 0, 1000, 201},
                               Axis{Parameter::SondaVelY, 0.2, 3, 141}, 2000};
        QVERIFY(w.map());
        QVERIFY(w.map()->complete());
        QCOMPARE(w.map()->request().preset, expected.preset);
        const std::string shown = mapCsv(*w.map());
        const std::string model = mapCsv(computeMap(expected));
        QCOMPARE(shown.size(), model.size());
        QVERIFY(shown == model);
        QProcess tool;
        tool.start(QStringLiteral(ZAVRELO_MAP_PATH),
                   {"--preset", "Zavrelo 1", "--x", "sonda_x=0:1000:201", "--y", "sonda_vel_y=0.2:3:141", "--csv", "-"});
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), 0);
        const QByteArray printed = tool.readAllStandardOutput();
        QCOMPARE(printed.size(), qsizetype(shown.size()));
        QVERIFY(printed == QByteArray::fromStdString(shown));
        // Each cell opens in the animation with texts that fit its boxes: "415", "1.432".
        for (int row = 0; row < w.map()->rows(); ++row)
            for (int column = 0; column < w.map()->columns(); ++column) {
                const ParameterTexts texts = w.map()->cellTexts(column, row);
                const std::string& x = texts[std::size_t(Parameter::SondaX)];
                const std::string& vy = texts[std::size_t(Parameter::SondaVelY)];
                QVERIFY2(x.size() <= 4 && vy.size() <= 5, (x + " " + vy).c_str());
            }
        QCOMPARE(w.m_progressBar->value(), 201 * 141);
        QVERIFY(w.m_computeButton->isEnabled());
        QVERIFY(!w.m_cancelButton->isEnabled());
    }

    // While the map is computed the window answers, the rows fill in from the computation, and
    // "Annulla" ends it within a second, the window ready for the next map.
    void cancelStopsALargeMapAtOnce()
    {
        OpenWindow opened;
        opened.open();
        MapWindow& w = *opened.window;
        QSignalSpy& done = *opened.done;
        startLargeMap(w);

        QElapsedTimer sinceCancel;
        sinceCancel.start();
        QTest::mouseClick(w.m_cancelButton, Qt::LeftButton);
        QVERIFY(!w.computing());
        QVERIFY2(w.m_progressBar->text().endsWith("annullato"), qPrintable(w.m_progressBar->text()));
        QVERIFY(!w.m_cancelButton->isEnabled());
        QVERIFY(w.m_computeButton->isEnabled());
        QVERIFY(done.count() == 2 || done.wait(5000));
        QVERIFY2(sinceCancel.elapsed() < 1000, qPrintable(QString("ended %1 ms after the cancel").arg(sinceCancel.elapsed())));
        QVERIFY(!w.map()->complete());
        QVERIFY(w.m_summaryLabel->text().startsWith("Calcolo annullato"));

        w.m_form->setEntries(roundGrid());
        QTest::mouseClick(w.m_computeButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 3, smallMapTimeout);
        QVERIFY(w.map()->complete());
        QCOMPARE(w.map()->columns(), 11);
    }

    // The progress of a map of half a million cells fits its bar at the smallest window and at
    // every zoom, in a shorter form where the longest does not fit.
    void progressFitsItsBar()
    {
        OpenWindow opened;
        opened.open();
        MapWindow& w = *opened.window;
        w.resize(w.minimumSize());
        startLargeMap(w);
        for (int step = 0; step < int(zoomFactors.size()); ++step) {
            w.setZoomStep(step);
            QTest::qWait(250);
            const QString text = w.m_progressBar->text();
            QVERIFY2(QFontMetrics(w.m_progressBar->font()).horizontalAdvance(text) <= w.m_progressBar->contentsRect().width(),
                qPrintable(QString("zoom step %1: %2").arg(step).arg(text)));
        }
        QVERIFY(w.computing());
        w.m_cancelButton->click();
        QVERIFY(opened.done->count() == 2 || opened.done->wait(5000));
    }

    // A second "Calcola" cancels the map being computed and starts the new one; only the new one
    // reports its end.
    void secondCalculationReplacesTheFirst()
    {
        OpenWindow opened;
        opened.open();
        MapWindow& w = *opened.window;
        const QSignalSpy& done = *opened.done;
        startLargeMap(w);

        w.m_form->setEntries(roundGrid());
        QTest::mouseClick(w.m_computeButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, smallMapTimeout);
        QVERIFY(w.map()->complete());
        QCOMPARE(w.map()->columns(), 11);
        QCOMPARE(w.map()->rows(), 6);
        QTest::qWait(200);
        QCOMPARE(done.count(), 2);
    }

    // Closing the window during a computation cancels it; the window goes without waiting for
    // the map's end.
    void closingDuringAComputationEndsIt()
    {
        auto w = std::make_unique<MapWindow>();
        w->show();
        startLargeMap(*w);

        QElapsedTimer closing;
        closing.start();
        QVERIFY(w->close());
        QVERIFY(!w->computing());
        w.reset();
        QVERIFY2(closing.elapsed() < 1000, qPrintable(QString("closing took %1 ms").arg(closing.elapsed())));
    }

    // Nothing is computed from bad entries, not even at start-up.
    void badSettingsComputeNothingAtStartUp()
    {
        MapWindowSettings saved;
        saved.entries.x.steps = "1";
        saveMapSettings(*openMapSettings(), saved);

        MapWindow w;
        QSignalSpy done(&w, &MapWindow::computationDone);
        w.show();
        QTest::qWait(100);
        QVERIFY(!w.map());
        QCOMPARE(done.count(), 0);
        QVERIFY(!w.m_computeButton->isEnabled());
        QVERIFY(w.m_form->m_xAxis.message->isVisibleTo(w.m_form));
    }
};

QTEST_MAIN(TestMapWindowCompute)
#include "test_map_window_compute.moc"
