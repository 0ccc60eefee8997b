#pragma once

#include <QWidget>

class QLabel;
class QTimer;

namespace zavrelo {

// A status bar of three sunken panels: a hint the program writes, and the date and time, which
// keep themselves current in the user's locale.
class StatusBar : public QWidget {
    Q_OBJECT
public:
    StatusBar(int hintWidth, int dateWidth, int timeWidth, QWidget* parent = nullptr);

    void setHint(const QString& text);
    QString hint() const;
    QString dateText() const;
    QString timeText() const;

private:
    void showClock();

    QLabel* m_hint;
    QLabel* m_date;
    QLabel* m_time;
    QTimer* m_tick;
};

} // namespace zavrelo
