// SPDX-License-Identifier: GPL-3.0-or-later

// Any text a user can type goes through the lenient parse, the readout formats and a few ticks of
// a run; the sanitizers watch the arithmetic and the checks below trap on a broken promise.
#include "number_text.h"
#include "run_state.h"
#include "step.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using zavrelo::ReadoutPattern;

constexpr ReadoutPattern patterns[] = {ReadoutPattern::Integer, ReadoutPattern::TwoDecimals,
                                       ReadoutPattern::Percent};
constexpr std::string_view separators[] = {".", ","};

void require(bool holds)
{
    if (!holds)
        __builtin_trap();
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool endsWithTwoDecimals(const std::string& text, std::string_view separator)
{
    const std::size_t at = text.rfind(separator);
    return at != std::string::npos && text.size() == at + separator.size() + 2
        && isDigit(text[text.size() - 2]) && isDigit(text.back());
}

void checkFormats(double value)
{
    for (const ReadoutPattern pattern : patterns) {
        for (const std::string_view separator : separators) {
            const std::string text = zavrelo::formatReadout(value, pattern, separator);
            require(!text.empty());
            if (pattern == ReadoutPattern::TwoDecimals && std::isfinite(value))
                require(endsWithTwoDecimals(text, separator));
        }
    }
}

// Half a unit from the rounding to an integer, and a little more from the rounding to 15
// significant digits before it.
void checkIntegerReadsBack(double value)
{
    if (!(std::fabs(value) < 1e15))
        return;
    const double back =
        zavrelo::lenientParse(zavrelo::formatReadout(value, ReadoutPattern::Integer, "."));
    require(std::fabs(back - value) <= 0.5 + 1e-14 * std::fabs(value));
}

// The single variables and marker coordinates come from finite doubles while the step reports
// the state finite, so none of them may have overflowed to infinity.
bool singlesFinite(const zavrelo::RunState& state)
{
    return std::isfinite(state.planet_vel) && std::isfinite(state.sfera_influenza)
        && std::isfinite(state.sonda_vel_y);
}

bool outcomeFinite(const zavrelo::TickOutcome& out)
{
    return std::isfinite(out.planet.left) && std::isfinite(out.planet.top)
        && std::isfinite(out.dotX) && std::isfinite(out.dotY);
}

void checkRun(std::string_view speedText, const zavrelo::ParameterTexts& texts, int ticks)
{
    zavrelo::RunState state;
    zavrelo::setFrame(state, 23.8f);
    zavrelo::armRun(state, speedText, texts);
    require(singlesFinite(state));

    // The window ends the run at a crash or once the numbers have left the double range.
    for (int tick = 0; tick < ticks; ++tick) {
        const std::string_view separator = separators[tick % 2];
        const zavrelo::TickOutcome out = zavrelo::stepAnimation(state, separator);
        if (out.crashed)
            return;
        require(!out.dist.empty() && !out.speed.empty() && !out.gain.empty());
        require(!std::isfinite(state.mod_vel) || endsWithTwoDecimals(out.speed, separator));
        if (!out.stateFinite)
            return;
        require(singlesFinite(state) && outcomeFinite(out));
    }
}

// Eight equal texts never put the probe inside the sphere of influence, so the input is also
// read as eight texts separated by '|', the last one taking the rest.
zavrelo::ParameterTexts splitTexts(std::string_view text)
{
    zavrelo::ParameterTexts texts;
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
        const std::size_t bar = text.find('|');
        texts[i] = std::string(text.substr(0, bar));
        text = bar == std::string_view::npos ? std::string_view() : text.substr(bar + 1);
    }
    texts.back() = std::string(text);
    return texts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = zavrelo::lenientParse(text);
    require(std::isfinite(value));
    checkFormats(value);
    checkIntegerReadsBack(value);
    zavrelo::ParameterTexts same;
    same.fill(std::string(text));
    checkRun(text, same, 8);
    checkRun("max", splitTexts(text), 32);
    return 0;
}
