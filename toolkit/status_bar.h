// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// StatusBar: the old toolkit's status bar, a hint and the date and time.

#include <QDateTime>
#include <QWidget>

#include <functional>

class QLabel;
class QTimer;

namespace zavrelo {

// A status bar of three sunken panels: a hint the program writes, and the date and time, which
// keep themselves current in the status bar's locale (the user's, unless set): its short date,
// numeric where the locale is C/POSIX, and its hours and minutes. The two clock panels are sized
// once for the widest text their formats give, so they do not move while the clock runs.
class StatusBar : public QWidget {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    StatusBar(int hintWidth, int dateWidth, int timeWidth, QWidget* parent = nullptr);

    void setHint(const QString& text);
    QString hint() const;
    QString dateText() const;
    QString timeText() const;

    // Where the date and time come from: the system clock unless a test sets another.
    void setClock(Clock clock);
    // Shows the clock's date and time now; the status bar does so every second.
    void showClock();

protected:
    void changeEvent(QEvent* event) override;

private:
    void sizeClockPanels();

    QLabel* m_hint;
    QLabel* m_date;
    QLabel* m_time;
    QTimer* m_tick;
    int m_dateWidth;
    int m_timeWidth;
    Clock m_clock;
};

} // namespace zavrelo
