// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_file.h"

#include "output_file.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>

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

} // namespace zavrelo
