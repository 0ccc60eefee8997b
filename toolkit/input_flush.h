// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// dropPendingInput: pending events delivered, the user's clicks and keys dropped.

namespace zavrelo {

// Lets the event loop deliver what is pending, except the user's clicks and key presses, which are
// dropped: input given while the window was held busy must not act on the state it left.
void dropPendingInput();

} // namespace zavrelo
