/*
 * Writes a rounded number for reading at a glance. FormatReadable picks the exponent or the fixed
 * form from the magnitude, and both helpers work on unsigned values. The sign is added last, once
 * the rounded digits show whether anything but zero is left.
 */
#include "core/readable_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "core/number_text.h"

namespace vorlix::core {
namespace {

// Where fixed decimals stop making sense, as in the fields: the integer part alone would be
// longer than the digits a double holds.
constexpr double kExponentFrom = 1e15;
constexpr int kMaxDecimals = 15;
// Integer parts shorter than this stand ungrouped, as "9000" does in the table's headers.
constexpr std::size_t kGroupedFrom = 5;

std::string ExponentForm(double magnitude, int decimals, char decimalSeparator) {
  // "d.dde+ddd": the mantissa rounded once, by the library.
  std::array<char, 40> scientific;
  const auto written = std::to_chars(scientific.data(), scientific.data() + scientific.size(),
                                     magnitude, std::chars_format::scientific, decimals);
  const std::string_view text(scientific.data(),
                              static_cast<std::size_t>(written.ptr - scientific.data()));
  const std::size_t e = text.find('e');
  // With two decimals, 1.5e20 arrives as "1.50e+20"; the parts around the 'e' are taken separately
  // and give "1,50E+20" with a comma.
  std::string result(text.substr(0, e));
  std::replace(result.begin(), result.end(), '.', decimalSeparator);
  result += 'E';
  result += text[e + 1];
  // At least two digits of exponent, as the fields write it.
  const std::string_view digits = text.substr(e + 2);
  if (digits.size() < 2) {
    result += '0';
  }
  result += digits;
  return result;
}

std::string FixedForm(double magnitude, int decimals, char decimalSeparator) {
  // Room for the longest case: 16 integer digits when rounding carries up to 1e15, the point and
  // 15 decimals.
  std::array<char, 48> fixed;
  const auto written = std::to_chars(fixed.data(), fixed.data() + fixed.size(), magnitude,
                                     std::chars_format::fixed, decimals);
  const std::string_view text(fixed.data(), static_cast<std::size_t>(written.ptr - fixed.data()));
  // With zero decimals there is no point; find then gives npos, and the minimum makes the whole
  // text the integer part.
  const std::size_t point = std::min(text.find('.'), text.size());
  const std::string_view integer = text.substr(0, point);
  std::string result;
  for (std::size_t i = 0; i < integer.size(); ++i) {
    // A space goes in wherever a multiple of three digits remains: "12345" gets one before the
    // '3'. The length is taken after rounding, so 9999.6 with no decimals becomes "10 000".
    if (integer.size() >= kGroupedFrom && i > 0 && (integer.size() - i) % 3 == 0) {
      result += ' ';
    }
    result += integer[i];
  }
  if (point < text.size()) {
    result += decimalSeparator;
    result += text.substr(point + 1);
  }
  return result;
}

}  // namespace

std::string FormatReadable(double value, int decimals, char decimalSeparator, Sign sign) {
  if (!std::isfinite(value)) {
    return std::string(kTooLargeText);
  }
  // The buffers of both helpers are sized for this upper bound, so the clamp has to come before
  // either is called.
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  const double magnitude = std::fabs(value);
  std::string digits = magnitude >= kExponentFrom
                           ? ExponentForm(magnitude, decimals, decimalSeparator)
                           : FixedForm(magnitude, decimals, decimalSeparator);
  // Looks at the written digits, not the value: -0.004 with two decimals gives "0.00" and so gets
  // no minus. The exponent form contains an 'E' and never passes as zero.
  const bool roundsToZero = std::all_of(digits.begin(), digits.end(), [&](char c) {
    return c == '0' || c == ' ' || c == decimalSeparator;
  });
  if (roundsToZero) {
    return digits;
  }
  if (std::signbit(value)) {
    return '-' + digits;
  }
  return sign == Sign::Always ? '+' + digits : digits;
}

std::string FormatReadable(Quantity value, int decimals, char decimalSeparator, Sign sign) {
  // Has to come first, since value() gives 0 for an undefined quantity and the result would read
  // as a real zero.
  if (!value.isDefined()) {
    return FormatNumber(value, decimalSeparator);
  }
  return FormatReadable(value.value(), decimals, decimalSeparator, sign);
}

}  // namespace vorlix::core
