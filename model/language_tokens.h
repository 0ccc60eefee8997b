// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The languages the programs speak, by the tokens command lines and settings name them with.

#include <optional>
#include <string>
#include <string_view>

namespace zavrelo {

enum class Language { Italian, English };

// The option every program chooses its language with, --language L.
inline constexpr std::string_view languageOptionName = "language";

// "it" and "en", compared exactly.
std::optional<Language> languageFromToken(std::string_view token);
std::string_view languageToken(Language language);

// What bad usage says of a --language value that names no language.
std::string languageProblem(std::string_view value);

} // namespace zavrelo
