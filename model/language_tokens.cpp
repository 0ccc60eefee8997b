// SPDX-License-Identifier: GPL-3.0-or-later

#include "language_tokens.h"

#include "quoted_text.h"

namespace zavrelo {

std::optional<Language> languageFromToken(std::string_view token)
{
    if (token == "it")
        return Language::Italian;
    if (token == "en")
        return Language::English;
    return std::nullopt;
}

std::string_view languageToken(Language language)
{
    // Tests for English alone, so a value outside the enum would come back as "it". Both tokens
    // must stay spelled as in languageFromToken, or the round trip breaks.
    return language == Language::English ? "en" : "it";
}

std::string languageProblem(std::string_view value)
{
    return "--language takes it or en, not " + quotedValue(value);
}

} // namespace zavrelo
