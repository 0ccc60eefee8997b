// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// roomToDraw: whether a memory limit leaves what drawing a map needs.

#include <cstddef>

namespace zavrelo {

// What drawing needs beside the map: Qt's painting fills large areas on threads of its own, up to
// one a core, each with its stack, and waits for ever for a thread it could not start.
inline constexpr std::size_t drawingRoom = std::size_t(256) << 20;

// Whether `bytes` more of address space can be had now. Under a limit (ulimit -v) a computation
// that left less than drawingRoom must stop before it draws; without one there is always room.
bool roomToSpare(std::size_t bytes = drawingRoom);

// Has the threads share two of malloc's arenas. glibc gives each thread that allocates one of its
// own, 64 MiB of address space each: a map's threads, one a core, would take a gigabyte of it
// after the start found room to draw, and Qt's painting would then wait for a thread for ever.
// For a program that draws while it computes, once, before its threads start; nothing where the C
// library is another.
void shareMallocArenas();

} // namespace zavrelo
