// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// RunDriver: the animation window's runs driven from code, for the tools, benchmarks and tests.

#include <QSignalBlocker>
#include <QString>

#include <optional>

namespace zavrelo {

class Zavrelo;

// Drives the window's runs from code, for the tools, the benchmarks and the tests: a preset chosen
// as from the list, Avvia pressed, and the ticks called here instead of by the timer, as fast as
// they go. The window is left as the run leaves it: its clock stays on while the run goes on, so
// Pausa pauses. While the driver lives after start(), the clock's own ticks are held back, also
// when the event loop runs. The window must outlive its driver.
class RunDriver {
public:
    explicit RunDriver(Zavrelo& window) : m_window(window) {}

    // Picks a preset as the user does in cmbDataset, which writes its texts into the boxes. False,
    // and nothing done, for a title the list does not hold.
    bool choosePreset(const QString& title);

    // Presses Avvia, which arms the run from the boxes; true if the run is on.
    bool start();

    // Runs up to n ticks, fewer once the run stops (a crash, a run that cannot go on, a pause);
    // true while it goes on.
    bool tick(long n = 1);

    // The ticks this driver has run.
    long ticks() const { return m_ticks; }

private:
    bool running() const;

    Zavrelo& m_window;
    std::optional<QSignalBlocker> m_heldClock;
    long m_ticks = 0;
};

} // namespace zavrelo
