// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the map shown still matches the form, and when a map is computed without "Calcola".

#include "map_window.h"

#include "compute_estimate.h"
#include "map_form.h"
#include "map_view.h"
#include "status_texts.h"

#include <QLabel>
#include <QTimer>

namespace zavrelo {

void MapWindow::followForm()
{
    const MapViewState* now = m_history.current();
    const bool stale = map() && (!now || now->entries != m_form->entries());
    m_mapView->setStale(stale);
    const bool quick = m_reading.request && m_msPerCellTick > 0
        && estimatedTime(*m_reading.request, m_msPerCellTick) < automaticLimit;
    if (stale && quick)
        m_automaticTimer->start();
    else
        m_automaticTimer->stop();
}

// Without a rate measured yet, the default map is taken to be quick enough.
void MapWindow::computeOnStartUp(bool endedComputing)
{
    if (!m_reading.request)
        return;
    if (endedComputing) {
        const QString why = QStringLiteral("L'ultima volta il programma si è chiuso durante il calcolo di questa mappa: "
                                           "premere «Calcola» per calcolarla.");
        m_mapView->setPlaceholder(why);
        m_summaryLabel->setText(why);
        return;
    }
    const bool quick = m_msPerCellTick > 0 ? estimatedTime(*m_reading.request, m_msPerCellTick) < startUpLimit
                                           : mapWork(*m_reading.request) <= mapWork(*readEntries(defaultEntries()).request);
    if (quick) {
        computeMap();
        return;
    }
    const QString why = m_msPerCellTick > 0
        ? QStringLiteral("La mappa dell'ultima volta richiederebbe circa %1: premere «Calcola» per calcolarla.")
              .arg(durationText(estimatedTime(*m_reading.request, m_msPerCellTick), QLocale()))
        : QStringLiteral("La mappa dell'ultima volta è grande (%1 incontri): premere «Calcola» per calcolarla.")
              .arg(QLocale().toString(qulonglong(m_reading.request->x.steps) * qulonglong(m_reading.request->y.steps)));
    m_mapView->setPlaceholder(why);
    m_summaryLabel->setText(why);
}

} // namespace zavrelo
