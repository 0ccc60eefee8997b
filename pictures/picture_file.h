// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// writePng: a picture written as a PNG file, whole or not at all.

#include <string>

class QImage;

namespace zavrelo {

// Writes the image as a PNG into the file these bytes name, as writeOutputFile writes a result:
// an existing file is replaced only by a complete new one. Returns an empty text, or the reason
// it failed ("No space left on device"). "-" is standard output.
std::string writePng(const QImage& image, const std::string& fileName);

} // namespace zavrelo
