// SPDX-License-Identifier: GPL-3.0-or-later

#include "run_driver.h"

#include "combo_box.h"
#include "zavrelo.h"

#include <QPushButton>
#include <QTimer>

namespace zavrelo {

// Drives the window through its own controls and tick method, with the clock's active flag as the
// sign that a run is on.
bool RunDriver::choosePreset(const QString& title) { return m_window.cmbDataset->chooseItem(title); }

bool RunDriver::start()
{
    // Blocked signals leave the timer active, so running() still sees the run.
    if (!m_heldClock)
        m_heldClock.emplace(m_window.clock);
    m_window.btnAvvia->click();
    return running();
}

bool RunDriver::tick(long n)
{
    for (long i = 0; i < n && running(); ++i) {
        m_window.clock_Timer();
        ++m_ticks;
    }
    return running();
}

bool RunDriver::running() const { return m_window.clock->isActive(); }

} // namespace zavrelo
