// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// memoryLimit: a shell line that limits a program's memory, for its tests.

#include <QString>

namespace zavrelo::test {

// Whether the programs are built with AddressSanitizer, whose shadow memory takes terabytes of
// address space: no memory limit can be set on them.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool addressSanitized = true;
#else
inline constexpr bool addressSanitized = false;
#endif

// Limits the address space of the command that follows on the same line to `megabytes`; nothing
// for programs built with AddressSanitizer.
inline QString memoryLimit(int megabytes)
{
    return addressSanitized ? QString() : QStringLiteral("ulimit -v %1;").arg(qint64(megabytes) * 1024);
}

} // namespace zavrelo::test
