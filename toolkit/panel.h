// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Panel: the old toolkit's container of controls with its own background.

#include <QWidget>

namespace zavrelo {

// A container of controls with its own background. Clicks on it stay with it; a disabled panel
// (see enableControl) lets them through to the window, and its controls keep their look.
class Panel : public QWidget {
    Q_OBJECT
public:
    Panel(const QColor& background, QWidget* parent = nullptr);
};

} // namespace zavrelo
