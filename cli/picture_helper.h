// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// runPictureHelper: a tool's pictures drawn by a program of their own, so that the tool itself
// starts no more of Qt than Qt Core.

namespace zavrelo {

// Replaces the running tool with its picture helper, which reads the same command line and does
// the whole job. `helper` is the helper's path relative to the tool's own folder, the same in the
// build tree as in an install. Returns only when the helper could not start, after one line on
// standard error that says why: the tool's exit status, 1.
int runPictureHelper(const char* program, const char* helper, char** argv);

} // namespace zavrelo
