// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The animation window shown larger: Qt's scale factor set from --scale before the application starts.

#include "scale_argument.h"

namespace zavrelo {

// Makes the program's windows `scale` times larger, everything drawn at that size, by Qt's own
// scale factor (times any the user set). Qt reads it when the application is made, so call this
// before; for "fit", and for a factor above 1, a short-lived first application measures the screen
// the window opens on: a factor too large for it gives way to the largest that fits, with one line
// on stderr.
void setWindowScale(const WindowScale& scale, int& qtArgc, char** qtArgv);
// Sets Qt's scale factor to `factor` times the user's own, the screen already measured.
void applyWindowScale(double factor);

} // namespace zavrelo
