// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// MapView: the map as the window shows it, hovered, selected and opened with mouse and keys.

#include "map_picture.h"
#include "text_size.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace zavrelo {

// The map as the window shows it: the picture of the map tool at the widget's size and device
// pixel ratio, the selected cell outlined on top. The mouse hovers and picks cells; the arrow keys
// move the selection (Shift: ten cells at a time); Enter or a double click opens the selected one.
class MapView : public QWidget {
    Q_OBJECT
public:
    explicit MapView(QWidget* parent = nullptr);

    // The map to show, or none; it must live until the next call. Clears the selection.
    void setMap(const EncounterMap* map);
    const EncounterMap* map() const { return m_map; }
    // Draws the map again after its cells changed.
    void refresh();

    std::optional<MapCell> selection() const { return m_selection; }
    void setSelection(std::optional<MapCell> cell);
    std::optional<MapCell> hoveredCell() const { return m_hover; }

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

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void render();
    std::optional<MapCell> cellUnder(QPointF point);
    void setHover(std::optional<MapCell> cell);
    QRectF outline(MapCell cell) const;
    MapCell startCell();

    const EncounterMap* m_map = nullptr;
    QImage m_picture; // the map drawn at the widget's size and ratio; null when it must be drawn again
    MapLayout m_layout;
    TextSize m_textSize;
    std::optional<MapCell> m_selection;
    std::optional<MapCell> m_hover;
};

} // namespace zavrelo
