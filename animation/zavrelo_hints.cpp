// SPDX-License-Identifier: GPL-3.0-or-later

// The status-bar hints: the line each control shows while the mouse is over it.

#include "zavrelo.h"

#include "captions.h"
#include "label.h"
#include "mouse_move.h"
#include "panel.h"
#include "plot_view.h"
#include "status_bar.h"
#include "text_box.h"

#include <QPushButton>

namespace zavrelo {

// Gives each listed control a mouse-move handler that sends its line to the status bar. The bare
// window, the two panels and the plot are listed with an empty text, so that moving off a control
// onto them clears its hint. Pausa has a handler of its own, because its line depends on whether
// the button now pauses or resumes.
void Zavrelo::showHint(const QString& hint) { statusBar->setHint(hint); }

void Zavrelo::btnPausa_MouseMove()
{
    // The caption serves as the state: btnPausa_Click swaps it, and the comparison, "&" included,
    // holds because both places take the text from pauseCaption().
    showHint(btnPausa->text() == pauseCaption() ? QStringLiteral(" interrompe l'animazione")
                                                : QStringLiteral(" riprende l'animazione"));
}

void Zavrelo::connectHints()
{
    // The table copies the control pointers, so createControls must have set them before.
    const std::pair<QWidget*, QString> hints[] = {
        {txtPlanetMassa, QStringLiteral(" massa del pianeta")},
        {txtPlanetX, QStringLiteral(" posizione iniziale del pianeta sull'asse X")},
        {txtPlanetVel,
         QStringLiteral(" velocità iniziale del pianeta (positiva per moto sx-dx, negativa per moto dx-sx)")},
        {txtSferaInfluenza,
         QStringLiteral(" sfera di influenza del pianeta, dove la sonda risente della sua attrazione gravitazionale")},
        {txtSondaX, QStringLiteral(" posizione iniziale della sonda sull'asse X")},
        {txtSondaY, QStringLiteral(" posizione iniziale della sonda sull'asse Y")},
        {txtSondaVelX,
         QStringLiteral(" velocità della sonda in orizzontale (positiva per moto sx-dx, negativa per moto dx-sx)")},
        {txtSondaVelY, QStringLiteral(
                           " velocità della sonda in verticale (positiva per moto basso-alto, negativa per moto alto-basso)")},
        {lblDist, QStringLiteral(" distanza istantanea sonda-pianeta")},
        {lblModVel, QStringLiteral(" modulo istantaneo della velocità della sonda")},
        {lblGuadagno, QStringLiteral(" guadagno di velocità della sonda rispetto alla velocità iniziale")},
        {btnAvvia, QStringLiteral(" avvia l'animazione")},
        {btnUscita, QStringLiteral(" esce dal programma")},
        {this, QString()},
        {picParam, QString()},
        {picMonitor, QString()},
        {pbox, QString()},
    };
    for (const auto& entry : hints) {
        // The lambda keeps its own copy of the text, since the table is gone once this function
        // returns.
        const QString hint = entry.second;
        onMouseMove(entry.first, [this, hint] { showHint(hint); });
    }
    onMouseMove(btnPausa, [this] { btnPausa_MouseMove(); });
}

} // namespace zavrelo
