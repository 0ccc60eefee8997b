// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the tools do with the signals that come while they write a file.

namespace zavrelo {

// For a tool, before it writes: SIGINT, SIGTERM and SIGHUP first remove the temporary file of a
// result still being written, then end the program as the signal does (a signal the tool was
// started to ignore stays ignored); SIGXFSZ, a file size limit passed, is ignored, so that the write
// that passes it fails with "File too large" and the old file is kept.
void handleOutputSignals();

// The temporary file open on `fd`, named on the disk while it is written where the file system
// cannot make it without a name (FAT, exFAT, some network shares): the signals above remove it.
// One at a time, as the tools write their files one after another.
class PendingFile {
public:
    explicit PendingFile(int fd);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
};

} // namespace zavrelo
