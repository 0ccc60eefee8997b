// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up, the run state's markers, run control and the animation tick.

#include "zavrelo.h"

#include "captions.h"
#include "combo_box.h"
#include "enabling.h"
#include "label.h"
#include "list_texts.h"
#include "marker.h"
#include "message_box.h"
#include "mouse_click.h"
#include "palette_colours.h"
#include "panel.h"
#include "plot_view.h"
#include "step.h"
#include "text_box.h"

#include <QApplication>
#include <QLocale>
#include <QPushButton>
#include <QRegion>
#include <QTimer>

#include <cmath>

namespace zavrelo {

// Builds the window and carries a run through it: Avvia reads the boxes into m_state and starts
// the clock, each tick advances m_state one step and draws the result, and a pause, a crash or
// numbers out of range stop the clock. The constructor's order counts, since the handlers and
// hints connect to controls that createControls makes, and Load then sets the view and the
// markers. The clock's own activity tells a running animation from a paused one.
Zavrelo::Zavrelo(QWidget* parent) : QWidget(parent)
{
    m_decimalSeparator = QLocale::system().decimalPoint().toStdString();
    createControls();
    connectHandlers();
    connectHints();
    Load();
}

void Zavrelo::connectHandlers()
{
    connect(btnAvvia, &QPushButton::clicked, this, &Zavrelo::btnAvvia_Click);
    connect(btnPausa, &QPushButton::clicked, this, &Zavrelo::btnPausa_Click);
    connect(btnUscita, &QPushButton::clicked, this, &Zavrelo::btnUscita_Click);
    connect(clock, &QTimer::timeout, this, &Zavrelo::clock_Timer);
    onClick(this, [this] { Zavrelo_Click(); });

    // The boxes got their start-up texts before this, so filling them reset nothing.
    for (TextBox* box : parameterBoxes)
        connect(box, &TextBox::changed, this,
                box == txtSferaInfluenza ? &Zavrelo::txtSferaInfluenza_Change : &Zavrelo::editReset);
    connect(txtSferaInfluenza, &TextBox::gotFocus, this, &Zavrelo::txtSferaInfluenza_GotFocus);
    connect(txtSferaInfluenza, &TextBox::lostFocus, this, &Zavrelo::txtSferaInfluenza_LostFocus);
    connect(cmbVelox, &ComboBox::itemChosen, this, &Zavrelo::editReset);
    connect(cmbDataset, &ComboBox::itemChosen, this, &Zavrelo::cmbDataset_Click);
}

void Zavrelo::Load()
{
    move(0, 0);
    pbox->setScale(worldScale);
    pbox->setFillStyle(PlotView::FillStyle::Solid);
    pbox->clear();
    pbox->setMarkerVisible(planet, false);
    pbox->setMarkerVisible(sonda, false);
    // Only the sizes count: on an axis that runs backwards the signed extent is negative and would
    // put the far tick marks outside the view.
    const float W = std::fabs(pbox->scaleWidth());
    const float H = std::fabs(pbox->scaleHeight());
    setFrame(m_state, pbox->markerWidth(planet) / 2.0f);
    btnPausa->setText(pauseCaption());
    enableControl(btnPausa, false);
    lblCrash->setCaption(QString());
    clock->stop();

    pbox->setLine(grid_x1, m_state.x0, 0.0f, m_state.x0, 10.0f);
    pbox->setLine(grid_x2, m_state.x0, H - 10.0f, m_state.x0, H);
    pbox->setLine(grid_y1, 0.0f, m_state.y0, 10.0f, m_state.y0);
    pbox->setLine(grid_y2, W - 10.0f, m_state.y0, W, m_state.y0);
    pbox->placeChild(lbl0, 0.0f, pbox->childHeight(lbl0));
    pbox->placeChild(lblMaxX, W - pbox->childWidth(lblMaxX), pbox->childHeight(lblMaxX));
    pbox->placeChild(lblMaxY, 0.0f, H);
    posiz_iniz();
    btnAvvia->setFocus();
}

ParameterTexts Zavrelo::parameterTexts() const
{
    ParameterTexts texts;
    for (std::size_t i = 0; i < parameterCount; ++i)
        texts[i] = parameterBoxes[i]->text().toStdString();
    return texts;
}

void Zavrelo::placePlanet()
{
    const MarkerPlace place = planetMarkerPlace(m_state);
    pbox->placeMarker(planet, place.left, place.top);
}

void Zavrelo::placeProbe()
{
    const MarkerPlace place = probeMarkerPlace(m_state, pbox->markerWidth(sonda), pbox->markerHeight(sonda));
    pbox->placeMarker(sonda, place.left, place.top);
}

void Zavrelo::posiz_iniz()
{
    // The positions go into m_state first, because placePlanet and placeProbe read them from
    // there.
    readStartPositions(m_state, txtPlanetX->text().toStdString(), txtSondaX->text().toStdString(),
                       txtSondaY->text().toStdString());
    placePlanet();
    pbox->setMarkerVisible(planet, true);
    placeProbe();
    pbox->setMarkerVisible(sonda, true);
}

void Zavrelo::btnAvvia_Click()
{
    lblCrash->setCaption(QString());
    // A tick moves the planet's marker but draws the probe's path as dots, so the probe's marker
    // stays hidden until posiz_iniz.
    pbox->setMarkerVisible(sonda, false);
    pbox->clear();
    btnPausa->setText(pauseCaption());
    enableControl(btnAvvia, false);
    enableControl(btnPausa, true);
    enableControl(picParam, false);
    // Comes before the interval and the planet's place, which are taken from the armed state.
    // After a pause, too, Avvia starts anew from the boxes.
    armRun(m_state, speedForListText(cmbVelox->currentText()), parameterTexts());
    clock->setInterval(m_state.msec);
    placePlanet();
    clock->start();
}

void Zavrelo::btnPausa_Click()
{
    if (clock->isActive()) {
        clock->stop();
        btnPausa->setText(resumeCaption());
        enableControl(btnAvvia, true);
        // A box changed during the pause goes through editReset, which disables Pausa, so the old
        // run cannot resume with new texts on show.
        enableControl(picParam, true);
        lblSfera->hide();
    } else {
        clock->start();
        btnPausa->setText(pauseCaption());
        enableControl(picParam, false);
    }
}

void Zavrelo::btnUscita_Click()
{
    if (!askYesNo(this, tr("Sei sicuro di uscire?")))
        return;
    // Ends at once: no tick may follow the answer.
    clock->stop();
    hide();
    QCoreApplication::exit(0);
}

void Zavrelo::Zavrelo_Click()
{
    // An enabled panel means that no run is going on; without this test the restart below would
    // set an idle window ticking.
    if (picParam->isEnabled())
        return;
    clock->stop();
    showWarning(this, tr("Interrompi l'animazione per modificare i parametri"));
    clock->start();
}

void Zavrelo::clock_Timer() { step_anim(); }

void Zavrelo::step_anim()
{
    const TickOutcome tick = stepAnimation(m_state, m_decimalSeparator);
    pbox->placeMarker(planet, tick.planet.left, tick.planet.top);
    lblSfera->setVisible(tick.inSphere);
    // The planet and the in-sphere notice are already up to date for the alarm to paint, while the
    // readouts keep the previous tick's values.
    if (tick.crashed) {
        crash();
        return;
    }
    lblDist->setCaption(QString::fromStdString(tick.dist));
    lblModVel->setCaption(QString::fromStdString(tick.speed));
    lblGuadagno->setCaption(QString::fromStdString(tick.gain));
    // At once, before the step goes on; only the readouts' part of the panel has anything new.
    picMonitor->repaint(QRegion(lblDist->geometry()) + lblModVel->geometry() + lblGuadagno->geometry());
    const QColor colour = qcolour(tick.dotColour);
    pbox->setFillColour(colour);
    pbox->drawCircle(tick.dotX, tick.dotY, dotRadius, colour);
    // Tested last, so the tick that leaves the range still gets its readouts and its dot.
    if (!tick.stateFinite)
        endRun();
}

// Sets the controls only: its callers, crash and endRun, stop the clock themselves beforehand.
void Zavrelo::enterIdle()
{
    enableControl(btnAvvia, true);
    enableControl(btnPausa, false);
    enableControl(picParam, true);
    lblSfera->hide();
}

// A run whose numbers have left the range of doubles cannot go on; it stops where it is, with its
// trail, and cannot be resumed.
void Zavrelo::endRun()
{
    clock->stop();
    enterIdle();
}

} // namespace zavrelo
