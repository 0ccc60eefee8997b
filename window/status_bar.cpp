/*
 * Shows a hint beside a clock that refreshes itself. The constructor builds three label panels in
 * a row and starts a timer, which calls showClock() for as long as the bar lives; the hint changes
 * only through setHint(). The getters read back what the labels show, so no second copy of the
 * texts is kept.
 */
#include "status_bar.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QTimer>

namespace zavrelo {
namespace {

QLabel* makePanel(QWidget* parent, int width)
{
    auto* panel = new QLabel(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Keeps a text that looks like markup from being rendered as such.
    panel->setTextFormat(Qt::PlainText);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel->setMinimumWidth(width);
    panel->setAttribute(Qt::WA_NoMousePropagation);
    return panel;
}

} // namespace

StatusBar::StatusBar(int hintWidth, int dateWidth, int timeWidth, QWidget* parent)
    : QWidget(parent),
      m_hint(makePanel(this, hintWidth)),
      m_date(makePanel(this, dateWidth)),
      m_time(makePanel(this, timeWidth)),
      m_tick(new QTimer(this))
{
    setAttribute(Qt::WA_NoMousePropagation);
    // Without this the teal its window paints would show through between the panels.
    setAutoFillBackground(true);
    // Equal to its minimum, so a long hint cannot push the clock aside.
    m_hint->setMaximumWidth(hintWidth);
    m_date->setAlignment(Qt::AlignCenter);
    m_time->setAlignment(Qt::AlignCenter);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(2);
    // The date and time panels grow when the locale's formats need more room than designed.
    row->addWidget(m_hint);
    row->addWidget(m_date, 0);
    row->addWidget(m_time, 0);
    row->addStretch(1);

    // Checked every second so that the minute and the day turn over on time.
    connect(m_tick, &QTimer::timeout, this, &StatusBar::showClock);
    m_tick->start(1000);
    // The first timeout is a second away, and the panels would stay empty until then.
    showClock();
}

void StatusBar::setHint(const QString& text) { m_hint->setText(text); }

QString StatusBar::hint() const { return m_hint->text(); }
QString StatusBar::dateText() const { return m_date->text(); }
QString StatusBar::timeText() const { return m_time->text(); }

void StatusBar::showClock()
{
    // One reading serves both panels, so they cannot disagree around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    m_date->setText(locale.toString(now.date(), QLocale::ShortFormat));
    m_time->setText(locale.toString(now.time(), QLocale::ShortFormat));
}

} // namespace zavrelo
