// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_chart_view.h"

#include "focus_frame.h"
#include "picture_style.h"

#include <QPainter>

namespace zavrelo {

// Shows one run as a chart, or a centred text while there is none. A run is either handed over by
// setRun or requested from the RunRecording, whose signal brings it in later; both ways store it,
// repaint and emit runChanged. Painting picks the chart, the waiting text or the hint from m_run
// and the recording's busy state.
MapChartView::MapChartView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("chartView"));
    setFocusPolicy(Qt::StrongFocus); // for a screen reader's description of the encounter
    // Qt then skips erasing the background, so paintEvent has to fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_recording, &RunRecording::recorded, this, [this](const RunRecord& run) {
        m_run = run;
        update();
        emit runChanged();
    });
}

void MapChartView::setRun(std::optional<RunRecord> run, ChartOptions options)
{
    m_recording.clear();
    m_run = std::move(run);
    m_options = std::move(options);
    update();
    emit runChanged();
}

void MapChartView::recordRun(const RunState& state, int ticks, ChartOptions options)
{
    // Has to come before the request: setRun clears the recording, and would otherwise do so to
    // the run just asked for. Listeners get runChanged here with no run, and again when the run
    // arrives.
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
    // Passes m_options as stored, without the window's font size; a null image when there is no
    // run.
    return m_run ? encounterChartImage(*m_run, size, 1.0, m_options) : QImage();
}

void MapChartView::mouseDoubleClickEvent(QMouseEvent*) { emit doubleClicked(); }

void MapChartView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (m_run) {
        // A copy, so that the window's font size never reaches the options image() uses.
        ChartOptions options = m_options;
        options.fontPixels = pictureFontPixels(size(), m_textSize);
        drawEncounterChart(p, QRectF(rect()), *m_run, options);
        drawFocusFrame(p, *this);
        return;
    }
    const PictureStyle style(pictureFontPixels(size(), m_textSize));
    p.setFont(style.text);
    p.setPen(style.ink);
    p.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap,
        m_recording.busy()
            ? QStringLiteral("Calcolo dell'incontro, tick per tick…")
            : QStringLiteral("Fare clic su un quadratino della mappa: qui si vede il suo incontro, tick per tick."));
    drawFocusFrame(p, *this);
}

void MapChartView::focusInEvent(QFocusEvent*) { update(); }

void MapChartView::focusOutEvent(QFocusEvent*) { update(); }

} // namespace zavrelo
