// SPDX-License-Identifier: GPL-3.0-or-later

#include "message_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace zavrelo {
namespace {

QString title() { return QCoreApplication::translate("MessageBox", "Attenzione"); }

} // namespace

void showWarning(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title(), text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("MessageBox", "OK"));
    box.exec();
}

bool askYesNo(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title(), text, QMessageBox::Yes | QMessageBox::No, parent);
    // Alt+S and Alt+N answer, and S and N alone while the box has the focus (Y and N in English).
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("MessageBox", "&Sì"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("MessageBox", "&No"));
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

} // namespace zavrelo
