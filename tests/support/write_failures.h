// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shell lines that make a tool's write fail, for its tests.

#include <QString>

namespace zavrelo::test {

// Shell lines that make a tool's write fail, for its tests.

// A file system with 512 bytes left, as the shell's file size limit gives it, for the command
// that follows on the same line.
inline const QString fullFileSystem = QStringLiteral("trap '' XFSZ; ulimit -f 1;");

// Makes "full" in the current folder a full device: a device node of its own, so that a fault
// could never replace the system's /dev/full; without the right to make one, a link to
// /dev/full, which only root could replace. Exits 77 when neither may be.
inline const QString makeFullDevice
    = QStringLiteral("mknod full c 1 7 2>/dev/null || { [ \"$(id -u)\" -ne 0 ] && ln -s /dev/full full; } || exit 77");

} // namespace zavrelo::test
