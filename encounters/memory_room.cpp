// SPDX-License-Identifier: GPL-3.0-or-later

#include "memory_room.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zavrelo {

bool roomToSpare(std::size_t bytes)
{
#if defined(__linux__)
    // Address space only, never touched: it counts against the limit, not against the memory.
    void* room = ::mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED)
        return false;
    ::munmap(room, bytes);
#else
    (void)bytes;
#endif
    return true;
}

void shareMallocArenas()
{
#if defined(__GLIBC__)
    ::mallopt(M_ARENA_MAX, 2);
#endif
}

} // namespace zavrelo
