// SPDX-License-Identifier: GPL-3.0-or-later

#include "process_usage.h"

#include <sys/resource.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <string>

namespace zavrelo::bench {

// Adds the user and system time that getrusage gives for the process. Seconds are widened to 64
// bits before the multiplication: 2 s and 500 µs give 2'000'500.
std::int64_t cpuMicroseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto us = [](const timeval& t) { return std::int64_t(t.tv_sec) * 1'000'000 + t.tv_usec; };
    return us(usage.ru_utime) + us(usage.ru_stime);
}

std::int64_t residentKilobytes()
{
    // statm: total size, then resident, both in pages.
    std::ifstream statm("/proc/self/statm");
    std::string size, resident;
    statm >> size >> resident;
    // Stays 0 when statm cannot be read, as the text is then empty.
    std::int64_t pages = 0;
    std::from_chars(resident.data(), resident.data() + resident.size(), pages);
    return pages * (sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace zavrelo::bench
