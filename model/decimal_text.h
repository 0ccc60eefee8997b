// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Decimal texts of doubles and singles in the "C" form, on any standard library.

#include <cstddef>
#include <string_view>

namespace zavrelo {

// Room enough for any text the writers below write.
inline constexpr std::size_t decimalRoom = 32;

// The shortest text that reads back as exactly this value, as std::to_chars(first, last, value)
// writes it: fixed or scientific, whichever is shorter, fixed on a tie ("0.1", "1e+05", "-2",
// "inf", "nan"). Writes at most decimalRoom characters at `out`; returns how many.
std::size_t writeShortest(double value, char* out);
std::size_t writeShortest(float value, char* out);

// The value in scientific form with `precision` (0..16) digits after the point, rounded to nearest,
// as std::to_chars(..., chars_format::scientific, precision) writes it ("1.25e+02"); finite values.
std::size_t writeScientific(double value, int precision, char* out);

// A decimal number at the start of a text, read as std::from_chars(..., chars_format::general)
// reads one: an optional '-', digits with an optional '.' fraction (or '.' and digits), an optional
// E/e exponent; no blanks, no '+', no "0x". "inf" and "nan" are not read.
struct DecimalRead {
    enum class Range { Within, Underflow, Overflow };
    double value = 0.0;     // the nearest double; ±0 for an underflow, ±infinity for an overflow
    std::size_t length = 0; // the characters read; 0 when the text begins with no number
    Range range = Range::Within;
};
DecimalRead readDecimal(std::string_view text);

// The same done with the C library's printf and strtod alone, for standard libraries without
// floating-point to_chars / from_chars; the functions above are these where the library lacks them.
namespace portable {
std::size_t writeShortest(double value, char* out);
std::size_t writeShortest(float value, char* out);
std::size_t writeScientific(double value, int precision, char* out);
DecimalRead readDecimal(std::string_view text);
} // namespace portable

} // namespace zavrelo
