// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_file.h"

#include "output_file.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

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
    return writeOutputFile(fileName, [&png](QIODevice& file) {
        return writeAll(file, std::string_view(png.constData(), std::size_t(png.size())));
    });
}

} // namespace zavrelo
