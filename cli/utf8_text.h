// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// fromUtf8: the model's UTF-8 texts as Qt strings.

#include <QString>

#include <string_view>

namespace zavrelo {

// The model's UTF-8 texts (labels, titles, names) as Qt strings.
inline QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

} // namespace zavrelo
