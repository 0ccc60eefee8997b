// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The number texts: the lenient parse of the parameter boxes and the readout formats.

#include <cstdint>
#include <string>
#include <string_view>

namespace zavrelo {

// Reads a number the way the parameter boxes are read: blanks, tabs and line feeds are dropped
// anywhere, then an optional sign, digits, a '.' fraction and an E/e/D/d exponent are taken as far
// as they fit, and the rest is ignored. "&H" / "&O" texts are hexadecimal / octal integers.
// Never fails: a text that begins with no number reads as 0. Values beyond double range are
// clamped to the largest finite double of that sign. Ignores the C locale.
double lenientParse(std::string_view text);

// True when the lenient parse finds a number at the start of the text: after the dropped blanks,
// a sign or none, then a digit or a point and a digit, or "&H" / "&O" and a digit of that radix.
// False for a text it reads as 0 for want of any digit ("", "abc", "-", ".", "&H").
bool startsWithNumber(std::string_view text);

// Decimal digits of the value, '-' for negatives, nothing else.
std::string integerToText(std::int16_t value);

// The shortest text that reads back as exactly this value ("0.1", "1e+300", "-2"), with "." as
// the decimal separator whatever the locale. Infinities and NaN give "inf", "-inf" and "nan".
std::string roundTripText(double value);
// The same for a single: the shortest text whose nearest single is this value.
std::string roundTripSingleText(float value);

// The three display patterns of the readouts. Digits are never grouped, the integer part shows
// at least one digit, halves are rounded away from zero.
enum class ReadoutPattern {
    Integer,     // "###0"
    TwoDecimals, // "##0.00"
    Percent,     // "###0%", the value multiplied by 100
};

// The value is first taken to 15 significant digits, as the old program's formatter did, so 12.345
// shows as 12.35 although its double lies a hair below. A result that rounds to zero shows no
// minus sign. Infinities show as "∞" / "-∞" and NaN as "?".
std::string formatReadout(double value, ReadoutPattern pattern, std::string_view decimalSeparator);

} // namespace zavrelo
