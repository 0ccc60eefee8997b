// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The animation window's captions that more than one place writes, in the language installed.

#include "zavrelo.h"

#include <QString>

namespace zavrelo {

// The captions the window writes in more than one place. "&" marks the access key.
inline QString pauseCaption() { return Zavrelo::tr("&Interrompi"); }
inline QString resumeCaption() { return Zavrelo::tr("R&iprendi"); }
inline QString crashCaption() { return Zavrelo::tr("CRASH !!!"); }

} // namespace zavrelo
