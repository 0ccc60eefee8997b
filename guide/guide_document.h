// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The classroom guide as Qt lays it out: its Markdown read into a text document, the pictures
// beside it found, the headings named as the guide's own links name them.

#include "language.h"

#include <QString>
#include <QTextDocument>

#include <memory>

namespace zavrelo {

// The Italian guide's title, as its first heading says it; a guide's window and PDF take their
// guide's own first heading.
extern const QString guideTitle;

// Where the guide in `language` is, guida.md in Italian and guide.md in English: beside the installed
// programs, in their share/doc/zavrelo (in the build tree, a link there to the source's docs).
QString installedGuidePath(Language language = installedLanguage());

// The guide's Markdown and pictures, laid out no wider than `pictureWidth` pixels a picture; its
// first heading is the document's title (QTextDocument::DocumentTitle).
struct GuideDocument {
    std::unique_ptr<QTextDocument> document; // empty when the file could not be read
    QString error;                           // why not, in Italian, for the reader
};
GuideDocument loadGuide(const QString& markdownPath, qreal pictureWidth);

// The name a heading gets as a link's target, "#2-la-finestra-dellanimazione": lower case, letters,
// digits, blanks as "-", "_" and "-" kept, the rest left out.
QString headingAnchor(const QString& heading);

// Prints the guide on A4 pages into a PDF file; the error, in Italian, when it could not be written.
QString writeGuidePdf(const QString& markdownPath, const QString& pdfPath);

} // namespace zavrelo
