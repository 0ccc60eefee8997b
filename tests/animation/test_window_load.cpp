// SPDX-License-Identifier: GPL-3.0-or-later

// The window as it opens: idle, its markers at the typed places, the plot view set up.

#include "window_fixture.h"

#include "combo_box.h"
#include "design_size.h"
#include "enabling.h"
#include "label.h"
#include "marker.h"
#include "panel.h"
#include "plot_view.h"
#include "status_bar.h"
#include "text_box.h"
#include "version.h"
#include "zavrelo.h"

#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace zavrelo;
using namespace zavrelo::test;

// Checks the window as it stands right after opening; no test here starts a run. init() builds and
// activates a new window for each test function and data row, so changes such as the resize, the
// drawn circle or the enabled pause button do not reach the next one. Some tests read the
// controls' properties and the run state, others compare pixels. For pixels, grab() gives the plot
// view with its markers and tick marks, while surface() gives only the drawing kept beneath them,
// which is blank at first.
class TestWindowLoad : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensIdle();
    void opensInTopLeftCorner();
    void frameOfTheRunState();
    void markersAtTypedPlaces();
    void focusOnStart();
    void tabOrder();
    void plotViewScale();
    void tickMarksOnEdgeMiddles_data();
    void tickMarksOnEdgeMiddles();
    void axisLabelsInCorners_data();
    void axisLabelsInCorners();
    void drawingSettings();
    void resizingMovesOnlyStatusBar();
    void statusBarClockUnderC();
    void controlsByName();
    void labelsByName_data();
    void labelsByName();
    void everyControlHasAName();

private:
    // The expected focus order, starting at btnAvvia and ending at picMonitor.
    QList<QWidget*> tabChain() const;

    std::unique_ptr<Zavrelo> w;
};

void TestWindowLoad::init()
{
    w = std::make_unique<Zavrelo>();
    w->show();
    // focusOnStart and tabOrder read QApplication::focusWidget(), which is null while no window of
    // the application is active, so exposure alone would not be enough.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void TestWindowLoad::cleanup() { w.reset(); }

void TestWindowLoad::opensIdle()
{
    // The version is the project's, from its one definition.
    QCOMPARE(w->windowTitle(), QStringLiteral("Zavrelo vers ") + QLatin1String(programVersion));
    QCOMPARE(w->btnAvvia->text(), QStringLiteral("&Avvia"));
    QCOMPARE(w->btnPausa->text(), QStringLiteral("&Interrompi"));
    QCOMPARE(w->btnUscita->text(), QStringLiteral("&Uscita"));
    QVERIFY(w->btnAvvia->isEnabled());
    QVERIFY(!w->btnPausa->isEnabled());
    QVERIFY(w->btnUscita->isEnabled());
    QVERIFY(w->picParam->isEnabled());
    QVERIFY(!w->clock->isActive());
    QVERIFY(!w->lblSfera->isVisible());
    // The crash banner counts as absent when its caption is empty, whereas lblSfera is checked
    // through its visibility.
    QCOMPARE(w->lblCrash->caption(), QString());
    QCOMPARE(w->lblDist->caption(), QString());
    QCOMPARE(w->lblModVel->caption(), QString());
    QCOMPARE(w->lblGuadagno->caption(), QString());
    QCOMPARE(w->statusBar->hint(), QString());
    // The line break at the end belongs to the expected text. frameOfTheRunState still expects
    // planet_x to be 600 in the same opening state.
    QCOMPARE(w->txtPlanetX->text(), QStringLiteral("600\r\n"));
    QCOMPARE(w->cmbVelox->currentText(), QStringLiteral("max"));
    // The markers are already showing at this point, so a blank surface also means that they are
    // not drawn into it.
    QVERIFY(surfaceIsBlank(w->pbox->surface()));
}

void TestWindowLoad::opensInTopLeftCorner()
{
    // Moved there on purpose, not left where the platform happens to put a new window.
    QVERIFY(w->testAttribute(Qt::WA_Moved));
    QCOMPARE(w->pos(), QPoint(0, 0));
}

void TestWindowLoad::frameOfTheRunState()
{
    const RunState& s = w->runState();
    // The world is 1000 wide and 800 high, so its centre is (500, 400).
    QCOMPARE(s.x0, 500.0f);
    QCOMPARE(s.y0, 400.0f);
    // The tolerance admits radii between 23.75 and 23.85; the exact value follows from the
    // marker's width and is compared below.
    QVERIFY2(std::fabs(s.raggio_planet - 23.8f) < 0.05f, qPrintable(QString::number(s.raggio_planet)));
    // Half the planet marker's width as the view shows it.
    QCOMPARE(s.raggio_planet, w->pbox->markerWidth(w->planet) / 2.0f);
    QCOMPARE(s.planet_x, 600.0);
    QCOMPARE(s.sonda_x, 400.0);
    QCOMPARE(s.sonda_y, 100.0);
}

void TestWindowLoad::markersAtTypedPlaces()
{
    const float r = w->runState().raggio_planet;
    QVERIFY(w->planet->visible);
    QVERIFY(w->sonda->visible);
    // World y grows upwards, so a marker's top edge is its centre plus half its height. With r
    // near 23.8 the planet's corner lies at about (576.2, 423.8) for a centre of (600, 400).
    QCOMPARE(w->planet->left, 600.0f - r);
    QCOMPARE(w->planet->top, 400.0f + r);
    // The sum is done in double and narrowed at the end, because QCOMPARE needs the same type on
    // both sides.
    QCOMPARE(w->sonda->left, float(400.0 - w->pbox->markerWidth(w->sonda) / 2.0f));
    QCOMPARE(w->sonda->top, float(100.0 + w->pbox->markerHeight(w->sonda) / 2.0f));

    // On screen the markers are centred on those points: the planet's colour at (600, 400), the
    // probe's red at (400, 100), and the view's blue just outside the probe's square.
    const QImage shown = w->pbox->grab().toImage();
    // Only a lower bound on red is asked of the planet, while the probe must match its colour
    // exactly.
    QVERIFY(shown.pixelColor(viewPixel(*w->pbox, 600, 400)).red() >= 192);
    QCOMPARE(shown.pixelColor(viewPixel(*w->pbox, 400, 100)), QColor(255, 0, 0));
    const QPoint probe = viewPixel(*w->pbox, 400, 100);
    // Half the square in pixels; two more step past its edge. A square 8 pixels wide gives probes
    // 6 pixels from the centre on each of the four sides.
    const int half = w->sonda->size.width() / 2;
    QCOMPARE(shown.pixelColor(probe + QPoint(half + 2, 0)), viewBackground);
    QCOMPARE(shown.pixelColor(probe - QPoint(half + 2, 0)), viewBackground);
    QCOMPARE(shown.pixelColor(probe + QPoint(0, half + 2)), viewBackground);
    QCOMPARE(shown.pixelColor(probe - QPoint(0, half + 2)), viewBackground);
}

void TestWindowLoad::focusOnStart() { QCOMPARE(QApplication::focusWidget(), w->btnAvvia); }

QList<QWidget*> TestWindowLoad::tabChain() const
{
    return {w->btnAvvia,     w->btnPausa,          w->cmbDataset, w->txtPlanetMassa, w->txtPlanetX,
            w->txtPlanetVel, w->txtSferaInfluenza, w->txtSondaX,  w->txtSondaY,      w->txtSondaVelX,
            w->txtSondaVelY, w->cmbVelox,          w->btnUscita,  w->pbox,           w->picParam,
            w->picMonitor};
}

// Walks the whole focus chain once forwards with Tab and then one step back across its start.
void TestWindowLoad::tabOrder()
{
    // With the pause button enabled every control of the chain can take the focus.
    enableControl(w->btnPausa, true);
    const QList<QWidget*> chain = tabChain();

    QList<QWidget*> forward;
    // The focus is noted before each key press, so 16 controls take 16 presses and the last one
    // brings the focus back to btnAvvia.
    for (int i = 0; i < chain.size(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        // Stops the test before the key is sent to a null widget.
        QVERIFY(focus);
        forward << focus;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(forward, chain);
    QCOMPARE(QApplication::focusWidget(), w->btnAvvia);

    // Qt reports Shift+Tab as Key_Backtab. Pressed on the first control it must wrap round to the
    // last.
    QTest::keyClick(w->btnAvvia, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), w->picMonitor);
}

void TestWindowLoad::plotViewScale()
{
    const int width = pixelsFromTwips(viewWidthTwips);
    const int height = pixelsFromTwips(viewHeightTwips);
    QCOMPARE(w->pbox->size(), QSize(width, height));
    // A border of two pixels on every side takes four from each dimension: a view 604 pixels wide
    // has 600 inside.
    QCOMPARE(w->pbox->innerSize(), QSize(width - 4, height - 4));
    QCOMPARE(w->pbox->surface().size(), w->pbox->innerSize());
    QCOMPARE(w->pbox->scaleWidth(), 1000.0f);
    // The height is negative because y runs from 800 at the top down to 0 at the bottom, against
    // the direction of pixel rows.
    QCOMPARE(w->pbox->scaleHeight(), -800.0f);
    // The world's corners are the inner area's corners.
    QCOMPARE(w->pbox->toPixel(0, 800), QPointF(2, 2));
    QCOMPARE(w->pbox->toPixel(1000, 0), QPointF(width - 2, height - 2));
}

void TestWindowLoad::tickMarksOnEdgeMiddles_data()
{
    QTest::addColumn<QPointF>("inside");
    QTest::addColumn<QPointF>("beyond");

    // A point on each tick mark, and one just past its inner end.
    QTest::addRow("bottom centre") << QPointF(500, 5) << QPointF(500, 20);
    // Five units in from the edge lies on the mark and twenty lies past it: 800 - 5 = 795 and 800
    // - 20 = 780. The other rows keep the same distances.
    QTest::addRow("top centre") << QPointF(500, 795) << QPointF(500, 780);
    QTest::addRow("left middle") << QPointF(5, 400) << QPointF(20, 400);
    QTest::addRow("right middle") << QPointF(995, 400) << QPointF(980, 400);
}

void TestWindowLoad::tickMarksOnEdgeMiddles()
{
    QFETCH(QPointF, inside);
    QFETCH(QPointF, beyond);

    // The view is grabbed because the marks are not on the surface, which opensIdle finds blank.
    const QImage shown = w->pbox->grab().toImage();
    QCOMPARE(shown.pixelColor(viewPixel(*w->pbox, inside.x(), inside.y())), QColor(255, 255, 255));
    QCOMPARE(shown.pixelColor(viewPixel(*w->pbox, beyond.x(), beyond.y())), viewBackground);
}

void TestWindowLoad::axisLabelsInCorners_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("atRight");
    QTest::addColumn<bool>("atBottom");

    QTest::addRow("0") << "0" << false << true;
    QTest::addRow("1000") << "1000" << true << true;
    QTest::addRow("800") << "800" << false << false;
}

void TestWindowLoad::axisLabelsInCorners()
{
    QFETCH(QString, caption);
    QFETCH(bool, atRight);
    QFETCH(bool, atBottom);

    // Any caption other than "0" and "1000" selects lblMaxY; the comparison on the next line would
    // expose a wrong choice.
    Label* label = caption == "0" ? w->lbl0 : caption == "1000" ? w->lblMaxX : w->lblMaxY;
    QCOMPARE(label->caption(), caption);
    QVERIFY(label->isVisible());

    // The view's area inside its two-pixel border. A label's geometry is in its parent's
    // coordinates, so comparing the two relies on the label being a child of the view.
    const QRect inner = w->pbox->rect().adjusted(2, 2, -2, -2);
    const QRect box = label->geometry();
    // A world unit is under two pixels, so a corner may be off by one pixel after rounding.
    const QPoint corner(atRight ? box.right() + 1 : box.left(), atBottom ? box.bottom() + 1 : box.top());
    // QRect::right() and bottom() give the last pixel inside, hence the + 1: a rectangle with left
    // 2 and width 600 has right() 601 and its edge at 602.
    const QPoint expected(atRight ? inner.right() + 1 : inner.left(), atBottom ? inner.bottom() + 1 : inner.top());
    // The distance adds both axes, so one pixel off in x or in y passes, but one pixel off in both
    // does not.
    QVERIFY2((corner - expected).manhattanLength() <= 1,
             qPrintable(QStringLiteral("corner (%1, %2), inner corner (%3, %4)")
                            .arg(corner.x()).arg(corner.y()).arg(expected.x()).arg(expected.y())));
}

void TestWindowLoad::drawingSettings()
{
    QCOMPARE(w->pbox->fillStyle(), PlotView::FillStyle::Solid);
    QCOMPARE(w->pbox->lineStyle(), PlotView::LineStyle::Solid);
    QCOMPARE(w->pbox->lineWidth(), 1);
    // Black is the fill before any tick; trailColours in test_run_tick.cpp finds the last dot's
    // colour there after a run.
    QCOMPARE(w->pbox->fillColour(), QColor(0, 0, 0));
}

void TestWindowLoad::resizingMovesOnlyStatusBar()
{
    const QList<QWidget*> fixed{w->picParam, w->picMonitor, w->pbox, w->btnAvvia, w->btnPausa, w->btnUscita, w->Label15};
    QList<QRect> places;
    for (QWidget* control : fixed)
        places << control->geometry();
    const int barHeight = w->statusBar->height();
    // Something has to be on the surface first, since two blank images would not show that a
    // resize had lost the drawing.
    w->pbox->drawCircle(500.0f, 600.0f, 10.0f, QColor(255, 255, 255));
    const QImage drawn = w->pbox->surface();

    w->resize(w->width() + 120, w->height() + 90);
    // The bar may move only when later events are processed, so the comparison is retried until it
    // holds or times out. The bar must span the new width and keep its old height at the bottom
    // edge.
    QTRY_COMPARE(w->statusBar->geometry(), QRect(0, w->height() - barHeight, w->width(), barHeight));

    for (qsizetype i = 0; i < fixed.size(); ++i)
        QCOMPARE(fixed[i]->geometry(), places[i]);
    QCOMPARE(w->pbox->surface(), drawn);
}

// The tests run under the C locale, as a plain Debian machine does.
void TestWindowLoad::statusBarClockUnderC()
{
    // Confirms the premise of the test: under another system locale the patterns below might not
    // apply.
    QCOMPARE(QLocale::system().language(), QLocale::C);
    // The anchors make the whole text count, so 05/11/24 matches while 5/11/2024 does not. The
    // digits themselves are not compared with today's date.
    const QRegularExpression figures(QStringLiteral("^\\d\\d/\\d\\d/\\d\\d$"));
    const QRegularExpression hoursAndMinutes(QStringLiteral("^\\d\\d:\\d\\d$"));
    QVERIFY2(figures.match(w->statusBar->dateText()).hasMatch(), qPrintable(w->statusBar->dateText()));
    QVERIFY2(hoursAndMinutes.match(w->statusBar->timeText()).hasMatch(), qPrintable(w->statusBar->timeText()));
}

// The controls the window holds as members, found under their names.
void TestWindowLoad::controlsByName()
{
    QCOMPARE(w->objectName(), QStringLiteral("Zavrelo"));
    const std::pair<const char*, const QObject*> controls[] = {
        {"picParam", w->picParam},
        {"picMonitor", w->picMonitor},
        {"pbox", w->pbox},
        {"btnAvvia", w->btnAvvia},
        {"btnPausa", w->btnPausa},
        {"btnUscita", w->btnUscita},
        {"Label15", w->Label15},
        {"StatusBar", w->statusBar},
        {"clock", w->clock},
        {"cmbDataset", w->cmbDataset},
        {"cmbVelox", w->cmbVelox},
        {"txtPlanetMassa", w->txtPlanetMassa},
        {"txtPlanetX", w->txtPlanetX},
        {"txtPlanetVel", w->txtPlanetVel},
        {"txtSferaInfluenza", w->txtSferaInfluenza},
        {"txtSondaX", w->txtSondaX},
        {"txtSondaY", w->txtSondaY},
        {"txtSondaVelX", w->txtSondaVelX},
        {"txtSondaVelY", w->txtSondaVelY},
        {"lblDist", w->lblDist},
        {"lblModVel", w->lblModVel},
        {"lblGuadagno", w->lblGuadagno},
        {"lblSfera", w->lblSfera},
        {"lblCrash", w->lblCrash},
        {"lblMaxY", w->lblMaxY},
        {"lbl0", w->lbl0},
        {"lblMaxX", w->lblMaxX},
    };
    for (const auto& [name, control] : controls) {
        // The search covers all descendants, and the full result is compared with a list of one. A
        // missing name, a second object of that name or a different object all fail. The
        // const_cast is there only because the list holds non-const pointers.
        const QList<QObject*> found = w->findChildren<QObject*>(QLatin1String(name));
        QVERIFY2(found == QList<QObject*>{const_cast<QObject*>(control)}, name);
    }
    // The boxes in the order of Parameter are the named ones.
    const QList<TextBox*> boxes{w->txtPlanetMassa, w->txtPlanetX, w->txtPlanetVel, w->txtSferaInfluenza,
                                w->txtSondaX,      w->txtSondaY, w->txtSondaVelX, w->txtSondaVelY};
    // Ties the numeric order of Parameter to the named members: index 0 must give txtPlanetMassa
    // and index 4 txtSondaX.
    for (std::size_t i = 0; i < parameterCount; ++i)
        QCOMPARE(w->parameterBox(Parameter(i)), boxes[qsizetype(i)]);
}

// The fixed labels, by their numbered names: each in its container, with its caption.
void TestWindowLoad::labelsByName_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("caption");

    // The row's tag is also the object name that labelsByName looks up. Captions could not serve
    // for that, as Label3 and Label4 share one.
    QTest::addRow("Label1") << "picParam" << "massa";
    QTest::addRow("Label2") << "picParam" << "Sonda";
    QTest::addRow("Label3") << "picParam" << "X iniziale";
    QTest::addRow("Label4") << "picParam" << "X iniziale";
    QTest::addRow("Label5") << "picParam" << "Pianeta";
    QTest::addRow("Label6") << "picParam" << "velocità";
    QTest::addRow("Label7") << "picParam" << "vel. X";
    QTest::addRow("Label8") << "picParam" << "Y iniziale";
    QTest::addRow("Label9") << "picParam" << "vel. Y";
    QTest::addRow("Label10") << "picMonitor" << "Monitor sonda";
    QTest::addRow("Label11") << "picParam" << "Dati predefiniti";
    QTest::addRow("Label12") << "picMonitor" << "mod. vel.";
    QTest::addRow("Label13") << "picMonitor" << "guadagno";
    QTest::addRow("Label14") << "picMonitor" << "distanza";
    QTest::addRow("Label15") << "Zavrelo" << "Trelvin Software";
    QTest::addRow("Label16") << "picParam" << "Velocità animaz.";
    QTest::addRow("Label17") << "picParam" << "sfera infl.";
}

void TestWindowLoad::labelsByName()
{
    QFETCH(QString, container);
    QFETCH(QString, caption);

    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const QList<Label*> found = w->findChildren<Label*>(name);
    // The size is checked first because front() must not be called on an empty list.
    QCOMPARE(found.size(), 1);
    // For Label15 the parent is the window itself, whose object name is "Zavrelo".
    QCOMPARE(found.front()->parent()->objectName(), container);
    QCOMPARE(found.front()->caption(), caption);
}

// No control the window is built from is left without a name, and no two share one.
void TestWindowLoad::everyControlHasAName()
{
    QStringList names;
    // The search also returns widgets that Qt creates inside others, such as the line edit of an
    // editable combo box. Only the listed types are held to the naming rule; the rest are skipped.
    for (const QWidget* child : w->findChildren<QWidget*>()) {
        if (!qobject_cast<const Label*>(child) && !qobject_cast<const TextBox*>(child)
            && !qobject_cast<const ComboBox*>(child) && !qobject_cast<const QPushButton*>(child)
            && !qobject_cast<const Panel*>(child) && !qobject_cast<const PlotView*>(child)
            && !qobject_cast<const StatusBar*>(child))
            continue;
        QVERIFY2(!child->objectName().isEmpty(), child->metaObject()->className());
        names << child->objectName();
    }
    // The set drops repeats, so the sizes agree only when all names differ: three names with one
    // repeated leave a set of two.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
}

QTEST_MAIN(TestWindowLoad)
#include "test_window_load.moc"
