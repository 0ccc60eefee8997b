// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the map shown still matches the form, and when a map is computed without "Calcola".

#include "map_window.h"

#include "compute_estimate.h"
#include "map_form.h"
#include "map_view.h"
#include "status_texts.h"

#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <climits>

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
    // Said on the map and in the status bar, and said again in a new language.
    const auto tell = [this](std::function<QString()> why) {
        m_texts.add([this, why] { m_mapView->setPlaceholder(why()); });
        showSummary(why);
    };
    if (endedComputing) {
        tell([] {
            return tr("L'ultima volta il programma si è chiuso durante il calcolo di questa mappa: "
                      "premere «Calcola» per calcolarla.");
        });
        return;
    }
    const bool quick = m_msPerCellTick > 0 ? estimatedTime(*m_reading.request, m_msPerCellTick) < startUpLimit
                                           : mapWork(*m_reading.request) <= mapWork(*readEntries(defaultEntries()).request);
    if (quick) {
        computeMap();
        return;
    }
    const MapRequest request = *m_reading.request;
    if (m_msPerCellTick > 0) {
        const std::chrono::milliseconds time = estimatedTime(request, m_msPerCellTick);
        tell([time] {
            return tr("La mappa dell'ultima volta richiederebbe circa %1: premere «Calcola» per calcolarla.")
                .arg(durationText(time, QLocale()));
        });
    } else {
        const qulonglong cells = qulonglong(request.x.steps) * qulonglong(request.y.steps);
        const int n = int(std::min<qulonglong>(cells, INT_MAX));
        tell([cells, n] {
            return tr("La mappa dell'ultima volta è grande (%1 incontri): premere «Calcola» per calcolarla.", nullptr, n)
                .arg(QLocale().toString(cells));
        });
    }
}

} // namespace zavrelo
