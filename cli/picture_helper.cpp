// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_helper.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace zavrelo {

// Finds the helper from the running executable's own folder and puts it in place of this process.
// A successful execv never returns, so the lines after it run only on failure.
int runPictureHelper(const char* program, const char* helper, char** argv)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // The dots are folded in the text alone: /opt/bin with ../lib/h becomes /opt/lib/h.
    const std::string path = (self.parent_path() / helper).lexically_normal().string();
    ::execv(path.c_str(), argv);
    std::fprintf(stderr, "%s: cannot start %s: %s\n", program, path.c_str(), std::strerror(errno));
    return 1;
}

} // namespace zavrelo
