// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The map window's files: pictures as PNG and the map as CSV, with the dialog's filters and extensions.

#include "encounter_map.h"

#include <QImage>
#include <QString>

namespace zavrelo {

// The map window's files, written as the tools write theirs (writeOutputFile): when anything
// fails, a file that was there stays as it was. Each returns the file's name and the reason of a
// failure, empty on success.
QString savePng(const QString& fileName, const QImage& image);
QString saveMapCsv(const QString& fileName, const EncounterMap& map);

enum class FileKind { Png, Csv };

// The file dialog's filters, in the order it offers them.
QString pngFilter();
QString csvFilter();

// The name, with the kind's extension added when it has not got it.
QString withExtension(const QString& fileName, FileKind kind);

// What to write for a name chosen in a save dialog: a ".png" or ".csv" name says so itself; any
// other name gets the extension of the filter chosen.
struct FileChoice {
    QString fileName;
    FileKind kind;
    friend bool operator==(const FileChoice&, const FileChoice&) = default;
};
FileChoice fileChoice(const QString& fileName, const QString& chosenFilter);

} // namespace zavrelo
