// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The application-wide set-up of zavrelo: name, icon, style and the language, Qt's own texts included.

#include "language.h"

class QTranslator;

namespace zavrelo {

// The application-wide set-up of the program: name, icon, desktop entry, the classic style and
// the language: the program's catalogues, and Qt's own texts in Italian unless it speaks English.
// Call it right after QApplication is made, before any text is made; the translator must outlive
// the event loop.
void setUpApplication(QTranslator& qtTexts, Language language = Language::Italian);

} // namespace zavrelo
