// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// onMouseMove: a handler for the mouse moving over a widget.

#include <functional>

class QWidget;

namespace zavrelo {

// Calls the handler on every mouse move over the widget, buttons pressed or not. A move without
// buttons ends there, so it never reaches the window behind (a button would pass it on).
void onMouseMove(QWidget* widget, std::function<void()> handler);

} // namespace zavrelo
