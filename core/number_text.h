#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/quantity.h"

namespace vorlix::core {

// What a field shows instead of a number.
inline constexpr std::string_view kDivisionByZeroText = "#DIV/0!";
inline constexpr std::string_view kTooLargeText = "#NOMBRE!";

// Reads the longest leading part of a field text that forms a number; never fails.
//
// Blanks (space, tab, line feed) are ignored wherever they stand, "1 000" reads 1000. Then an
// optional sign, decimal digits with at most one decimal separator, and an optional exponent
// introduced by E or D in either case ("1e3", "2D-2"). The period is a decimal separator in
// every locale; the comma is one too when `decimalSeparator` is ',' so that a French user's
// "6,5" and the program's own French results read back as written. In a period locale the comma
// ends the number: "6,5" reads 6.
//
// Instead of that, "&H" or "&O" (either case) followed by hexadecimal or octal digits reads an
// unsigned whole number of any length, as the nearest double; one beyond the range of a double
// reads as infinity, which the formulas report as too large.
//
// Reading stops at the first character that cannot continue the number; a text with no leading
// number reads 0. A decimal number beyond the range of a double reads as infinity of its sign,
// one too small for it as zero.
double ParseNumber(std::string_view text, char decimalSeparator);

// A number read from the start of a text, and how far reading went.
struct LeadingNumber {
  double value;
  // Bytes of the text read: every blank before the first character left out counts as read, so
  // a text reads whole (length equal to its size) when only blanks follow its number. When the
  // text holds no number, only its leading blanks are read and the value is 0.
  std::size_t length;
};

// Reads as ParseNumber does, with the same value, and says how much of the text it read.
LeadingNumber ParseLeadingNumber(std::string_view text, char decimalSeparator);

// A text typed where numbers are read with `typedWith`, written so that read with `readWith` it
// gives the same number. A text that already does is given as typed: a period-typed "6.5" in
// a comma locale, "6,5" typed in a comma locale and read in another comma locale. Otherwise
// only the part that was read matters, and what followed it, ignored where it was typed, stays:
// - typed with ',' and read with '.': the comma that separated the decimals becomes a period,
//   "-9,27880900718681" gives "-9.27880900718681" and "6,5 mm" gives "6.5 mm";
// - typed with '.' and read with ',': the comma that ended the number there would now carry
//   decimals, so the text is cut where its reading stopped, "6,5" (read 6) gives "6", and a text
//   of which nothing was read (",5") gives "0".
std::string NumberTextFor(std::string_view text, char typedWith, char readWith);

// Writes a number rounded to 15 significant digits, trailing zeros of the fraction dropped, with
// the given decimal separator, a leading "-" when negative and no grouping; zero is "0".
// Magnitudes from 1E-05 down and from 1E+15 up are written in exponent form: the mantissa as
// above, "E", the exponent's sign and at least two digits ("1.5E-05", "-2E+20"). A value that is
// not finite is written kTooLargeText. Halfway cases are decided on the exact binary value.
std::string FormatNumber(double value, char decimalSeparator);
// As above; an undefined quantity is written as the text that says why.
std::string FormatNumber(Quantity value, char decimalSeparator);

// Writes a whole number in decimal digits, "-" first when negative, no grouping.
std::string FormatInteger(std::int32_t value);

}  // namespace vorlix::core
