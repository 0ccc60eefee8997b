// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// onClick: a handler for a widget's clicks.

#include <functional>

class QWidget;

namespace zavrelo {

// Calls the handler when the widget is clicked: pressed and released with the left button.
void onClick(QWidget* widget, std::function<void()> handler);

} // namespace zavrelo
