// SPDX-License-Identifier: GPL-3.0-or-later

// The form beside the map, or folded away where it would leave the map too little room: a window
// on an 800 × 600 screen gives the map its whole width and opens the form from the toolbar.

#include "map_window.h"

#include "map_view.h"

#include <QAction>
#include <QResizeEvent>
#include <QToolBar>

namespace zavrelo {

void MapWindow::addFormFolding(QToolBar* bar)
{
    m_formAction = bar->addAction(QString());
    m_formAction->setObjectName(QStringLiteral("actModulo"));
    m_formAction->setCheckable(true);
    m_formAction->setShortcut(QKeySequence(Qt::Key_F9));
    m_texts.add([this] {
        m_formAction->setText(tr("Modulo"));
        m_formAction->setToolTip(tr("Mostra o nasconde lo scenario, gli assi e i pulsanti della mappa (F9)"));
    });
    connect(m_formAction, &QAction::toggled, this, &MapWindow::placeForm);
    QAction* separator = bar->addSeparator();
    connect(m_formAction, &QAction::visibleChanged, separator,
        [this, separator] { separator->setVisible(m_formAction->isVisible()); });
}

// Folded where the map beside it would be narrower than twice the form.
bool MapWindow::formFolded() const { return !m_presenting && width() < 3 * m_leftScroll->maximumWidth(); }

void MapWindow::placeForm()
{
    if (m_formAction == nullptr) // a resize before the toolbar is made
        return;
    const bool folded = formFolded();
    m_formAction->setVisible(folded);
    const bool formShown = !m_presenting && (!folded || m_formAction->isChecked());
    m_leftScroll->setVisible(formShown);
    // Without the form the map's subtitle says what a cell is and what its colour shows.
    m_mapView->setSubtitleShown(!formShown);
}

void MapWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    placeForm();
}

} // namespace zavrelo
