// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// writePng, writePdf: a picture written as a PNG file, pages as a PDF file, whole or not at all.

#include <QString>

#include <functional>
#include <string>

class QImage;
class QPdfWriter;

namespace zavrelo {

// Writes the image as a PNG into the file these bytes name, as writeOutputFile writes a result:
// an existing file is replaced only by a complete new one. Returns an empty text, or the reason
// it failed ("No space left on device"). "-" is standard output.
std::string writePng(const QImage& image, const std::string& fileName);

// Draws A4 pages with `draw` on a PDF writer titled `title` and writes them into the file as
// writePng does. The same pages give the same bytes: the file is dated on the day this version was
// released. `draw` returns false, and no file is touched, when it could not draw.
std::string writePdf(const std::string& fileName, const QString& title, const std::function<bool(QPdfWriter&)>& draw);

} // namespace zavrelo
