// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_files.h"

#include "map_report.h"
#include "output_file.h"
#include "picture_file.h"

#include <QCoreApplication>
#include <QFile>

namespace zavrelo {
namespace {

// Writes a map out as a PNG picture or a CSV table, and settles the name and kind from what a save
// dialog returns. Both savers hand the encoded name to a writer and turn the reason it gives back
// into one message, empty when nothing failed. The filter texts also tell the kinds apart, so a
// dialog has to pass back exactly what csvFilter() returns.
QString extensionOf(FileKind kind) { return kind == FileKind::Csv ? QStringLiteral(".csv") : QStringLiteral(".png"); }

// Empty on success, otherwise the reason after the file's name. The reasons are Qt's own, in the
// window's language where Qt has them translated, or the C library's.
QString failure(const QString& fileName, const std::string& reason)
{
    //: A file's name and why it could not be written.
    return reason.empty() ? QString()
                          : QCoreApplication::translate("MapFiles", "%1: %2").arg(fileName, QString::fromLocal8Bit(reason));
}

std::string bytesOf(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }

} // namespace

QString savePng(const QString& fileName, const QImage& image)
{
    return failure(fileName, writePng(image, bytesOf(fileName)));
}

QString saveMapCsv(const QString& fileName, const EncounterMap& map)
{
    return failure(fileName, writeOutputFile(bytesOf(fileName), [&map](QIODevice& file) {
                       return writeMapCsv(map, [&file](std::string_view piece) { return writeAll(file, piece); });
                   }));
}

QString pngFilter() { return QCoreApplication::translate("MapFiles", "Immagine PNG (*.png)"); }
QString csvFilter() { return QCoreApplication::translate("MapFiles", "Tabella CSV (*.csv)"); }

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
    // Any filter but the CSV one means PNG: "mappa.v2" becomes "mappa.v2.csv" under the CSV filter
    // and "mappa.v2.png" otherwise.
    const FileKind kind = chosenFilter == csvFilter() ? FileKind::Csv : FileKind::Png;
    return {withExtension(fileName, kind), kind};
}

} // namespace zavrelo
