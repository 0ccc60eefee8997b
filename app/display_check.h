// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether there is a display to show the window on, checked before Qt starts.

#include <string>

namespace zavrelo {

// Why the window could not be shown: empty when there is a display for the platform Qt will use
// (QT_QPA_PLATFORM, else X11 or Wayland), otherwise one sentence saying what is missing. Checked
// before Qt starts, which would abort without a word the user can act on.
std::string missingDisplay();

} // namespace zavrelo
