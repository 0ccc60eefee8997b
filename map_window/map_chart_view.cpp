// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_chart_view.h"

#include "focus_frame.h"
#include "picture_style.h"
#include "velocity_diagram.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

namespace zavrelo {
namespace {

// The least room the picture needs in its font's size: its legend across, and its title,
// description, legend, two plots and axis one over another.
const QSizeF chartEms(18.0, 28.0);

} // namespace

// A finished recording lands in the lambda, which stores the run and leaves m_options alone:
// recordRun() has set them already, so a late run is drawn with the options of its own request.
MapChartView::MapChartView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("chartView"));
    setFocusPolicy(Qt::StrongFocus); // for a screen reader's description of the encounter
    // Qt does not clear the background of a widget with this attribute, so paintEvent() has to
    // fill the whole rectangle before it draws.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_recording, &RunRecording::recorded, this, [this](const RunRecord& run) {
        m_run = run;
        update();
        emit runChanged();
    });
}

void MapChartView::setRun(std::optional<RunRecord> run, ChartOptions options)
{
    // The clear comes first, and recordRun() makes its request only after this call has returned,
    // so the clear cannot touch the new request.
    m_recording.clear();
    m_run = std::move(run);
    m_options = std::move(options);
    update();
    emit runChanged();
}

void MapChartView::recordRun(const RunState& state, int ticks, ChartOptions options)
{
    // The old run goes at once, so runChanged() is emitted here with no run and a second time when
    // the recording arrives.
    setRun(std::nullopt, std::move(options));
    m_recording.request(state, ticks);
}

void MapChartView::setTextSize(const TextSize& size)
{
    m_textSize = size;
    update();
}

QImage MapChartView::image(QSize size) const
{
    if (!m_run)
        return {};
    // The picture is wider than `size` by a square as high: 800 × 480 gives a picture of 1280 ×
    // 480, the chart in the left 800 and the diagram in the right 480.
    return pictureImage(QSize(size.width() + size.height(), size.height()), 1.0, [&](QPainter& p, const QRectF& area) {
        drawEncounterChart(p, QRectF(area.topLeft(), QSizeF(size)), *m_run, m_options);
        drawVelocityDiagram(p, QRectF(area.left() + size.width(), area.top(), size.height(), size.height()), *m_run,
                            m_options);
    });
}

std::pair<QRectF, QRectF> MapChartView::chartAndDiagram(const QRectF& area, double f)
{
    // The chart keeps the larger share: its ticks need the width, the diagram a square. The chart
    // needs some 28 lines of its text size, the diagram 20.
    if (area.width() >= 1.3 * area.height() && area.width() >= 40 * f) {
        // An area of 1000 × 600 at f = 12 passes both tests (1000 ≥ 780 and 1000 ≥ 480) and is
        // split at 600. Rounding puts the shared edge on a whole pixel.
        const double split = std::round(area.left() + 0.6 * area.width());
        return {QRectF(area.topLeft(), QPointF(split, area.bottom())), QRectF(QPointF(split, area.top()), area.bottomRight())};
    }
    // 48 is the sum of the 28 and 20 lines. At f = 10, an area of 400 × 480 just passes and is
    // split at 288.
    if (area.height() >= 48 * f) {
        const double split = std::round(area.top() + 0.6 * area.height());
        return {QRectF(area.topLeft(), QPointF(area.right(), split)), QRectF(QPointF(area.left(), split), area.bottomRight())};
    }
    // The chart gives up two lines at its foot, and paintEvent() writes the hint into that strip.
    return {area.adjusted(0, 0, 0, -2 * f), QRectF()};
}

// The chart's texts and numbers follow the language; the run stays as recorded.
void MapChartView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_options.locale = QLocale();
        update();
    }
    QWidget::changeEvent(event);
}

void MapChartView::mouseDoubleClickEvent(QMouseEvent*) { emit doubleClicked(); }

void MapChartView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (m_run) {
        // The font size depends on the widget's size at this moment, so it goes into a copy;
        // image() draws with m_options as they were given.
        ChartOptions options = m_options;
        options.fontPixels = pictureFontPixels(size(), m_textSize, chartEms);
        const auto [chart, diagram] = chartAndDiagram(QRectF(rect()), options.fontPixels);
        drawEncounterChart(p, chart, *m_run, options);
        if (!diagram.isEmpty()) {
            drawVelocityDiagram(p, diagram, *m_run, options);
        } else {
            const PictureStyle style(options.fontPixels);
            p.setFont(style.text);
            p.setPen(style.ink);
            drawFittedText(p, QRectF(chart.left() + 0.8 * style.f, chart.bottom(), chart.width() - 1.6 * style.f, 2 * style.f),
                           Qt::AlignLeft | Qt::AlignVCenter,
                           tr("Diagramma delle velocità: doppio clic qui."));
        }
        drawFocusFrame(p, *this);
        return;
    }
    const PictureStyle style(pictureFontPixels(size(), m_textSize, chartEms));
    p.setFont(style.text);
    p.setPen(style.ink);
    p.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap,
        m_recording.busy()
            ? tr("Calcolo dell'incontro, tick per tick…")
            : tr("Fare clic su un quadratino della mappa: qui si vede il suo incontro, tick per tick."));
    drawFocusFrame(p, *this);
}

// The focus frame is part of paintEvent()'s drawing, so gaining or losing the focus needs a
// repaint.
void MapChartView::focusInEvent(QFocusEvent*) { update(); }

void MapChartView::focusOutEvent(QFocusEvent*) { update(); }

} // namespace zavrelo
