// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Retranslation: the texts a widget sets, set again in a new language.

#include <functional>
#include <utility>
#include <vector>

namespace zavrelo {

// What a widget does to set its texts, kept to be done again when the language changes, so that
// each text is written in one place whichever language it is shown in.
class Retranslation {
public:
    // Sets the texts now and keeps the function.
    void add(std::function<void()> setTexts)
    {
        setTexts();
        m_setters.push_back(std::move(setTexts));
    }
    // Sets every text again, in the order they were added.
    void run() const
    {
        for (const std::function<void()>& setTexts : m_setters)
            setTexts();
    }

private:
    std::vector<std::function<void()>> m_setters;
};

} // namespace zavrelo
