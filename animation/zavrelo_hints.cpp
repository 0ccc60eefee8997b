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

// Shows a line of help in the status bar for the control under the mouse. connectHints ties most
// controls to a fixed text once, at start-up, while the hint of btnPausa is chosen at each mouse
// move from the caption the button then has.
void Zavrelo::showHint(const QString& hint) { statusBar->setHint(hint); }

void Zavrelo::btnPausa_MouseMove()
{
    showHint(btnPausa->text() == pauseCaption() ? tr(" interrompe l'animazione")
                                                : tr(" riprende l'animazione"));
}

void Zavrelo::connectHints()
{
    // The window, the panels and the view have an empty text, which clears the hint of a control
    // the mouse has just left.
    const std::pair<QWidget*, QString> hints[] = {
        {txtPlanetMassa, tr(" massa del pianeta")},
        {txtPlanetX, tr(" posizione iniziale del pianeta sull'asse X")},
        {txtPlanetVel,
         tr(" velocità iniziale del pianeta (positiva per moto sx-dx, negativa per moto dx-sx)")},
        {txtSferaInfluenza,
         tr(" sfera di influenza del pianeta, dove la sonda risente della sua attrazione gravitazionale")},
        {txtSondaX, tr(" posizione iniziale della sonda sull'asse X")},
        {txtSondaY, tr(" posizione iniziale della sonda sull'asse Y")},
        {txtSondaVelX,
         tr(" velocità della sonda in orizzontale (positiva per moto sx-dx, negativa per moto dx-sx)")},
        {txtSondaVelY, tr(" velocità della sonda in verticale (positiva per moto basso-alto, negativa per moto alto-basso)")},
        {lblDist, tr(" distanza istantanea sonda-pianeta")},
        {lblModVel, tr(" modulo istantaneo della velocità della sonda")},
        {lblGuadagno, tr(" guadagno di velocità della sonda rispetto alla velocità iniziale")},
        {btnAvvia, tr(" avvia l'animazione")},
        {btnUscita, tr(" esce dal programma")},
        {this, QString()},
        {picParam, QString()},
        {picMonitor, QString()},
        {pbox, QString()},
    };
    for (const auto& entry : hints) {
        // The lambda keeps its own copy, since the array is gone when this function returns.
        const QString hint = entry.second;
        onMouseMove(entry.first, [this, hint] { showHint(hint); });
    }
    // Kept out of the table because a text stored there could not follow the button's change
    // between pausing and resuming.
    onMouseMove(btnPausa, [this] { btnPausa_MouseMove(); });
}

} // namespace zavrelo
