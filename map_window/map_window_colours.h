// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The map window's colours, two of them the animation's own.

#include "palette_colours.h"

#include <QColor>

namespace zavrelo {

// The map window's colours: its form on the teal of the animation's parameter panel, its messages
// on the light yellow of the animation's monitor.
inline const QColor formBackground = qcolour(panelTeal);
inline const QColor messageBackground = qcolour(monitorYellow);
inline const QColor problemText(128, 0, 0);
inline const QColor badFieldBackground(255, 208, 208);

} // namespace zavrelo
