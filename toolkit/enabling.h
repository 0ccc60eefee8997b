// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// enableControl: a control enabled or disabled as the old toolkit did it.

class QWidget;

namespace zavrelo {

// Enables or disables a control. A disabled control, and everything inside a disabled panel, lets
// clicks and mouse moves through to the window behind it, as the old toolkit did; Qt would
// otherwise swallow them.
void enableControl(QWidget* control, bool enabled);

} // namespace zavrelo
