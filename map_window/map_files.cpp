// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_files.h"

#include "map_report.h"

#include <QImageWriter>
#include <QSaveFile>

namespace zavrelo {
namespace {

QString extensionOf(FileKind kind) { return kind == FileKind::Csv ? QStringLiteral(".csv") : QStringLiteral(".png"); }

QString failure(const QString& fileName, const QString& reason) { return QStringLiteral("%1: %2").arg(fileName, reason); }

} // namespace

QString savePng(const QString& fileName, const QImage& image)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return failure(fileName, file.errorString());
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) {
        file.cancelWriting();
        return failure(fileName, writer.errorString());
    }
    if (!file.commit())
        return failure(fileName, file.errorString());
    return {};
}

QString saveMapCsv(const QString& fileName, const EncounterMap& map)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return failure(fileName, file.errorString());
    const bool written = writeMapCsv(map, [&file](std::string_view piece) {
        return file.write(piece.data(), qint64(piece.size())) == qint64(piece.size());
    });
    if (!written) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failure(fileName, reason);
    }
    if (!file.commit())
        return failure(fileName, file.errorString());
    return {};
}

QString pngFilter() { return QStringLiteral("Immagine PNG (*.png)"); }
QString csvFilter() { return QStringLiteral("Tabella CSV (*.csv)"); }

QString withExtension(const QString& fileName, FileKind kind)
{
    const QString extension = extensionOf(kind);
    return fileName.endsWith(extension, Qt::CaseInsensitive) ? fileName : fileName + extension;
}

FileChoice fileChoice(const QString& fileName, const QString& chosenFilter)
{
    for (FileKind kind : {FileKind::Png, FileKind::Csv})
        if (fileName.endsWith(extensionOf(kind), Qt::CaseInsensitive))
            return {fileName, kind};
    const FileKind kind = chosenFilter == csvFilter() ? FileKind::Csv : FileKind::Png;
    return {withExtension(fileName, kind), kind};
}

} // namespace zavrelo
