// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's icon.

#include <QIcon>

// The program's icon at every size the desktop asks for, ready for QApplication::setWindowIcon.
QIcon zavreloIcon();
