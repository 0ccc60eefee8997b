// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// MapView: the map as the window shows it, hovered, selected and opened with mouse and keys.

#include "map_picture.h"
#include "text_size.h"
#include "zoom.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace zavrelo {

// The map as the window shows it: the picture of the map tool at the widget's size and device
// pixel ratio, the selected cell outlined on top. The mouse hovers and picks cells; the arrow keys
// move the selection (Shift: ten cells at a time); Enter or a double click opens the selected one.
// A rectangle dragged on the cells, or the wheel with Ctrl, asks for a zoom.
class MapView : public QWidget {
    Q_OBJECT
public:
    explicit MapView(QWidget* parent = nullptr);

    // The map to show, or none; it must live until the next call. Clears the selection.
    void setMap(const EncounterMap* map);
    const EncounterMap* map() const { return m_map; }
    // Draws the map again after its cells changed.
    void refresh();
    // A map that no longer matches the form is drawn dimmed, "da ricalcolare" over it.
    void setStale(bool stale);
    bool isStale() const { return m_stale; }
    // What the view says while it has no map; empty for how to get one.
    void setPlaceholder(const QString& text);

    // What the colours show; the gain until told otherwise.
    void setColouring(MapColouring colouring);
    MapColouring colouring() const { return m_colouring; }

    std::optional<MapCell> selection() const { return m_selection; }
    void setSelection(std::optional<MapCell> cell);
    std::optional<MapCell> hoveredCell() const { return m_hover; }
    // The cell of the scenario's own encounter, where the map's ranges hold it.
    std::optional<MapCell> scenarioCell();

    // Whether the line under the map's title is drawn: in a presentation, not beside the form.
    void setSubtitleShown(bool shown);
    // How large the texts are drawn; the window's zoom and presentation set it.
    void setTextSize(const TextSize& size);
    const TextSize& textSize() const { return m_textSize; }

    // Where the picture's parts lie in the widget, in its logical pixels.
    const MapLayout& pictureLayout();

    QSize sizeHint() const override { return {520, 480}; }
    QSize minimumSizeHint() const override { return {300, 240}; }

signals:
    void hovered(std::optional<zavrelo::MapCell> cell); // none when the pointer leaves the cells
    void selectionChanged();
    void activated(); // open the selected cell
    // The ranges a zoom asks the axes to take, in the direction of each axis.
    void zoomRequested(zavrelo::ValueRange x, zavrelo::ValueRange y);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void render();
    std::optional<MapCell> cellUnder(QPointF point);
    void setHover(std::optional<MapCell> cell);
    QRectF outline(MapCell cell) const;
    MapCell startCell();
    // The parameter values at a point of the widget, beyond the cells too.
    QPointF valuesAt(QPointF point);
    QRectF dragRect() const;

    const EncounterMap* m_map = nullptr;
    MapColouring m_colouring = MapColouring::Gain;
    bool m_stale = false;
    bool m_subtitle = true;
    QString m_placeholder;
    CellColours m_colours; // the cells' colours, kept from one drawing to the next
    QImage m_picture; // the map drawn at the widget's size and ratio; null when it must be drawn again
    MapLayout m_layout;
    TextSize m_textSize;
    std::optional<MapCell> m_selection;
    std::optional<MapCell> m_hover;
    std::optional<QPointF> m_dragStart; // where the left button went down on the cells
    QPointF m_dragEnd;
    bool m_dragging = false; // moved far enough to be a rectangle
};

} // namespace zavrelo
