#pragma once

#include <string>

#include "core/quantity.h"

namespace vorlix::core {

// Whether a readable number shows a "+" before a positive value, as a difference does.
enum class Sign {
  NegativeOnly,
  Always,
};

// The decimals each kind of result is rounded to where it is written to be read at a glance.
inline constexpr int kSpeedDecimals = 2;  // km/h, and their differences
inline constexpr int kPercentDecimals = 2;
inline constexpr int kRatioDecimals = 3;
inline constexpr int kCircumferenceDecimals = 4;  // metres
inline constexpr int kEngineSpeedDecimals = 0;    // rev/min

// Writes a number to be read at a glance, where the fields' full precision would only get in
// the way: rounded to a fixed number of decimals (0 to 15), with the given decimal separator,
// and the integer part of 10000 and above grouped by thousands with a space, as the speed
// table's headers write "10 000". A value that rounds to zero is written without a sign
// ("0,00", never "-0,00" or "+0,00"). Magnitudes from 1E+15 up are written in the fields'
// exponent form with the same number of decimals in the mantissa ("1,50E+20"). A value that is
// not finite, or an undefined quantity, is written as the text the fields show for it.
// Halfway cases are decided on the exact binary value. The result reads back as the value
// rounded, with the program's own number rules, in the locale of its separator.
std::string FormatReadable(double value, int decimals, char decimalSeparator,
                           Sign sign = Sign::NegativeOnly);
std::string FormatReadable(Quantity value, int decimals, char decimalSeparator,
                           Sign sign = Sign::NegativeOnly);

}  // namespace vorlix::core
