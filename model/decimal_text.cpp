// SPDX-License-Identifier: GPL-3.0-or-later

#include "decimal_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>
#include <version>

// The standard library's floating-point to_chars / from_chars, where it has them (libstdc++ does,
// the libc++ of the web build does not).
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define ZAVRELO_FLOAT_CHARCONV 1
#else
#define ZAVRELO_FLOAT_CHARCONV 0
#endif

namespace zavrelo {
namespace portable {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A value's decimal digits as printf's exact "%.*e" rounds them: `count` significant digits and
// the power of ten of the first. printf's decimal point follows the locale, so only the digits
// and the exponent are taken from its text.
struct Digits {
    char d[24];
    int count = 0;
    int exponent = 0;
};

Digits digitsOf(double magnitude, int count)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.*e", count - 1, magnitude);
    Digits digits;
    const char* p = text;
    for (; *p != '\0' && *p != 'e'; ++p)
        if (isDigit(*p))
            digits.d[digits.count++] = *p;
    digits.exponent = std::atoi(p + 1);
    return digits;
}

// "DIGITSeN" with no decimal point, which strtod reads the same in every locale.
std::string pointless(const Digits& digits)
{
    return std::string(digits.d, digits.count) + 'e' + std::to_string(digits.exponent - (digits.count - 1));
}

bool readsBack(const Digits& digits, double magnitude) { return std::strtod(pointless(digits).c_str(), nullptr) == magnitude; }
bool readsBack(const Digits& digits, float magnitude) { return std::strtof(pointless(digits).c_str(), nullptr) == magnitude; }

// The digits one unit of the last digit up: "199" → "2" with the same exponent, "99" → "1" a power up.
Digits nextUp(Digits digits)
{
    int k = digits.count - 1;
    for (; k >= 0 && digits.d[k] == '9'; --k)
        digits.d[k] = '0';
    if (k >= 0) {
        ++digits.d[k];
    } else {
        digits.d[0] = '1';
        ++digits.exponent;
    }
    return digits;
}

// The fewest digits that read back as the value, the nearest such digits among equals. The
// nearest digits of a length read back whenever any digits of it do, but at a power of two, where
// the doubles below lie twice as close as those above, the digits just above may read back when
// the nearest, below, do not. Any digits of one length are digits of the next, so the lengths that
// read back are all those from the shortest on, and a bisection finds it. Most values of a map
// need the most digits or one less, which are tried first; the most always read back.
template <typename Number> Digits shortestDigits(Number magnitude)
{
    const bool powerOfTwo = [&] {
        int e = 0;
        return std::frexp(magnitude, &e) == Number(0.5);
    }();
    const auto fitting = [&](int count, Digits& found) {
        found = digitsOf(double(magnitude), count);
        if (readsBack(found, magnitude))
            return true;
        if (!powerOfTwo)
            return false;
        found = nextUp(found);
        return readsBack(found, magnitude);
    };
    constexpr int most = std::numeric_limits<Number>::max_digits10;
    Digits found, shorter;
    if (!fitting(most - 1, found))
        found = digitsOf(double(magnitude), most);
    else if (fitting(most - 2, shorter)) {
        found = shorter;
        int low = 1, high = most - 2; // found holds the digits of `high`
        while (low < high) {
            const int middle = (low + high) / 2;
            if (fitting(middle, shorter)) {
                high = middle;
                found = shorter;
            } else {
                low = middle + 1;
            }
        }
    }
    while (found.count > 1 && found.d[found.count - 1] == '0')
        --found.count;
    return found;
}

std::size_t writeExponent(char* out, int exponent)
{
    std::size_t n = 0;
    out[n++] = 'e';
    out[n++] = exponent < 0 ? '-' : '+';
    const int e = std::abs(exponent);
    if (e >= 100)
        out[n++] = char('0' + e / 100);
    out[n++] = char('0' + e / 10 % 10);
    out[n++] = char('0' + e % 10);
    return n;
}

template <typename Number> std::size_t shortest(Number value, char* out)
{
    std::size_t n = 0;
    if (std::signbit(value))
        out[n++] = '-';
    if (std::isnan(value)) {
        std::memcpy(out + n, "nan", 3);
        return n + 3;
    }
    if (std::isinf(value)) {
        std::memcpy(out + n, "inf", 3);
        return n + 3;
    }
    const Number magnitude = std::fabs(value);
    if (magnitude == 0) {
        out[n++] = '0';
        return n;
    }
    const Digits digits = shortestDigits(magnitude);
    const int count = digits.count, e = digits.exponent;
    const int scientificLength = count + (count > 1 ? 1 : 0) + (std::abs(e) >= 100 ? 5 : 4);
    const int fixedLength = e >= count - 1 ? e + 1 : e >= 0 ? count + 1 : count + 1 - e;
    if (fixedLength > scientificLength) {
        out[n++] = digits.d[0];
        if (count > 1) {
            out[n++] = '.';
            std::memcpy(out + n, digits.d + 1, std::size_t(count - 1));
            n += std::size_t(count - 1);
        }
        return n + writeExponent(out + n, e);
    }
    if (e >= count - 1) {
        // A whole number: its exact digits, as the fixed form writes them.
        char text[48];
        const int length = std::snprintf(text, sizeof text, "%.0f", double(magnitude));
        std::memcpy(out + n, text, std::size_t(length));
        return n + std::size_t(length);
    }
    if (e >= 0) {
        std::memcpy(out + n, digits.d, std::size_t(e + 1));
        n += std::size_t(e + 1);
        out[n++] = '.';
        std::memcpy(out + n, digits.d + e + 1, std::size_t(count - e - 1));
        return n + std::size_t(count - e - 1);
    }
    out[n++] = '0';
    out[n++] = '.';
    for (int k = 0; k < -e - 1; ++k)
        out[n++] = '0';
    std::memcpy(out + n, digits.d, std::size_t(count));
    return n + std::size_t(count);
}

} // namespace

std::size_t writeShortest(double value, char* out) { return shortest(value, out); }
std::size_t writeShortest(float value, char* out) { return shortest(value, out); }

std::size_t writeScientific(double value, int precision, char* out)
{
    std::size_t n = 0;
    if (std::signbit(value))
        out[n++] = '-';
    const Digits digits = digitsOf(std::fabs(value), precision + 1);
    out[n++] = digits.d[0];
    if (precision > 0) {
        out[n++] = '.';
        std::memcpy(out + n, digits.d + 1, std::size_t(precision));
        n += std::size_t(precision);
    }
    return n + writeExponent(out + n, std::fabs(value) == 0 ? 0 : digits.exponent);
}

DecimalRead readDecimal(std::string_view text)
{
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (negative)
        ++i;
    std::string digits;
    std::int64_t fractionDigits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i)
        digits.push_back(text[i]);
    if (i < text.size() && text[i] == '.' && (!digits.empty() || (i + 1 < text.size() && isDigit(text[i + 1])))) {
        for (++i; i < text.size() && isDigit(text[i]); ++i, ++fractionDigits)
            digits.push_back(text[i]);
    }
    if (digits.empty())
        return {};
    // The exponent saturates far beyond any double's, where strtod still reads zero or infinity.
    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        const bool negativeExponent = j < text.size() && text[j] == '-';
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && isDigit(text[j])) {
            for (; j < text.size() && isDigit(text[j]); ++j)
                if (exponent < 1'000'000'000)
                    exponent = exponent * 10 + (text[j] - '0');
            if (negativeExponent)
                exponent = -exponent;
            i = j;
        }
    }
    DecimalRead read;
    read.length = i;
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    const std::string form = digits + 'e' + std::to_string(exponent - fractionDigits);
    const double magnitude = zero ? 0.0 : std::strtod(form.c_str(), nullptr);
    if (!zero && magnitude == 0.0)
        read.range = DecimalRead::Range::Underflow;
    else if (std::isinf(magnitude))
        read.range = DecimalRead::Range::Overflow;
    read.value = negative ? -magnitude : magnitude;
    return read;
}

} // namespace portable

#if ZAVRELO_FLOAT_CHARCONV

std::size_t writeShortest(double value, char* out) { return std::size_t(std::to_chars(out, out + decimalRoom, value).ptr - out); }
std::size_t writeShortest(float value, char* out) { return std::size_t(std::to_chars(out, out + decimalRoom, value).ptr - out); }

std::size_t writeScientific(double value, int precision, char* out)
{
    return std::size_t(std::to_chars(out, out + decimalRoom, value, std::chars_format::scientific, precision).ptr - out);
}

DecimalRead readDecimal(std::string_view text)
{
    // from_chars reads "inf" and "nan" as well, which are not decimal numbers.
    const std::size_t start = !text.empty() && text.front() == '-' ? 1 : 0;
    if (start >= text.size() || !((text[start] >= '0' && text[start] <= '9') || text[start] == '.'))
        return {};
    DecimalRead read;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), read.value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range)
        return portable::readDecimal(text); // from_chars keeps no value for either side of the range
    if (ec != std::errc())
        return {};
    read.length = std::size_t(end - text.data());
    return read;
}

#else

std::size_t writeShortest(double value, char* out) { return portable::writeShortest(value, out); }
std::size_t writeShortest(float value, char* out) { return portable::writeShortest(value, out); }
std::size_t writeScientific(double value, int precision, char* out) { return portable::writeScientific(value, precision, out); }
DecimalRead readDecimal(std::string_view text) { return portable::readDecimal(text); }

#endif

} // namespace zavrelo
