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

// Lives while QApplication is made, the one time Qt opens the display. A display that is named but
// cannot be opened (DISPLAY of a server that is not there, or not a display at all, a dead
// WAYLAND_DISPLAY) makes Qt abort with lines of advice about reinstalling; instead the program says
// in one line on standard error which display it could not open, and exits with 1. Qt's other
// messages meanwhile are held, and given to the usual handler once the display is open.
class DisplayOpening {
public:
    explicit DisplayOpening(const char* program);
    // The display is open: the messages held go out, and Qt's handler is the usual one again.
    void opened();
    ~DisplayOpening() { opened(); }
    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;
};

} // namespace zavrelo
