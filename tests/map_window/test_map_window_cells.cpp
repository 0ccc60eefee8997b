// SPDX-License-Identifier: GPL-3.0-or-later

// The map window's cells under the mouse and the keyboard: hover names a cell and its outcome,
// a click selects it and shows its chart, the arrows move the selection, and "Apri
// nell'animazione" starts the animation with the cell's eight texts. CTest runs it on screens of
// device pixel ratio 1, 1.5 and 2.

#include "map_window_fixture.h"

#include "gain_scale.h"
#include "map_chart_view.h"
#include "map_form.h"
#include "map_view.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

using namespace zavrelo;
using namespace zavrelo::test;

Q_DECLARE_METATYPE(zavrelo::MapEntries)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

QPoint centreOf(MapView* view, MapCell cell)
{
    return cellRect(view->pictureLayout(), *view->map(), cell).center().toPoint();
}

// A stand-in for the animation: it writes its arguments, one a line, into a file beside it.
QString fakeAnimation(const QTemporaryDir& folder)
{
    const QString program = folder.filePath("zavrelo");
    QFile script(program);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return program;
}

QStringList readLines(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class TestMapWindowCells : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Numbers shown follow the locale: an Italian one shows the decimal comma.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        savedPath = qgetenv("PATH");
    }

    void init()
    {
        forgetSettings();
        qputenv("PATH", savedPath);
    }

    void cleanup() { opened.close(); }

    void hoverAndClickShowTheCell_data()
    {
        QTest::addColumn<MapEntries>("grid");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("description");
        QTest::addRow("the start-up scenario's own cell") << roundGrid() << 4 << 1 << "sonda X 400, vel. Y 1,0: sorvolo, guadagno 120%";
        QTest::addRow("a miss") << roundGrid() << 10 << 5 << "sonda X 1000, vel. Y 3,0: mancato";
        QTest::addRow("the Crash preset's own cell")
            << entries("crash", axis(Parameter::SondaX, "0", "700", "3"), axis(Parameter::SondaY, "550", "750", "3")) << 1 << 1
            << "sonda X 350, sonda Y 650: schianto al tick 221";
        QTest::addRow("single-precision values, two decimals")
            << entries("zavrelo-1", axis(Parameter::PlanetVel, "-2", "0", "41"), axis(Parameter::SondaVelY, "0.2", "3", "15"))
            << 20 << 4 << "velocità -1,00, vel. Y 1,0: sorvolo, guadagno 120%";
    }

    // At every device pixel ratio the cell under the pointer is the one drawn there.
    void hoverAndClickShowTheCell()
    {
        QFETCH(MapEntries, grid);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, description);
        openOn(grid);
        QCOMPARE(w->devicePixelRatioF(), qEnvironmentVariable("ZAVRELO_TEST_RATIO", "1").toDouble());

        const MapCell cell{column, row};
        const QPoint centre = centreOf(w->m_mapView, cell);
        QTest::mouseMove(w->m_mapView, centre);
        QCOMPARE(w->m_mapView->hoveredCell(), std::optional(cell));
        QCOMPARE(w->statusBar()->currentMessage(), description);

        const QImage shown = w->m_mapView->grab().toImage();
        const QPoint pixel = (QPointF(centre) * w->devicePixelRatioF()).toPoint();
        const Encounter& encounter = w->map()->cell(column, row);
        QCOMPARE(shown.pixelColor(pixel), cellColour(w->m_mapView->pictureLayout().scale, encounter));

        QTest::mouseClick(w->m_mapView, Qt::LeftButton, {}, centre);
        QCOMPARE(w->m_mapView->selection(), std::optional(cell));
        QCOMPARE(w->m_selectionLabel->text(), description);
        QTRY_VERIFY(w->m_chartView->run());
        QCOMPARE(w->m_chartView->run()->encounter.outcome, encounter.outcome);
        QCOMPARE(w->m_chartView->run()->encounter.gain, encounter.gain);
        QVERIFY(w->m_openButton->isEnabled());
        QVERIFY(w->m_saveChartButton->isEnabled());

        QTest::mouseMove(w->m_mapView, QPoint(1, 1));
        QCOMPARE(w->m_mapView->hoveredCell(), std::nullopt);
        QCOMPARE(w->statusBar()->currentMessage(), QString());
    }

    // The selected cell's frame shows on a crash's black as on white: a white band two pixels wide
    // or more, and a dark one, on each side of the cell.
    void selectionFrameShowsOnBlack()
    {
        openOn(entries("crash", axis(Parameter::SondaX, "0", "700", "3"), axis(Parameter::SondaY, "550", "750", "3")));
        const MapCell cell{1, 1};
        QCOMPARE(w->map()->cell(1, 1).outcome, Outcome::Crash);
        w->m_mapView->setSelection(cell);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QImage shown = w->m_mapView->grab().toImage();
        const qreal ratio = w->devicePixelRatioF();
        const QRectF r = cellRect(w->m_mapView->pictureLayout(), *w->map(), cell);
        // Outward from each edge, through the edge's middle: the longest runs of white and of dark.
        const auto runs = [&](QPointF from, QPointF step) {
            int white = 0, dark = 0, run = 0, darkRun = 0;
            for (int i = -int(6 * ratio); i <= int(6 * ratio); ++i) {
                const QPoint p = ((from * ratio) + step * i).toPoint();
                const QColor c = shown.pixelColor(p);
                run = c.lightness() > 230 ? run + 1 : 0;
                darkRun = c.lightness() < 40 ? darkRun + 1 : 0;
                white = std::max(white, run);
                dark = std::max(dark, darkRun);
            }
            return std::pair(white, dark);
        };
        for (const auto& [from, step] : {std::pair{QPointF(r.left(), r.center().y()), QPointF(-1, 0)},
                                         std::pair{QPointF(r.right(), r.center().y()), QPointF(1, 0)},
                                         std::pair{QPointF(r.center().x(), r.top()), QPointF(0, -1)},
                                         std::pair{QPointF(r.center().x(), r.bottom()), QPointF(0, 1)}}) {
            const auto [white, dark] = runs(from, step);
            QVERIFY2(white >= 2 * ratio && dark >= 2 * ratio, qPrintable(QStringLiteral("white %1, dark %2").arg(white).arg(dark)));
        }
    }

    // A double click on a fresh map: its first click selects the cell and opens the chart's pane,
    // which moves the cells; the second opens the cell the first one chose.
    void doubleClickOpensTheCellFirstClicked()
    {
        openOn(roundGrid());
        QVERIFY(!w->chartShown());
        // Counted here, not opened: the animation is not this test's.
        QObject::disconnect(w->m_mapView, &MapView::activated, w, nullptr);
        QSignalSpy opened(w->m_mapView, &MapView::activated);
        const MapCell cell{7, 2};
        const QPoint at = centreOf(w->m_mapView, cell);
        QTest::mousePress(w->m_mapView, Qt::LeftButton, {}, at);
        QTest::mouseRelease(w->m_mapView, Qt::LeftButton, {}, at);
        QCOMPARE(w->m_mapView->selection(), std::optional(cell));
        QVERIFY(w->chartShown());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY(cellAt(w->m_mapView->pictureLayout(), *w->map(), at) != std::optional(cell));
        // The second press of a double click comes as the double click itself, then its release.
        const QPointF local(at), global(w->m_mapView->mapToGlobal(at));
        QMouseEvent twice(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w->m_mapView, &twice);
        QTest::mouseRelease(w->m_mapView, Qt::LeftButton, {}, at);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(w->m_mapView->selection(), std::optional(cell));
    }

    // The first arrow picks the scenario's cell; the arrows then move one cell, ten with Shift,
    // and stop at the edges. Up is towards larger values.
    void arrowsMoveTheSelection()
    {
        openOn(roundGrid());
        w->m_mapView->setFocus();
        QCOMPARE(w->m_mapView->selection(), std::nullopt);
        const std::vector<std::pair<QTestEventList, MapCell>> steps = [] {
            const auto keys = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
                QTestEventList list;
                list.addKeyClick(key, modifiers);
                return list;
            };
            return std::vector<std::pair<QTestEventList, MapCell>>{
                {keys(Qt::Key_Left), {4, 1}},  {keys(Qt::Key_Right), {5, 1}},
                {keys(Qt::Key_Up), {5, 2}},    {keys(Qt::Key_Left, Qt::ShiftModifier), {0, 2}},
                {keys(Qt::Key_Down), {0, 1}},  {keys(Qt::Key_Down), {0, 0}},
                {keys(Qt::Key_Down), {0, 0}},  {keys(Qt::Key_Up, Qt::ShiftModifier), {0, 5}},
                {keys(Qt::Key_Right, Qt::ShiftModifier), {10, 5}}, {keys(Qt::Key_Right), {10, 5}},
                {keys(Qt::Key_Up), {10, 5}},
            };
        }();
        for (const auto& [keys, expected] : steps) {
            QTestEventList list = keys;
            list.simulate(w->m_mapView);
            QCOMPARE(w->m_mapView->selection(), std::optional(expected));
        }
        QCOMPARE(w->m_selectionLabel->text(), QString("sonda X 1000, vel. Y 3,0: mancato"));
    }

    // "Miglior guadagno" selects the fly-by with the largest gain among those on the animation's
    // plot: here sonda X 300, vel. Y 0,5 (187%), while sonda X 200 gains 299% off the plot.
    void bestGainIsSelected()
    {
        openOn(roundGrid());
        QTest::mouseClick(w->m_bestButton, Qt::LeftButton);
        const std::optional<MapCell> best = w->m_mapView->selection();
        QCOMPARE(best, std::optional(MapCell{3, 0}));
        const Encounter& chosen = w->map()->cell(best->column, best->row);
        QCOMPARE(chosen.outcome, Outcome::Flyby);
        QCOMPARE(chosen.onPlot, std::optional(true));
        QCOMPARE(w->m_selectionLabel->text(), QString("sonda X 300, vel. Y 0,5: sorvolo, guadagno 187%"));
        bool betterOffThePlot = false;
        for (int row = 0; row < w->map()->rows(); ++row)
            for (int column = 0; column < w->map()->columns(); ++column) {
                const Encounter& e = w->map()->cell(column, row);
                if (e.outcome == Outcome::Flyby && e.gain > chosen.gain) {
                    QCOMPARE(e.onPlot, std::optional(false));
                    betterOffThePlot = true;
                }
            }
        QVERIFY(betterOffThePlot);
        QVERIFY2(w->m_summaryLabel->text().contains(
                     "miglior guadagno 187% a sonda X 300, vel. Y 0,5 (fuori dal piano: 299% a sonda X 200, vel. Y 0,5)"),
                 qPrintable(w->m_summaryLabel->text()));
    }

    // An encounter off the animation's plot says so under the pointer, and opening it asks first:
    // "Annulla" starts nothing, "Apri" starts it.
    void openingACellOffThePlotAsksFirst_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("started");
        QTest::addRow("cancel") << QMessageBox::Cancel << false;
        QTest::addRow("open") << QMessageBox::Open << true;
    }

    void openingACellOffThePlotAsksFirst()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, started);
        QTemporaryDir folder;
        const QString program = fakeAnimation(folder);
        qputenv("PATH", QFile::encodeName(folder.path()));
        openOn(roundGrid());
        const MapCell cell{2, 0};
        QTest::mouseMove(w->m_mapView, QPoint(1, 1));
        QTest::mouseMove(w->m_mapView, centreOf(w->m_mapView, cell));
        QCOMPARE(w->statusBar()->currentMessage(),
                 QString("sonda X 200, vel. Y 0,5: sorvolo, guadagno 299%, fuori dal piano dell'animazione"));
        QTest::mouseClick(w->m_mapView, Qt::LeftButton, {}, centreOf(w->m_mapView, cell));

        QString asked;
        QTimer::singleShot(0, [&asked, answer] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked = box->text();
                box->button(answer)->click();
            }
        });
        QTest::keyClick(w->m_mapView, Qt::Key_Return);
        QVERIFY2(asked.contains("fuori dal piano dell'animazione"), qPrintable(asked));
        if (started) {
            QTRY_COMPARE_WITH_TIMEOUT(readLines(program + ".args"),
                                      QStringList({"--speed", "media", "--", "100", "600", "-1", "150", "200", "100", "0", "0.5"}), 10000);
        } else {
            QTest::qWait(300);
            QVERIFY(!QFile::exists(program + ".args"));
        }
    }

    // The command is `zavrelo -- TEXT×8` with the cell's values in place of the scenario's.
    void openingRunsTheAnimationWithTheCellsTexts()
    {
        QTemporaryDir folder;
        const QString program = fakeAnimation(folder);
        QVERIFY(!program.isEmpty());
        qputenv("PATH", QFile::encodeName(folder.path()));

        openOn(roundGrid());
        QCOMPARE(w->animationCommandForSelection(), std::nullopt);
        QVERIFY(!w->m_openButton->isEnabled());
        const MapCell cell{5, 1};
        QTest::mouseClick(w->m_mapView, Qt::LeftButton, {}, centreOf(w->m_mapView, cell));
        const QStringList arguments{"--speed", "media", "--", "100", "600", "-1", "150", "500", "100", "0", "1"};
        QCOMPARE(w->animationCommandForSelection(), std::optional(AnimationCommand{program, arguments}));

        // A double click on the cell starts it, as a process of its own.
        QTest::mouseDClick(w->m_mapView, Qt::LeftButton, {}, centreOf(w->m_mapView, cell));
        QTRY_COMPARE_WITH_TIMEOUT(readLines(program + ".args"), arguments, 10000);
        QFile::remove(program + ".args");
        QTest::mouseClick(w->m_openButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(readLines(program + ".args"), arguments, 10000);
    }

    // A text such as "-1" goes after "--", and a value typed as an exponent keeps its text.
    void openingKeepsTheScenariosOwnTexts()
    {
        QTemporaryDir folder;
        const QString program = fakeAnimation(folder);
        qputenv("PATH", QFile::encodeName(folder.path()));
        MapEntries grid = entries("zavrelo-3", axis(Parameter::PlanetMassa, "100", "500", "5"),
                                  axis(Parameter::SondaVelY, "0.5", "2.5", "5"));
        grid.texts[static_cast<std::size_t>(Parameter::SondaX)] = "9e2";
        openOn(grid);
        w->m_mapView->setSelection(MapCell{4, 0});
        const QStringList arguments{"--speed", "media", "--", "500", "800", "-1.5", "200", "9e2", "150", "-1", "0.5"};
        QCOMPARE(w->animationCommandForSelection(), std::optional(AnimationCommand{program, arguments}));
    }

    // Without the animation beside the program or on the PATH, a message says so.
    void noAnimationProgramIsExplained()
    {
        QTemporaryDir empty;
        qputenv("PATH", QFile::encodeName(empty.path()));
        openOn(roundGrid());
        w->m_mapView->setSelection(MapCell{4, 1});
        QCOMPARE(w->animationCommandForSelection(), std::nullopt);

        QString shown;
        QTimer::singleShot(0, [&shown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        QTest::mouseClick(w->m_openButton, Qt::LeftButton);
        QVERIFY2(shown.contains("«zavrelo»") && shown.contains("PATH"), qPrintable(shown));
    }

private:
    void openOn(const MapEntries& grid)
    {
        MapWindowSettings saved;
        saved.entries = grid;
        saveMapSettings(*openMapSettings(), saved);
        opened.open();
        w = opened.window.get();
    }

    QByteArray savedPath;
    OpenWindow opened;
    MapWindow* w = nullptr;
};

QTEST_MAIN(TestMapWindowCells)
#include "test_map_window_cells.moc"
