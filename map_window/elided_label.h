// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A one-line label that shortens its text with "…" where it is narrower than the text.

#include <QLabel>

namespace zavrelo {

// Keeps its whole text (text(), and the tooltip when shortened) and shows as much as fits: a
// status line that never asks the window to be wider.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zavrelo
