// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// exact: floats and doubles compared and printed by type, text and bits.

#include <QByteArray>

#include <bit>
#include <charconv>
#include <cstdint>

namespace zavrelo::test {

// QCOMPARE on float and double is fuzzy; the model's rounding is behaviour, so values are
// compared through their type, shortest round-trip text and bits, which a failure also prints.
inline QByteArray exact(double value)
{
    char buf[40];
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    return "double " + QByteArray(buf, end - buf) + " (0x"
        + QByteArray::number(std::bit_cast<std::uint64_t>(value), 16) + ")";
}

inline QByteArray exact(float value)
{
    char buf[40];
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    return "float " + QByteArray(buf, end - buf) + " (0x"
        + QByteArray::number(std::bit_cast<std::uint32_t>(value), 16) + ")";
}

} // namespace zavrelo::test
