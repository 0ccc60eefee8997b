// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// quoted: a value given by the user as a one-line message echoes it.

#include <string>
#include <string_view>

namespace zavrelo {

// The longest part of a value a message echoes, in bytes.
inline constexpr std::size_t echoedBytes = 60;

// The value between single quotes, as a message of one line echoes it: up to its first line
// break, at most echoedBytes of it, never cutting a UTF-8 character; "..." after the quote marks a
// value cut short.
std::string quotedValue(std::string_view value);

} // namespace zavrelo
