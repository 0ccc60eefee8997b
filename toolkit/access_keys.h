// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// isAccessKeyChord: Alt with a letter, which is an access key and nothing else.

#include <QKeyEvent>

namespace zavrelo {

// Alt with a letter is an access key and nothing else: when no enabled button answers it, it
// reaches the focused box or list, which must not type the letter.
inline bool isAccessKeyChord(const QKeyEvent* event)
{
    return event->modifiers().testFlag(Qt::AltModifier) && !event->text().isEmpty() && event->text().at(0).isPrint();
}

} // namespace zavrelo
