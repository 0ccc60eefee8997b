// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Marks a text of a plain C++ layer for Qt's lupdate, which collects it into the English catalogue
// under the context given; the text stays the Italian one here, and the Qt layer that shows it
// translates it with QCoreApplication::translate under the same context. Spelt as Qt spells it, so
// that a file including Qt as well sees one macro.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
