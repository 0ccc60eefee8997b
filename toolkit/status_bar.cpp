// SPDX-License-Identifier: GPL-3.0-or-later

#include "status_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

namespace zavrelo {
namespace {

QLabel* makePanel(QWidget* parent, int width)
{
    auto* panel = new QLabel(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setTextFormat(Qt::PlainText);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel->setMinimumWidth(width);
    panel->setAttribute(Qt::WA_NoMousePropagation);
    return panel;
}

// The C/POSIX short date names the month in English; the panel shows day, month and year in
// figures, as the designed width expects.
QString dateFormat(const QLocale& locale)
{
    if (locale.language() == QLocale::C)
        return QStringLiteral("dd/MM/yy");
    return locale.dateFormat(QLocale::ShortFormat);
}

// The locale's short time without its seconds, which the C/POSIX one has: "HH:mm:ss" gives
// "HH:mm", "h:mm:ss AP" gives "h:mm AP".
QString timeFormat(const QLocale& locale)
{
    static const QRegularExpression seconds(QStringLiteral("[^\\p{L}']*s+"));
    return locale.timeFormat(QLocale::ShortFormat).remove(seconds);
}

// The fields of a date or a time vary apart, so the widest text has the widest of each field: its
// width is bounded by the widest hour plus the widest minute (or day plus month), measured each
// against the first value of the other field. (The bound may belong to no real date, such as
// 31 February; a panel sized for it is never too narrow.)
template <typename Width>
int widestWidth(Width width, int firstCount, int secondCount)
{
    int first = 0;
    int second = 0;
    for (int i = 0; i < firstCount; ++i)
        first = std::max(first, width(i, 0));
    for (int j = 0; j < secondCount; ++j)
        second = std::max(second, width(0, j));
    return first + second - width(0, 0);
}

int widestTime(const QLocale& locale, const QFontMetrics& metrics)
{
    const QString format = timeFormat(locale);
    return widestWidth(
        [&](int hour, int minute) { return metrics.horizontalAdvance(locale.toString(QTime(hour, minute), format)); },
        24, 60);
}

int widestDate(const QLocale& locale, const QFontMetrics& metrics, int year)
{
    const QString format = dateFormat(locale);
    return widestWidth(
        [&](int day, int month) {
            return metrics.horizontalAdvance(locale.toString(QDate(year, month + 1, day + 1), format));
        },
        31, 12);
}

// A panel as wide as its designed width, or wider when its widest text needs more room.
void sizePanel(QLabel* panel, int textWidth, int designed)
{
    // The frame and margins around the text, as the label counts them; it would count its
    // minimum width too.
    const QString shown = panel->text();
    panel->setMinimumWidth(0);
    panel->setText(QStringLiteral("0"));
    const int around = panel->sizeHint().width() - panel->fontMetrics().horizontalAdvance(panel->text());
    panel->setText(shown);
    panel->setFixedWidth(std::max(designed, textWidth + around));
}

} // namespace

StatusBar::StatusBar(int hintWidth, int dateWidth, int timeWidth, QWidget* parent)
    : QWidget(parent),
      m_hint(makePanel(this, hintWidth)),
      m_date(makePanel(this, dateWidth)),
      m_time(makePanel(this, timeWidth)),
      m_tick(new QTimer(this)),
      m_dateWidth(dateWidth),
      m_timeWidth(timeWidth),
      m_clock([] { return QDateTime::currentDateTime(); })
{
    setAttribute(Qt::WA_NoMousePropagation);
    setAutoFillBackground(true);
    m_hint->setMaximumWidth(hintWidth);
    m_date->setAlignment(Qt::AlignCenter);
    m_time->setAlignment(Qt::AlignCenter);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(2);
    row->addWidget(m_hint);
    row->addWidget(m_date, 0);
    row->addWidget(m_time, 0);
    row->addStretch(1);

    // Checked every second so that the minute and the day turn over on time.
    connect(m_tick, &QTimer::timeout, this, &StatusBar::showClock);
    m_tick->start(1000);
    sizeClockPanels();
    showClock();
}

void StatusBar::setHint(const QString& text) { m_hint->setText(text); }

QString StatusBar::hint() const { return m_hint->text(); }
QString StatusBar::dateText() const { return m_date->text(); }
QString StatusBar::timeText() const { return m_time->text(); }

void StatusBar::setClock(Clock clock)
{
    m_clock = std::move(clock);
    sizeClockPanels();
    showClock();
}

void StatusBar::showClock()
{
    const QDateTime now = m_clock();
    m_date->setText(locale().toString(now.date(), dateFormat(locale())));
    m_time->setText(locale().toString(now.time(), timeFormat(locale())));
}

void StatusBar::sizeClockPanels()
{
    sizePanel(m_date, widestDate(locale(), m_date->fontMetrics(), m_clock().date().year()), m_dateWidth);
    sizePanel(m_time, widestTime(locale(), m_time->fontMetrics()), m_timeWidth);
}

void StatusBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LocaleChange) {
        sizeClockPanels();
        showClock();
    }
}

} // namespace zavrelo
