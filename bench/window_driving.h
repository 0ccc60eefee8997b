// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Showing a benchmark's window and waiting until it is painted.

class QWidget;

namespace zavrelo::bench {

// Shows a top-level widget and returns once it is on screen and painted.
bool showAndWait(QWidget& widget);

} // namespace zavrelo::bench
