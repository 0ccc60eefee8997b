// SPDX-License-Identifier: GPL-3.0-or-later

// The edit reset: what a change of a parameter box or a speed choice does to a paused run.

#include "window_fixture.h"

#include "panel.h"
#include "text_box.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>

using namespace zavrelo;
using namespace zavrelo::test;

namespace {

// Long enough for the probe of the start-up texts to have felt the planet's pull.
constexpr int ticksBeforePause = 170;

TextBox* boxNamed(const Zavrelo& w, const QString& name) { return w.findChild<TextBox*>(name); }

// What a run keeps in its state that an edit reset must not touch.
struct RunNumbers {
    float planet_vel;
    double sonda_vel_x;
    float sonda_vel_y;
    double mod_vel_iniz;
    std::int16_t msec;
    bool flagPrimoStep;
    friend bool operator==(const RunNumbers&, const RunNumbers&) = default;
};

RunNumbers runNumbers(const RunState& s)
{
    return {s.planet_vel, s.sonda_vel_x, s.sonda_vel_y, s.mod_vel_iniz, s.msec, s.flagPrimoStep};
}

// A view that shows only one dotted, unfilled circle, as the focused sphere box draws it.
QImage onlyCircle(const PlotView& like, float x, float y, float radius)
{
    PlotView view(viewBackground);
    view.resize(like.size());
    view.setScale(worldScale);
    view.setLineWidth(1);
    view.setLineStyle(PlotView::LineStyle::Dotted);
    view.setFillStyle(PlotView::FillStyle::Transparent);
    view.clear();
    view.drawCircle(x, y, radius, lightMagenta);
    return view.surface();
}

} // namespace

class EditResetTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Zavrelo> w;

private slots:
    void init()
    {
        w = openWindow();
        QVERIFY(w);
    }
    void cleanup() { w.reset(); }

    // control: a box typed into, or cmbVelox with a list choice.
    void editAfterAPause_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("planetX");
        QTest::addColumn<double>("probeX");
        QTest::addColumn<double>("probeY");

        QTest::addRow("txtPlanetMassa") << "txtPlanetMassa" << "250" << 600.0 << 400.0 << 100.0;
        QTest::addRow("txtPlanetX") << "txtPlanetX" << "650" << 650.0 << 400.0 << 100.0;
        QTest::addRow("txtPlanetVel") << "txtPlanetVel" << "-2" << 600.0 << 400.0 << 100.0;
        QTest::addRow("txtSferaInfluenza") << "txtSferaInfluenza" << "100" << 600.0 << 400.0 << 100.0;
        QTest::addRow("txtSondaX") << "txtSondaX" << "420" << 600.0 << 420.0 << 100.0;
        QTest::addRow("txtSondaY") << "txtSondaY" << "130" << 600.0 << 400.0 << 130.0;
        QTest::addRow("txtSondaVelX") << "txtSondaVelX" << "2" << 600.0 << 400.0 << 100.0;
        QTest::addRow("txtSondaVelY") << "txtSondaVelY" << "3" << 600.0 << 400.0 << 100.0;
        QTest::addRow("cmbVelox") << "cmbVelox" << "min" << 600.0 << 400.0 << 100.0;
    }
    void editAfterAPause()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(double, planetX);
        QFETCH(double, probeX);
        QFETCH(double, probeY);

        runAndPause(*w, ticksBeforePause);
        const RunNumbers paused = runNumbers(w->runState());
        // The pull has changed the probe's velocity from the typed one, which the edit must not re-read.
        QVERIFY(paused.sonda_vel_x != 0.0);
        QVERIFY(pixelsNotOf(*w->pbox, viewBackground) > 0);

        if (TextBox* box = boxNamed(*w, control)) {
            box->setFocus(Qt::TabFocusReason);
            box->selectAll();
            QTest::keyClicks(box, text);
            QCOMPARE(box->text(), text);
        } else {
            choose(w->cmbVelox, text);
        }

        QVERIFY(!w->btnPausa->isEnabled());
        QCOMPARE(w->btnPausa->text(), QStringLiteral("R&iprendi"));
        QVERIFY(w->btnAvvia->isEnabled());
        QVERIFY(w->picParam->isEnabled());
        QVERIFY(!w->clock->isActive());
        QCOMPARE(spotOf(w->planet), planetSpotAt(*w, planetX));
        QCOMPARE(spotOf(w->sonda), probeSpotAt(*w, probeX, probeY));
        QVERIFY(runNumbers(w->runState()) == paused);
        // The trail is gone; the sphere box, holding the focus, shows its circle alone.
        if (control == QLatin1String("txtSferaInfluenza"))
            QVERIFY(w->pbox->surface() == onlyCircle(*w->pbox, float(planetX), 400.0f, 94.0f));
        else
            QCOMPARE(pixelsNotOf(*w->pbox, viewBackground), 0);
    }

    void writingTheSameTextDoesNothing_data()
    {
        QTest::addColumn<QString>("box");
        const Zavrelo window;
        for (const TextBox* box : window.parameterBoxes)
            QTest::addRow("%s", qPrintable(box->objectName())) << box->objectName();
    }
    void writingTheSameTextDoesNothing()
    {
        QFETCH(QString, box);
        TextBox* const target = boxNamed(*w, box);

        runAndPause(*w, ticksBeforePause);
        const QImage trail = w->pbox->surface();
        const MarkerSpot planet = spotOf(w->planet);
        const MarkerSpot probe = spotOf(w->sonda);
        QSignalSpy changes(target, &TextBox::changed);

        target->setText(target->text());

        QCOMPARE(changes.count(), 0);
        QVERIFY(w->pbox->surface() == trail);
        QCOMPARE(spotOf(w->planet), planet);
        QCOMPARE(spotOf(w->sonda), probe);
        QVERIFY(w->btnPausa->isEnabled());
        QCOMPARE(w->btnPausa->text(), QStringLiteral("R&iprendi"));
        QVERIFY(w->btnAvvia->isEnabled());
    }

    // Only a choice from the speed list is a change: passing through the box, or typing a speed
    // into it, leaves a paused run resumable.
    void leavingTheSpeedBox_data()
    {
        QTest::addColumn<QString>("typed");

        QTest::addRow("tabbed through") << "";
        QTest::addRow("speed typed") << "min";
    }
    void leavingTheSpeedBox()
    {
        QFETCH(QString, typed);

        runAndPause(*w, 30);
        const QImage trail = w->pbox->surface();
        const MarkerSpot planet = spotOf(w->planet);
        w->txtSondaVelY->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->txtSondaVelY, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->cmbVelox);
        if (!typed.isEmpty()) {
            w->cmbVelox->lineEdit()->selectAll();
            QTest::keyClicks(w->cmbVelox->lineEdit(), typed);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->btnUscita);

        QVERIFY(w->btnPausa->isEnabled());
        QCOMPARE(w->btnPausa->text(), QStringLiteral("R&iprendi"));
        QVERIFY(w->pbox->surface() == trail);
        QCOMPARE(spotOf(w->planet), planet);
    }

    // Each keystroke is one change: the view is wiped and the circle of the new value drawn alone.
    void typingIntoAnEmptySphereBox()
    {
        TextBox* const box = w->txtSferaInfluenza;
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QString());

        QSignalSpy changes(box, &TextBox::changed);
        const std::pair<char, float> keys[] = {{'2', 0.0f}, {'0', 14.0f}, {'0', 194.0f}};
        for (const auto& [key, radius] : keys) {
            QTest::keyClick(box, key);
            QVERIFY(w->pbox->surface() == onlyCircle(*w->pbox, 600.0f, 400.0f, radius));
        }
        QCOMPARE(box->text(), QStringLiteral("200"));
        QCOMPARE(changes.count(), 3);
        QVERIFY(pixelsNotOf(*w->pbox, viewBackground) > 0);
    }
};

QTEST_MAIN(EditResetTest)
#include "test_edit_reset.moc"
