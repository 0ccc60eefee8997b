// SPDX-License-Identifier: GPL-3.0-or-later

#include "number_text.h"

#include "decimal_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace zavrelo {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 99;
}

// "&H" / "&O" integers: up to 16 bits they are 16-bit two's complement (&HFFFF is -1), up to 32
// bits 32-bit two's complement like the old program's long integers, beyond that the plain value.
double parseRadixInteger(std::string_view digits, int radix)
{
    std::uint64_t value = 0;
    double wide = 0.0;
    bool beyond64 = false;
    for (char c : digits) {
        const int d = digitValue(c);
        if (d >= radix)
            break;
        if (!beyond64 && value > (std::numeric_limits<std::uint64_t>::max() - d) / radix)
            beyond64 = true;
        value = value * radix + d;
        wide = wide * radix + d;
    }
    if (beyond64)
        return std::isfinite(wide) ? wide : std::numeric_limits<double>::max();
    if (value <= 0xFFFF)
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    if (value <= 0xFFFFFFFF)
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return static_cast<double>(value);
}

bool isDropped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// A number's shortest text that reads back as it, in the "C" form whatever the locale.
template <typename Number> std::string shortestText(Number value)
{
    std::array<char, decimalRoom> buf{};
    return std::string(buf.data(), writeShortest(value, buf.data()));
}

} // namespace

double lenientParse(std::string_view text)
{
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (!isDropped(c))
            s.push_back(c);

    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h')
            return parseRadixInteger(std::string_view(s).substr(2), 16);
        if (s[1] == 'O' || s[1] == 'o')
            return parseRadixInteger(std::string_view(s).substr(2), 8);
    }

    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';

    // The mantissa is copied as scanned; the exponent is read here, saturated, so that the reader
    // never sees an exponent too long for it.
    std::string mantissa;
    std::int64_t magnitude = 0; // decimal position of the first significant digit, for overflow
    bool seenSignificant = false;
    bool anyDigit = false;
    for (; i < s.size() && isDigit(s[i]); ++i) {
        mantissa.push_back(s[i]);
        anyDigit = true;
        if (s[i] != '0')
            seenSignificant = true;
        if (seenSignificant)
            ++magnitude;
    }
    if (i < s.size() && s[i] == '.') {
        mantissa.push_back('.');
        for (++i; i < s.size() && isDigit(s[i]); ++i) {
            mantissa.push_back(s[i]);
            anyDigit = true;
            if (!seenSignificant) {
                if (s[i] != '0')
                    seenSignificant = true;
                else
                    --magnitude;
            }
        }
    }
    if (!anyDigit)
        return 0.0;
    if (!seenSignificant)
        return negative ? -0.0 : 0.0;

    constexpr std::int64_t exponentLimit = 1'000'000'000;
    std::int64_t exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            negativeExponent = s[j++] == '-';
        if (j < s.size() && isDigit(s[j])) {
            for (; j < s.size() && isDigit(s[j]); ++j)
                if (exponent < exponentLimit)
                    exponent = exponent * 10 + (s[j] - '0');
            if (negativeExponent)
                exponent = -exponent;
        }
    }

    mantissa.push_back('e');
    mantissa += std::to_string(exponent);

    const DecimalRead read = readDecimal(mantissa);
    double value = read.value;
    if (read.range == DecimalRead::Range::Overflow || std::isinf(value))
        value = std::numeric_limits<double>::max();
    return negative ? -value : value;
}

bool startsWithNumber(std::string_view text)
{
    std::size_t i = 0;
    const auto skipDropped = [&] {
        while (i < text.size() && isDropped(text[i]))
            ++i;
    };
    skipDropped();
    if (i < text.size() && text[i] == '&') {
        ++i;
        skipDropped();
        const char kind = i < text.size() ? text[i] : '\0';
        if (kind != 'H' && kind != 'h' && kind != 'O' && kind != 'o')
            return false;
        ++i;
        skipDropped();
        return i < text.size() && digitValue(text[i]) < (kind == 'H' || kind == 'h' ? 16 : 8);
    }
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    skipDropped();
    if (i < text.size() && text[i] == '.')
        ++i;
    skipDropped();
    return i < text.size() && isDigit(text[i]);
}

std::string integerToText(std::int16_t value) { return std::to_string(value); }

std::string roundTripText(double value) { return shortestText(value); }

std::string roundTripSingleText(float value) { return shortestText(value); }

namespace {

// The readout rounded to its last shown digit, as the digits of a whole number of that digit's
// unit: halves away from zero, on the value's 15-significant-digit form.
std::string roundedDigits(double magnitude, int decimals)
{
    // The quick way, in integers, wherever the 15-digit form cannot round differently from the
    // value: it moves the value by at most half a unit of its 15th digit (5e-15 of it), and the
    // scaling by 100 by one rounding (1.1e-16 of it), so a fraction farther than 1e-14 of the
    // value from a half lies on the same side of it either way.
    const double scaled = decimals == 0 ? magnitude : magnitude * 100.0;
    if (scaled < 1e14) {
        const double whole = std::floor(scaled);
        const double fraction = scaled - whole;
        if (std::fabs(fraction - 0.5) > scaled * 1e-14) {
            std::array<char, 24> buf{};
            const auto end = std::to_chars(buf.data(), buf.data() + buf.size(),
                                           static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0))
                                 .ptr;
            return std::string(buf.data(), end);
        }
    }

    // 15 significant digits, "d.dddddddddddddde±x".
    std::array<char, decimalRoom> buf{};
    const std::string_view sci(buf.data(), writeScientific(magnitude, 14, buf.data()));
    const std::size_t ePos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, ePos))
        if (c != '.')
            digits.push_back(c);
    std::string_view exponentText = sci.substr(ePos + 1);
    if (!exponentText.empty() && exponentText.front() == '+')
        exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    // Keep the digits down to the last shown decimal, round half away from zero on the next one.
    const int keep = exponent + 1 + decimals;
    std::string kept;
    if (keep >= 0) {
        const bool roundUp = keep < static_cast<int>(digits.size()) && digits[keep] >= '5';
        kept = digits.substr(0, std::min<std::size_t>(keep, digits.size()));
        kept.resize(keep, '0');
        if (roundUp) {
            int k = keep - 1;
            for (; k >= 0 && kept[k] == '9'; --k)
                kept[k] = '0';
            if (k >= 0)
                ++kept[k];
            else
                kept.insert(kept.begin(), '1');
        }
    }
    return kept;
}

} // namespace

std::string formatReadout(double value, ReadoutPattern pattern, std::string_view decimalSeparator)
{
    const int decimals = pattern == ReadoutPattern::TwoDecimals ? 2 : 0;
    const std::string_view suffix = pattern == ReadoutPattern::Percent ? "%" : "";
    if (pattern == ReadoutPattern::Percent)
        value *= 100.0;

    if (std::isnan(value))
        return "?";
    if (std::isinf(value))
        return std::string(value < 0 ? "-∞" : "∞") + std::string(suffix);

    std::string kept = roundedDigits(std::fabs(value), decimals);
    // kept holds the rounded value times 10^decimals; give it its leading zeros.
    if (kept.size() < static_cast<std::size_t>(decimals) + 1)
        kept.insert(0, decimals + 1 - kept.size(), '0');
    const std::size_t intLength = kept.size() - decimals;
    std::size_t firstNonZero = 0;
    while (firstNonZero + 1 < intLength && kept[firstNonZero] == '0')
        ++firstNonZero;

    const bool isZero = kept.find_first_not_of('0') == std::string::npos;
    std::string text;
    if (value < 0 && !isZero)
        text.push_back('-');
    text.append(kept, firstNonZero, intLength - firstNonZero);
    if (decimals > 0) {
        text.append(decimalSeparator);
        text.append(kept, intLength, decimals);
    }
    text.append(suffix);
    return text;
}

} // namespace zavrelo
