// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The CPU time and resident memory of the benchmark's own process.

#include <cstdint>

namespace zavrelo::bench {

// User plus system CPU time of the whole process, all threads, in microseconds.
std::int64_t cpuMicroseconds();

// Resident memory of the process now, in kilobytes.
std::int64_t residentKilobytes();

} // namespace zavrelo::bench
