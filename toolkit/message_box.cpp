// SPDX-License-Identifier: GPL-3.0-or-later

#include "message_box.h"

#include <QMessageBox>
#include <QPushButton>

namespace zavrelo {
namespace {

const QString title = QStringLiteral("Attenzione");

} // namespace

void showWarning(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

bool askYesNo(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    // Alt+S and Alt+N answer, and S and N alone while the box has the focus.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Sì"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&No"));
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

} // namespace zavrelo
