// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into a tool, makes its file system one that cannot make a file without a name, as
// FAT, exFAT and some network shares: open with O_TMPFILE fails with EOPNOTSUPP, as theirs does.
// Everything else goes on to the C library.

#include <dlfcn.h>
#include <fcntl.h>

#include <cerrno>
#include <cstdarg>

namespace {

using Open = int (*)(const char*, int, ...);
using OpenAt = int (*)(int, const char*, int, ...);

// On Linux O_TMPFILE is made of several bits and one of them is O_DIRECTORY, so the whole mask is
// compared. A plain test for non-zero would also refuse an open with O_DIRECTORY alone.
bool unnamed(int flags) { return (flags & O_TMPFILE) == O_TMPFILE; }

// The mode comes only with O_CREAT or O_TMPFILE.
mode_t modeOf(int flags, va_list args)
{
    // Reading an argument the caller did not pass is undefined, so args is touched only when the
    // flags promise a mode. A plain open(path, O_RDONLY) gives 0.
    return (flags & O_CREAT) != 0 || unnamed(flags) ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

// Fails as the C library does: the reason in errno, -1 as the descriptor.
int refused()
{
    errno = EOPNOTSUPP;
    return -1;
}

} // namespace

extern "C" {

// RTLD_NEXT finds the next definition after this library; a plain lookup could find this very
// function and call it for ever. The static keeps the address after the first call. The mode is
// passed on even when it is 0, since the real function ignores it unless the flags ask for one.
#define ZAVRELO_OPEN(name)                                                                                              \
    int name(const char* path, int flags, ...)                                                                          \
    {                                                                                                                   \
        va_list args;                                                                                                   \
        va_start(args, flags);                                                                                          \
        const mode_t mode = modeOf(flags, args);                                                                        \
        va_end(args);                                                                                                   \
        static const auto next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, #name));                                      \
        return unnamed(flags) ? refused() : next(path, flags, mode);                                                    \
    }

// The same with a folder descriptor before the path, which shifts the other arguments by one and
// needs the OpenAt type.
#define ZAVRELO_OPENAT(name)                                                                                            \
    int name(int folder, const char* path, int flags, ...)                                                              \
    {                                                                                                                   \
        va_list args;                                                                                                   \
        va_start(args, flags);                                                                                          \
        const mode_t mode = modeOf(flags, args);                                                                        \
        va_end(args);                                                                                                   \
        static const auto next = reinterpret_cast<OpenAt>(dlsym(RTLD_NEXT, #name));                                    \
        return unnamed(flags) ? refused() : next(folder, path, flags, mode);                                            \
    }

// In glibc a program built for 64-bit file offsets calls the names ending in 64, so both spellings
// are replaced. Each function holds its own next.
ZAVRELO_OPEN(open)
ZAVRELO_OPEN(open64)
ZAVRELO_OPENAT(openat)
ZAVRELO_OPENAT(openat64)

} // extern "C"
