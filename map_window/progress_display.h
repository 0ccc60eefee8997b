// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The progress bar of a map being computed: its value and the longest of its texts that fits.

#include "time_left.h"

#include <QObject>
#include <QStringList>

#include <chrono>
#include <cstdint>

class QProgressBar;

namespace zavrelo {

// Shows how far a map is on a bar, with the time left once it has settled, in the longest form of
// the text that fits the bar; fitted anew when the bar's size or font changes, written anew in a
// new language.
class ProgressDisplay : public QObject {
    Q_OBJECT
public:
    explicit ProgressDisplay(QProgressBar* bar);

    // A new map of `total` cells.
    void start(std::uint64_t total);
    void show(std::uint64_t done, std::chrono::milliseconds elapsed, bool cancelled);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void writeTexts();
    void fit();

    QProgressBar* m_bar;
    std::uint64_t m_total = 0;
    std::uint64_t m_done = 0;
    bool m_cancelled = false;
    TimeLeft m_timeLeft;
    QStringList m_texts; // the longest first
};

} // namespace zavrelo
