// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The old program's message boxes, "Attenzione" with buttons in Italian, or in the language installed.

class QString;
class QWidget;

namespace zavrelo {

// Modal boxes with the title "Attenzione" and an exclamation icon, buttons in Italian ("Warning",
// Yes and No in English).
void showWarning(QWidget* parent, const QString& text);
// True when the answer is "Sì", the default button.
bool askYesNo(QWidget* parent, const QString& text);

} // namespace zavrelo
