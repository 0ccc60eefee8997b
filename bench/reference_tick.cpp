// SPDX-License-Identifier: GPL-3.0-or-later

#include "reference_tick.h"

#include "twips.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace zavrelo::bench {

// Shows an image that tick() draws into, so dots from earlier ticks stay until drawn over. A tick
// repaints the label panel at once but only queues the dot's box on this view, and paintEvent then
// copies just that part when the event loop runs.
class ReferenceTick::ImageView : public QWidget {
public:
    explicit ImageView(QWidget* parent) : QWidget(parent)
    {
        // Qt need not clear the background first, because the image is as large as the view and
        // covers all of it.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    QImage image;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter(this).drawImage(event->rect().topLeft(), image, event->rect());
    }
};

// The sizes of the window, its plot view, monitor panel and readouts.
ReferenceTick::ReferenceTick() : m_view(new ImageView(this)), m_panel(new QWidget(this))
{
    resize(twipsRect(windowTwips).size());
    m_view->setGeometry(twipsRect(viewTwips));
    m_view->image = QImage(m_view->size(), QImage::Format_RGB32);
    m_view->image.fill(QColor(0, 0, 128));
    m_panel->setGeometry(twipsRect(monitorTwips));
    m_panel->setAutoFillBackground(true);
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        m_labels[i] = new QLabel(m_panel);
        m_labels[i]->setGeometry(twipsRect(readoutTwips[i]));
        m_labels[i]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }
}

void ReferenceTick::tick()
{
    ++m_count;
    m_labels[0]->setText(QString::number(m_count % 1000));
    // Runs from 0.00 to 4.99: a count of 250 gives "2.50".
    m_labels[1]->setText(QString::number(double(m_count % 500) / 100.0, 'f', 2));
    m_labels[2]->setText(QString::number(m_count % 200) + QLatin1Char('%'));
    m_panel->repaint();

    // The dot goes round the middle of the view, so that every tick draws where it can be seen.
    const double angle = 2.0 * std::numbers::pi * double(m_count % 600) / 600.0;
    const QPointF centre(m_view->width() / 2.0 + 150.0 * std::cos(angle), m_view->height() / 2.0 + 150.0 * std::sin(angle));
    const QColor colour = m_count % 600 < 300 ? QColor(255, 255, 255) : QColor(255, 0, 0);
    constexpr double radius = 1.6;
    QPainter painter(&m_view->image);
    painter.setPen(colour);
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius, radius);
    painter.end();
    // The box leaves 2 pixels round the dot for its outline: 2 * 1.6 + 4 = 7.2 a side, rounded
    // outwards to 8 or 9 whole pixels.
    m_view->update(QRectF(centre.x() - radius - 2, centre.y() - radius - 2, 2 * radius + 4, 2 * radius + 4)
                       .toAlignedRect());
}

} // namespace zavrelo::bench
