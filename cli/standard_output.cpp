// SPDX-License-Identifier: GPL-3.0-or-later

#include "standard_output.h"

#include "output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace zavrelo {
namespace {

// A stream that failed without saying why is still reported.
int lastError() { return errno != 0 ? errno : EIO; }

} // namespace

// A short count from fwrite is a failure, and m_error keeps the first one. The stream may hold
// bytes back, so true means they were accepted: a full disk can show only in finish().
bool StandardOutput::write(std::string_view bytes)
{
    if (m_error != 0)
        return false;
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size())
        m_error = lastError();
    return m_error == 0;
}

int StandardOutput::finish()
{
    // Cleared before each call, so that lastError() cannot pick up a reason left by something
    // earlier.
    errno = 0;
    if (std::fflush(stdout) != 0 && m_error == 0)
        m_error = lastError();
    errno = 0;
    // Closes even after an earlier failure, whose reason is kept. Nothing can be written to stdout
    // after this.
    if (std::fclose(stdout) != 0 && m_error == 0)
        m_error = lastError();
    if (m_error == 0)
        return 0;
    std::fprintf(stderr, "%s: %s: %s\n", m_program.c_str(), cannotWrite("-").c_str(), std::strerror(m_error));
    return 1;
}

} // namespace zavrelo
