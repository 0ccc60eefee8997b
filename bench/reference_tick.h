// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// ReferenceTick: the least a tick must show, the yardstick of the animation's tick.

#include <QImage>
#include <QWidget>

#include <array>

class QLabel;

namespace zavrelo::bench {

// The least a tick of the animation must show, as a yardstick for the window's own tick: three
// label texts changed and their panel repainted at once, one small dot drawn into an image and
// the dot's box updated on the widget that shows the image. The sizes are the window's.
class ReferenceTick : public QWidget {
public:
    ReferenceTick();

    void tick();

private:
    class ImageView;

    ImageView* m_view;
    QWidget* m_panel;
    std::array<QLabel*, 3> m_labels{};
    long m_count = 0;
};

} // namespace zavrelo::bench
