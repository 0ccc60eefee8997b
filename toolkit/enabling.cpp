// SPDX-License-Identifier: GPL-3.0-or-later

#include "enabling.h"

#include <QWidget>

namespace zavrelo {

// Sets both flags together, so enabling a control again also restores its mouse input.
void enableControl(QWidget* control, bool enabled)
{
    control->setEnabled(enabled);
    control->setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

} // namespace zavrelo
