// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_file.h"

#include "output_file.h"
#include "version.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPdfWriter>

#include <cstring>

#include <unistd.h>

namespace zavrelo {

std::string writePng(const QImage& image, const std::string& fileName)
{
    // Encoded before the file is opened: a picture that cannot be encoded touches no file.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return writer.errorString().toStdString();
    const auto produce = [&png](QIODevice& file) {
        return writeAll(file, std::string_view(png.constData(), std::size_t(png.size())));
    };
    if (fileName == "-") {
        QFile out;
        if (!out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered))
            return out.errorString().toStdString();
        return produce(out) ? std::string() : out.errorString().toStdString();
    }
    return writeOutputFile(fileName, produce);
}

namespace {

// Qt dates a PDF when it writes it, in its information and its metadata: the release's date, at
// midnight UTC, takes its place, written in as many bytes.
void dateOnRelease(QByteArray& pdf)
{
    QByteArray day(releaseDate);
    day.replace('-', QByteArray());
    for (const QByteArray& key : {QByteArray("/CreationDate (D:"), QByteArray("/ModDate (D:")}) {
        const qsizetype at = pdf.indexOf(key);
        if (at >= 0 && at + key.size() + 14 <= pdf.size())
            pdf.replace(at + key.size(), 14, day + "000000");
    }
}

} // namespace

std::string writePdf(const std::string& fileName, const QString& title, const std::function<bool(QPdfWriter&)>& draw)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Zavrelo ") + QString::fromLatin1(programVersion));
        if (!draw(writer))
            return "the pages could not be drawn";
    }
    buffer.close();
    dateOnRelease(pdf);
    return writeOutputFile(fileName, [&pdf](QIODevice& file) {
        return writeAll(file, std::string_view(pdf.constData(), std::size_t(pdf.size())));
    });
}

} // namespace zavrelo
