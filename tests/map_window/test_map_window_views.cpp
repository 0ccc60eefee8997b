// SPDX-License-Identifier: GPL-3.0-or-later

// Exploring the map: a rectangle dragged on it or Ctrl with the wheel zooms, "Tutta la mappa"
// returns to the ranges the map started from, and "Indietro" and "Avanti" walk the views computed
// as a browser walks its pages, showing at once those whose cells are held.

#include "map_window_fixture.h"

#include "map_form.h"
#include "map_view.h"
#include "view_history.h"
#include "zoom.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QWheelEvent>

#include <cmath>

using namespace zavrelo;
using namespace zavrelo::test;

Q_DECLARE_METATYPE(zavrelo::MapEntries)

namespace {

QPoint centreOf(MapView* view, MapCell cell)
{
    return cellRect(view->pictureLayout(), *view->map(), cell).center().toPoint();
}

// The cells of the value centre, as they reach the pixel a point falls in.
QPointF cellCentre(MapView* view, MapCell cell) { return cellRect(view->pictureLayout(), *view->map(), cell).center(); }

// The axis spans the range to within the pixel a drag's ends fall in, in as many steps as before.
void expectRange(const AxisEntry& got, const AxisEntry& wanted, double pixelWidth)
{
    QCOMPARE(got.parameter, wanted.parameter);
    QCOMPARE(got.steps, wanted.steps);
    for (const auto& [text, value] : {std::pair{got.from, wanted.from}, std::pair{got.to, wanted.to}}) {
        QVERIFY2(std::fabs(text.toDouble() - value.toDouble()) <= pixelWidth,
                 qPrintable(text + " for " + value));
        QVERIFY2(text.size() <= value.size() + 2, qPrintable(text + ": too many digits for " + value));
    }
}

// The values one pixel spans along each axis of the map shown.
QPointF pixelWidth(MapView* view)
{
    const MapLayout& l = view->pictureLayout();
    const Axis& x = view->map()->request().x;
    const Axis& y = view->map()->request().y;
    return {std::fabs(x.to - x.from) / (x.steps - 1) / (l.plot.width() / x.steps),
            std::fabs(y.to - y.from) / (y.steps - 1) / (l.plot.height() / y.steps)};
}

void drag(MapView* view, QPoint from, QPoint to)
{
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    QTest::mouseMove(view, (from + to) / 2);
    QTest::mouseMove(view, to);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
}

void wheel(MapView* view, QPointF at, int angle, Qt::KeyboardModifiers modifiers)
{
    QWheelEvent event(at, view->mapToGlobal(at), {}, QPoint(0, angle), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &event);
}

// A complete map of the round grid's request over other ranges, its cells all misses.
EncounterMap filledMap(int columns, int rows)
{
    MapEntries e = roundGrid();
    e.x.steps = QString::number(columns);
    e.y.steps = QString::number(rows);
    EncounterMap map(*readEntries(e).request);
    const std::vector<Encounter> row(static_cast<std::size_t>(columns));
    for (int r = 0; r < rows; ++r)
        map.setRow(r, row);
    return map;
}

} // namespace

class TestMapWindowViews : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        opened.openOn(roundGrid());
        w = opened.window.get();
        done = opened.done.get();
    }

    void cleanup() { opened.close(); }

    // The rectangle from one cell's centre to another's becomes the axes' ranges, in as many
    // steps; "Indietro" shows the first map again at once, pixel for pixel with its selection,
    // and "Avanti" the zoomed one.
    void rectangleZoomsAndBackRestores()
    {
        MapView* view = w->m_mapView;
        QVERIFY(!w->m_backAction->isEnabled());
        QTest::mouseClick(view, Qt::LeftButton, {}, centreOf(view, {7, 4}));
        QCOMPARE(view->selection(), std::optional<MapCell>(MapCell{7, 4}));
        // The chart's pane opens beside the map, which is then laid out anew.
        QVERIFY(w->chartShown());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QImage before = view->grab().toImage();

        const QPointF pixel = pixelWidth(view);
        drag(view, centreOf(view, {2, 1}), centreOf(view, {5, 3}));
        expectRange(w->m_form->entries().x, axis(Parameter::SondaX, "200", "500", "11"), pixel.x());
        expectRange(w->m_form->entries().y, axis(Parameter::SondaVelY, "1", "2", "6"), pixel.y());
        QTRY_COMPARE_WITH_TIMEOUT(done->count(), 2, smallMapTimeout);
        QCOMPARE(w->map()->request().x.from, w->m_form->entries().x.from.toDouble());
        QCOMPARE(w->map()->request().y.to, w->m_form->entries().y.to.toDouble());
        QCOMPARE(w->map()->columns(), 11);
        QVERIFY(w->m_backAction->isEnabled());
        QVERIFY(!w->m_forwardAction->isEnabled());
        QVERIFY(w->m_homeAction->isEnabled());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QImage zoomed = view->grab().toImage();
        QVERIFY(zoomed != before);

        w->m_backAction->trigger();
        QVERIFY(!w->computing());
        QVERIFY(w->map()->complete());
        QCOMPARE(w->m_form->entries(), roundGrid());
        QCOMPARE(view->selection(), std::optional<MapCell>(MapCell{7, 4}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(view->grab().toImage(), before);
        QVERIFY(w->m_forwardAction->isEnabled());

        w->m_forwardAction->trigger();
        QVERIFY(!w->computing());
        QCOMPARE(w->m_form->entries(), w->m_history.current()->entries);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(view->grab().toImage(), zoomed);
        QCOMPARE(done->count(), 2);
    }

    // Alt+Left and Alt+Right, and the mouse's back and forward buttons, walk the history too.
    void keysAndMouseButtonsWalkTheHistory()
    {
        MapView* view = w->m_mapView;
        drag(view, centreOf(view, {0, 0}), centreOf(view, {5, 5}));
        QTRY_COMPARE_WITH_TIMEOUT(done->count(), 2, smallMapTimeout);
        const MapEntries zoomed = w->m_form->entries();
        QVERIFY(zoomed != roundGrid());

        QTest::keyClick(view, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(w->m_form->entries(), roundGrid());
        QCOMPARE(w->map()->request().x.to, 1000.0);
        QTest::keyClick(view, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(w->m_form->entries(), zoomed);
        QTest::mouseClick(view, Qt::BackButton, {}, centreOf(view, {1, 1}));
        QCOMPARE(w->m_form->entries(), roundGrid());
        QTest::mouseClick(view, Qt::ForwardButton, {}, centreOf(view, {1, 1}));
        QCOMPARE(w->m_form->entries(), zoomed);
        QCOMPARE(w->map()->request().x.to, zoomed.x.to.toDouble());
        QCOMPARE(done->count(), 2);
    }

    // Ctrl with the wheel zooms about the value under the pointer, which stays where it is; one
    // notch in shrinks the ranges to 0.8, one out grows them by 1.25. Without Ctrl nothing changes.
    void wheelZoomsAboutThePointer()
    {
        MapView* view = w->m_mapView;
        const QPointF scenario = cellCentre(view, {4, 1}); // sonda X 400, vel. Y 1
        wheel(view, scenario, 120, Qt::NoModifier);
        QCOMPARE(w->m_form->entries(), roundGrid());
        QVERIFY(!w->computing());

        wheel(view, scenario, 120, Qt::ControlModifier);
        QCOMPARE(w->m_form->entries().x, axis(Parameter::SondaX, "80", "880", "11"));
        QCOMPARE(w->m_form->entries().y, axis(Parameter::SondaVelY, "0.6", "2.6", "6"));
        QTRY_COMPARE_WITH_TIMEOUT(done->count(), 2, smallMapTimeout);

        wheel(view, cellCentre(view, {4, 1}), -120, Qt::ControlModifier); // 80 + 4 × 80 = 400 again
        QCOMPARE(w->m_form->entries().x, axis(Parameter::SondaX, "0", "1000", "11"));
        QCOMPARE(w->m_form->entries().y, axis(Parameter::SondaVelY, "0.5", "3", "6"));
        // The same ranges as the first map: its cells are held and shown at once.
        QVERIFY(!w->computing());
        QVERIFY(w->map()->complete());
    }

    // "Tutta la mappa" and Home return to the ranges of the last map asked for with "Calcola",
    // as a new view after the zooms.
    void wholeMapReturnsToTheStartingRanges()
    {
        MapView* view = w->m_mapView;
        const double pixel = pixelWidth(view).x(); // the first drag's error carries into the second
        drag(view, centreOf(view, {2, 1}), centreOf(view, {5, 3}));
        QTRY_COMPARE_WITH_TIMEOUT(done->count(), 2, smallMapTimeout);
        drag(view, centreOf(view, {0, 0}), centreOf(view, {5, 5}));
        QTRY_COMPARE_WITH_TIMEOUT(done->count(), 3, smallMapTimeout);
        const MapEntries zoomedTwice = w->m_form->entries();
        expectRange(zoomedTwice.x, axis(Parameter::SondaX, "200", "350", "11"), 2 * pixel);

        view->setFocus();
        QTest::keyClick(view, Qt::Key_Home);
        QCOMPARE(w->m_form->entries(), roundGrid());
        QVERIFY(!w->m_homeAction->isEnabled());
        QVERIFY(w->m_backAction->isEnabled());
        w->m_backAction->trigger();
        QCOMPARE(w->m_form->entries(), zoomedTwice);

        // A new "Calcola" sets the ranges Home returns to.
        QLineEdit* to = w->m_form->m_xAxis.to;
        to->setText("300");
        QTest::mouseClick(w->m_computeButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(done->count(), 4, smallMapTimeout);
        QVERIFY(!w->m_homeAction->isEnabled());
        QVERIFY(!w->m_forwardAction->isEnabled());
    }

    // The colour list redraws the same map by another quantity, at once: the selection's text
    // follows, and the colouring is a view of its own that "Indietro" leaves.
    void colouringIsAViewOfTheSameMap()
    {
        MapView* view = w->m_mapView;
        QComboBox* list = w->m_colouringList;
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->itemText(0), QString("guadagno"));
        view->setSelection(MapCell{4, 1});
        const QImage byGain = view->grab().toImage();
        QVERIFY(w->m_selectionLabel->text().contains("guadagno"));

        const QStringList words{"distanza minima", "tick nella sfera", "deviazione"};
        QList<QImage> pictures{byGain};
        for (int i = 1; i < 4; ++i) {
            list->setCurrentIndex(i);
            emit list->activated(i);
            QCOMPARE(view->colouring(), MapColouring(list->currentData().toInt()));
            QVERIFY(!w->computing());
            const QString label = w->m_selectionLabel->text();
            QVERIFY2(label.contains(words[i - 1]) && !label.contains("guadagno"), qPrintable(label));
            const QImage picture = view->grab().toImage();
            for (const QImage& other : pictures)
                QVERIFY(picture != other);
            pictures << picture;
        }
        w->m_backAction->trigger();
        QCOMPARE(list->currentText(), QString("tempo nella sfera"));
        QCOMPARE(view->grab().toImage(), pictures[2]);
        w->m_backAction->trigger();
        w->m_backAction->trigger();
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(view->selection(), std::optional<MapCell>(MapCell{4, 1}));
        QCOMPARE(view->grab().toImage(), byGain);
        QCOMPARE(done->count(), 1);
    }

    // A view whose cells are not held (its computation was cancelled) is computed again.
    void viewNotHeldIsComputedAgain()
    {
        w->m_form->setEntries(largeMap());
        QTest::mouseClick(w->m_computeButton, Qt::LeftButton);
        QTest::mouseClick(w->m_cancelButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(done->count(), 2, smallMapTimeout);
        w->m_form->setEntries(roundGrid());
        QTest::mouseClick(w->m_computeButton, Qt::LeftButton);
        QVERIFY(!w->computing()); // held since the window opened
        w->m_backAction->trigger();
        QVERIFY(w->computing());
        QCOMPARE(w->map()->columns(), 512);
        QCOMPARE(w->m_form->entries(), largeMap());
        QTest::mouseClick(w->m_cancelButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(done->count(), 3, smallMapTimeout);
    }

    // Zooming into the centre again and again goes on until the values no longer differ, then
    // says so and stays at the last map, which it draws with its axes' ends.
    void zoomStopsWhereTheValuesNoLongerDiffer()
    {
        w->m_form->setEntries(entries("zavrelo-1", axis(Parameter::SondaX, "0", "1000", "11"),
                                      axis(Parameter::SondaY, "0", "800", "11")));
        QTest::mouseClick(w->m_computeButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(done->count(), 2, smallMapTimeout);
        MapView* view = w->m_mapView;
        bool refused = false;
        for (int zoom = 0; zoom < 20 && !refused; ++zoom) {
            const QPoint centre = view->pictureLayout().plot.center().toPoint();
            const int computed = done->count();
            drag(view, centre - QPoint(10, 10), centre + QPoint(10, 10));
            if (w->computing())
                QTRY_COMPARE_WITH_TIMEOUT(done->count(), computed + 1, smallMapTimeout);
            refused = w->statusBar()->currentMessage().startsWith(QStringLiteral("Non si può ingrandire oltre"));
        }
        QVERIFY(refused);
        QVERIFY(w->map()->complete());
        QVERIFY(!finerThanPrecision(w->map()->request().x));
        QVERIFY(!finerThanPrecision(w->map()->request().y));
        const Axis& x = w->map()->request().x;
        const Axis& y = w->map()->request().y;
        QVERIFY(std::min(std::fabs(x.to - x.from), std::fabs(y.to - y.from)) < 1e-9);
        QVERIFY(!view->grab().toImage().isNull());
    }

    // A zoom's ends are rounded to a tenth of the new step, short texts that keep the range to
    // within a tenth of a step, at most 15 decimals.
    void zoomEndsToATenthOfTheStep_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("fromText");
        QTest::addColumn<QString>("toText");
        QTest::addRow("steps of 0.11") << 0.123456 << 1.234567 << "11" << "0.12" << "1.23";
        QTest::addRow("steps of 2.2") << 12.3456 << 21.0 << "5" << "12.3" << "21";
        QTest::addRow("negative, steps of 0.49") << -0.98765 << -0.01234 << "3" << "-0.99" << "-0.01";
        QTest::addRow("steps of 216") << 123.456 << 987.654 << "5" << "123" << "988";
        QTest::addRow("one unit in the last place") << 400.0 << 400.00000000000006 << "2" << "400" << "400.000000000000057";
    }

    void zoomEndsToATenthOfTheStep()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(QString, steps);
        QFETCH(QString, fromText);
        QFETCH(QString, toText);
        const AxisEntry zoomed = zoomedAxis(axis(Parameter::SondaX, "0", "1000", steps.toLatin1().constData()), from, to);
        QCOMPARE(zoomed.steps, steps);
        QCOMPARE(zoomed.from, fromText);
        QCOMPARE(zoomed.to, toText);
    }

    // A map is shown at once only for the very request it was computed for: any one entry
    // changed alone computes anew, and the held map comes back for the entries it had.
    void heldMapOnlyForItsOwnRequest_data()
    {
        QTest::addColumn<MapEntries>("changed");
        MapEntries e = roundGrid();
        e.ticks = "2001";
        QTest::addRow("tick massimi") << e;
        e = roundGrid();
        e.texts[std::size_t(Parameter::SondaVelX)] = "0.5";
        QTest::addRow("a scenario text") << e;
        e = roundGrid();
        e.x.steps = "12";
        QTest::addRow("x steps") << e;
        e = roundGrid();
        e.y.to = "2.9";
        QTest::addRow("y to") << e;
    }

    void heldMapOnlyForItsOwnRequest()
    {
        QFETCH(MapEntries, changed);
        w->m_form->setEntries(changed);
        QTest::mouseClick(w->m_computeButton, Qt::LeftButton);
        QVERIFY(w->computing());
        QTRY_COMPARE_WITH_TIMEOUT(done->count(), 2, smallMapTimeout);
        QVERIFY(sameRequest(w->map()->request(), *readEntries(changed).request));
        w->m_form->setEntries(roundGrid());
        QTest::mouseClick(w->m_computeButton, Qt::LeftButton);
        QVERIFY(!w->computing());
        QVERIFY(sameRequest(w->map()->request(), *readEntries(roundGrid()).request));
    }

    // The history drops the views ahead of the current one when a new view is recorded, and
    // records a view once however often it is asked for again.
    void historyWalksAsABrowser()
    {
        ViewHistory history;
        QVERIFY(!history.current());
        QVERIFY(!history.back());
        MapEntries a = roundGrid(), b = a, c = a, d = a;
        b.x.to = "500";
        c.x.to = "250";
        d.x.to = "125";
        history.record(a, MapColouring::Gain);
        history.record(b, MapColouring::Gain);
        history.record(b, MapColouring::Gain);
        history.record(c, MapColouring::Gain);
        history.setSelection(MapCell{1, 2});
        QCOMPARE(history.back()->entries, b);
        QCOMPARE(history.back()->entries, a);
        QVERIFY(!history.back());
        QCOMPARE(history.current()->entries, a);
        QCOMPARE(history.forward()->entries, b);
        const MapViewState* again = history.forward();
        QCOMPARE(again->entries, c);
        QCOMPARE(again->selection, std::optional<MapCell>(MapCell{1, 2}));
        history.back();
        history.record(d, MapColouring::Gain);
        QVERIFY(!history.canGoForward());
        QCOMPARE(history.back()->entries, b);
        QCOMPARE(history.back()->entries, a);

        ViewHistory many;
        for (std::size_t i = 0; i < ViewHistory::maxViews + 5; ++i) {
            MapEntries e = a;
            e.x.to = QString::number(100 + i);
            many.record(e, MapColouring::Gain);
        }
        std::size_t steps = 0;
        while (many.back())
            ++steps;
        QCOMPARE(steps, ViewHistory::maxViews - 1);
        QCOMPARE(many.current()->entries.x.to, QString::number(105));
    }

    // The held maps stay within their bound, the oldest going first; a map larger than the bound
    // or not complete is not kept, and one kept again replaces its older copy.
    void heldMapsStayWithinTheirBound()
    {
        HeldMaps held;
        const EncounterMap large = filledMap(1024, 1024);
        const EncounterMap mid = filledMap(1024, 400);
        QVERIFY(HeldMaps::bytesOf(large) <= HeldMaps::maxBytes);
        QVERIFY(HeldMaps::bytesOf(large) + HeldMaps::bytesOf(mid) > HeldMaps::maxBytes);
        held.keep(large, std::chrono::milliseconds(5));
        held.keep(mid, std::chrono::milliseconds(3));
        QCOMPARE(held.size(), std::size_t(1));
        QVERIFY(!held.find(large.request()));
        QCOMPARE(held.find(mid.request())->elapsed, std::chrono::milliseconds(3));

        EncounterMap partial(mid.request());
        held.keep(partial, std::chrono::milliseconds(1));
        QCOMPARE(held.find(mid.request())->elapsed, std::chrono::milliseconds(3));

        held.keep(mid, std::chrono::milliseconds(4));
        QCOMPARE(held.size(), std::size_t(1));
        QCOMPARE(held.find(mid.request())->elapsed, std::chrono::milliseconds(4));

        for (int columns = 2; columns < 2 + int(HeldMaps::maxMaps) + 3; ++columns)
            held.keep(filledMap(columns, 3), std::chrono::milliseconds(columns));
        QCOMPARE(held.size(), HeldMaps::maxMaps);
        QVERIFY(!held.find(filledMap(4, 3).request()));
        QVERIFY(held.find(filledMap(12, 3).request()));
        QVERIFY(held.bytes() <= HeldMaps::maxBytes);
    }

private:
    OpenWindow opened;
    MapWindow* w = nullptr;
    QSignalSpy* done = nullptr;
};

QTEST_MAIN(TestMapWindowViews)
#include "test_map_window_views.moc"
