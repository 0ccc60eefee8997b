// SPDX-License-Identifier: GPL-3.0-or-later

#include "guide_document.h"

#include "picture_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

namespace zavrelo {
namespace {

// Each heading named as the guide's table of contents links it; the first is the guide's title.
void nameHeadings(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0)
            continue;
        // The title is empty only until a heading with text has filled it, so later headings leave
        // it alone.
        if (document.metaInformation(QTextDocument::DocumentTitle).isEmpty())
            document.setMetaInformation(QTextDocument::DocumentTitle, block.text());
        QTextCursor cursor(block);
        // The selection spans the heading's text, since a merged character format applies to what
        // the cursor has selected.
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorNames({headingAnchor(block.text())});
        // Merging adds the anchor properties alone; the size and weight the heading already has
        // stay.
        cursor.mergeCharFormat(format);
    }
}

// A picture wider than `width` is shown `width` wide, its proportions kept.
void fitPictures(QTextDocument& document, qreal width)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat picture = fragment.charFormat().toImageFormat();
            // The name is resolved against the document's base URL, which must therefore be set
            // before this runs. A picture that does not load gives a null image and keeps its
            // format.
            const QImage image = document.resource(QTextDocument::ImageResource, QUrl(picture.name())).value<QImage>();
            if (image.isNull() || image.width() <= width)
                continue;
            picture.setWidth(width);
            // The product is taken in floating point before the division, so nothing is truncated:
            // 1200 by 800 fitted to 600 gives 600 * 800 / 1200 = 400.
            picture.setHeight(width * image.height() / image.width());
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            // This replaces the whole format, which loses nothing because the new one was copied
            // from the fragment and differs only in its size.
            cursor.setCharFormat(picture);
        }
    }
}

} // namespace

const QString guideTitle = QStringLiteral("Zavrelo — guida per l'insegnante");

// The path is taken from the running program's folder, not the current directory, so it does not
// depend on where the program was started. It needs the application object to exist.
QString installedGuidePath(Language language)
{
    const QString guide = language == Language::English ? QStringLiteral(ZAVRELO_ENGLISH_GUIDE_FROM_PROGRAMS)
                                                        : QStringLiteral(ZAVRELO_GUIDE_FROM_PROGRAMS);
    return QDir(QCoreApplication::applicationDirPath()).filePath(guide);
}

QString headingAnchor(const QString& heading)
{
    QString anchor;
    // Each blank gives its own hyphen and runs are not collapsed: "A - B" becomes "a---b".
    // Headings with the same text get the same name, as no number is added.
    for (const QChar c : heading.toLower()) {
        if (c == u' ')
            anchor += u'-';
        else if (c.isLetterOrNumber() || c == u'_' || c == u'-')
            anchor += c;
    }
    return anchor;
}

GuideDocument loadGuide(const QString& markdownPath, qreal pictureWidth)
{
    QFile file(markdownPath);
    if (!file.open(QIODevice::ReadOnly))
        return {nullptr, QStringLiteral("La guida non si può leggere (%1): %2").arg(markdownPath, file.errorString())};
    // The base URL needs its final slash, because a relative link replaces whatever follows the
    // last one: p.png against /docs/ is /docs/p.png, but against /docs it is /p.png.
    auto document = std::make_unique<QTextDocument>();
    // The pictures' links are relative to the guide's folder.
    document->setBaseUrl(QUrl::fromLocalFile(QFileInfo(markdownPath).absolutePath() + u'/'));
    document->setMetaInformation(QTextDocument::DocumentUrl, QUrl::fromLocalFile(QFileInfo(markdownPath).absoluteFilePath()).toString());
    document->setMarkdown(QString::fromUtf8(file.readAll()));
    // Both passes walk the document's blocks, so they can only follow the reading of the Markdown.
    nameHeadings(*document);
    fitPictures(*document, pictureWidth);
    return {std::move(document), {}};
}

// A guide that cannot be read returns the loading error before the PDF writer is called, so the
// target path is not touched.
QString writeGuidePdf(const QString& markdownPath, const QString& pdfPath)
{
    // Qt prints a document without pages of its own on the writer's pages, 2 cm in from their
    // edges, numbering them: about 620 of the screen's pixels across.
    constexpr qreal printedPictureWidth = 600;
    const GuideDocument guide = loadGuide(markdownPath, printedPictureWidth);
    if (!guide.document)
        return guide.error;
    const QString title = guide.document->metaInformation(QTextDocument::DocumentTitle);
    const std::string error = writePdf(pdfPath.toStdString(), title, [&guide](QPdfWriter& writer) {
        guide.document->print(&writer);
        return true;
    });
    return QString::fromStdString(error);
}

} // namespace zavrelo
