#pragma once

#include <string>

class QImage;

namespace zavrelo {

// Writes the image as a PNG into the file these bytes name (they need not be UTF-8). An existing
// file is replaced only by a complete new one; a device such as /dev/full is written into, never
// replaced. Returns an empty text, or the reason it failed ("No space left on device").
std::string writePng(const QImage& image, const std::string& fileName);

} // namespace zavrelo
