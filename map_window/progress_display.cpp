// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress_display.h"

#include "status_texts.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLocale>
#include <QProgressBar>

#include <algorithm>

namespace zavrelo {

// Drives a progress bar from a count of cells: each look sets the value and feeds the time
// estimate, the texts are rebuilt from both, and fit() gives the bar the first one narrow enough.
// The last figures are kept so that a language change can rebuild the texts between looks; a
// resize or a font change only chooses again among those at hand.
ProgressDisplay::ProgressDisplay(QProgressBar* bar) : QObject(bar), m_bar(bar) { bar->installEventFilter(this); }

void ProgressDisplay::start(std::uint64_t total)
{
    m_total = total;
    m_timeLeft = TimeLeft();
    // The bar counts in int, so a larger total stops at INT_MAX, and show() holds the value to the
    // same maximum.
    m_bar->setRange(0, int(std::min<std::uint64_t>(total, std::uint64_t(INT_MAX))));
    show(0, std::chrono::milliseconds(0), false);
}

void ProgressDisplay::show(std::uint64_t done, std::chrono::milliseconds elapsed, bool cancelled)
{
    m_bar->setValue(int(std::min<std::uint64_t>(done, std::uint64_t(m_bar->maximum()))));
    m_timeLeft.add(done, m_total, elapsed);
    m_done = done;
    m_cancelled = cancelled;
    writeTexts();
}

void ProgressDisplay::writeTexts()
{
    m_texts = progressTexts(m_done, m_total, m_timeLeft.estimate(), m_cancelled, QLocale());
    fit();
}

bool ProgressDisplay::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)
        fit();
    else if (event->type() == QEvent::LanguageChange && !m_texts.isEmpty())
        writeTexts();
    return QObject::eventFilter(watched, event);
}

// The bar writes its text across its whole width: a character's room is left on each side.
void ProgressDisplay::fit()
{
    if (m_texts.isEmpty())
        return;
    const QFontMetrics metrics(m_bar->font());
    const int room = m_bar->contentsRect().width() - 2 * metrics.averageCharWidth();
    const auto fitting = std::find_if(
        m_texts.begin(), m_texts.end(), [&](const QString& text) { return metrics.horizontalAdvance(text) <= room; });
    // When none fits, the last and shortest is shown anyway.
    m_bar->setFormat(fitting != m_texts.end() ? *fitting : m_texts.back());
}

} // namespace zavrelo
