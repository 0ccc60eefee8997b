// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// snapshot: every entry under a folder, to show that a failed write changed nothing.

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace zavrelo::test {

// Every entry under a folder with its kind and, for a file, its contents.
inline QStringList snapshot(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QString entry = info.filePath().mid(folder.size() + 1);
        if (info.isSymLink())
            entry += QStringLiteral(" -> ") + info.symLinkTarget();
        else if (info.isDir())
            entry += QStringLiteral("/");
        else if (info.isFile()) {
            QFile file(info.filePath());
            entry += QStringLiteral(" ") + (file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().toHex()) : QStringLiteral("?"));
        } else
            entry += QStringLiteral(" (device)");
        entries << entry;
    }
    entries.sort();
    return entries;
}

} // namespace zavrelo::test
