// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Files written whole or not at all: writeOutputFile and writeAll.

#include <functional>
#include <string>
#include <string_view>

class QIODevice;

namespace zavrelo {

// Writes a tool's result into the file these bytes name (they need not be UTF-8). `produce` writes
// the whole result into the device it is handed, with writeAll, and returns false at the first
// write that fails. An existing file is replaced only by a complete new one; a device such as
// /dev/full or a pipe is written into, never replaced. Returns an empty text, or the reason it
// failed ("No space left on device").
std::string writeOutputFile(const std::string& fileName, const std::function<bool(QIODevice&)>& produce);

// "cannot write 'FILE'", or "cannot write to standard output" for "-": how a failed write begins.
std::string cannotWrite(const std::string& fileName);

// Writes all the bytes into an unbuffered device, again after a write cut short (a full disk, a
// file size limit), which then fails and leaves the reason in the device's errorString().
bool writeAll(QIODevice& device, std::string_view bytes);

} // namespace zavrelo
