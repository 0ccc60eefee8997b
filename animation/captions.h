// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The animation window's captions that more than one place writes.

#include <QString>

namespace zavrelo {

// The captions the window writes in more than one place. "&" marks the access key.
inline QString pauseCaption() { return QStringLiteral("&Interrompi"); }
inline QString resumeCaption() { return QStringLiteral("R&iprendi"); }
inline QString crashCaption() { return QStringLiteral("CRASH !!!"); }

} // namespace zavrelo
