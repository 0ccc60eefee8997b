// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The application-wide set-up of zavrelo: name, icon, style and Qt's texts in Italian.

class QTranslator;

namespace zavrelo {

// The application-wide set-up of the program: name, icon, desktop entry, the classic style and
// Qt's own texts in Italian. Call it right after QApplication is made; the translator must outlive
// the event loop.
void setUpApplication(QTranslator& qtTexts);

} // namespace zavrelo
