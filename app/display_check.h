// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether there is a display to show the window on, checked before Qt starts.

#include <optional>
#include <string>

namespace zavrelo {

// Looks for a display for the platform Qt will use (QT_QPA_PLATFORM, else X11 or Wayland) before
// Qt starts, which would abort without a word the user can act on. Without one, says in one line
// on standard error what is missing and how to run `program` in a virtual display, and gives the
// status to exit with (1); empty when there is a display.
std::optional<int> exitWithoutDisplay(const char* program);

} // namespace zavrelo
