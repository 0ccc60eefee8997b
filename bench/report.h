// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The benchmarks' "name value" lines for the run-*.sh scripts.

#include <algorithm>
#include <charconv>
#include <iostream>
#include <string_view>
#include <vector>

namespace zavrelo::bench {

// One "name value" line for the run-*.sh scripts; the number is written without any locale.
inline void report(std::string_view name, double value)
{
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    std::cout << name << ' ' << std::string_view(digits, std::size_t(end - digits)) << '\n';
}

// A whole-number command-line argument, or the fallback when it is missing or not a number.
inline long argument(int argc, char** argv, int index, long fallback)
{
    if (index >= argc)
        return fallback;
    const std::string_view text(argv[index]);
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0 ? value : fallback;
}

// The middle of the values, which one slow or one lucky repetition does not move.
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

} // namespace zavrelo::bench
