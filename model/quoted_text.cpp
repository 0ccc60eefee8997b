// SPDX-License-Identifier: GPL-3.0-or-later

#include "quoted_text.h"

namespace zavrelo {

std::string quotedValue(std::string_view value)
{
    std::string_view shown = value.substr(0, value.find_first_of("\r\n"));
    if (shown.size() > echoedBytes) {
        std::size_t end = echoedBytes;
        while (end > 0 && (static_cast<unsigned char>(shown[end]) & 0xC0) == 0x80)
            --end; // a UTF-8 character's continuation: the cut goes before the character
        shown = shown.substr(0, end);
    }
    return "'" + std::string(shown) + "'" + (shown.size() < value.size() ? "..." : "");
}

} // namespace zavrelo
