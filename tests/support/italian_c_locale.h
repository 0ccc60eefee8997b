// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// ItalianCLocale: the C library in an Italian locale, as the toolkit sets it for an Italian user.

#include <QByteArray>
#include <QtGlobal>

#include <clocale>
#include <cstring>
#include <string>

namespace zavrelo::test {

// Puts the C library into an Italian locale (decimal comma), as the toolkit does for an Italian
// user, for the life of the object. active() is false where no such locale can be found.
class ItalianCLocale {
public:
    ItalianCLocale() : m_saved(std::setlocale(LC_ALL, nullptr))
    {
        if (*localeDir() != '\0')
            qputenv("LOCPATH", QByteArray(localeDir()));
        m_active = std::setlocale(LC_ALL, name()) != nullptr
            && std::strcmp(std::localeconv()->decimal_point, ",") == 0;
    }
    ~ItalianCLocale() { std::setlocale(LC_ALL, m_saved.c_str()); }
    ItalianCLocale(const ItalianCLocale&) = delete;
    ItalianCLocale& operator=(const ItalianCLocale&) = delete;

    bool active() const { return m_active; }

    static const char* name() { return "it_IT.UTF-8"; }
    // Where the test build put the locale, empty when the system's own is used.
    static const char* localeDir() { return ZAVRELO_TEST_LOCALE_DIR; }

private:
    std::string m_saved;
    bool m_active = false;
};

} // namespace zavrelo::test
