// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// MapChartView: the encounter chart and velocity diagram of the cell selected on the map.

#include "encounter_chart.h"
#include "run_recording.h"
#include "text_size.h"

#include <QWidget>

#include <optional>
#include <utility>

namespace zavrelo {

// The encounter chart of the selected cell with its velocity diagram below it, or beside it where
// the widget is wide, drawn at the widget's size; a hint when none is selected. Where the texts are
// too large for both (a projector's), the chart alone and a line saying how to see both: the
// chart made large, across the map's room.
class MapChartView : public QWidget {
    Q_OBJECT
public:
    explicit MapChartView(QWidget* parent = nullptr);

    void setRun(std::optional<RunRecord> run, ChartOptions options = {});
    // The chart of a run yet to be recorded, away from the window's thread; a word says so meanwhile.
    void recordRun(const RunState& state, int ticks, ChartOptions options = {});
    const std::optional<RunRecord>& run() const { return m_run; }
    // How large the texts are drawn on the window; a file keeps the look of its own size.
    void setTextSize(const TextSize& size);
    const TextSize& textSize() const { return m_textSize; }
    // The chart at `size` with the diagram beside it in a square as high, for a file.
    QImage image(QSize size) const;
    // Where the chart and the diagram lie in an area at a text size; an empty diagram where the
    // chart alone has the room, the diagram's hint under it.
    static std::pair<QRectF, QRectF> chartAndDiagram(const QRectF& area, double fontPixels);

    QSize sizeHint() const override { return {400, 480}; }
    QSize minimumSizeHint() const override { return {280, 240}; }

signals:
    // The run shown has changed: a new one has arrived, or there is none.
    void runChanged();
    void doubleClicked();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    RunRecording m_recording;
    std::optional<RunRecord> m_run;
    ChartOptions m_options;
    TextSize m_textSize;
};

} // namespace zavrelo
