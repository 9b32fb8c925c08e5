// Arbitrary bytes as a field text, read with both decimal separators, written back as a field
// text and read again. Besides the sanitizers' checks, it aborts when
// - a blank in front of the text changes what it reads: blanks are ignored wherever they stand;
// - saying how far it read changes the value, or the part said to be read reads otherwise on its
//   own, or what is said to be left out starts with a blank;
// - a finite value written and read back is not the value rounded to 15 significant digits;
// - a value that is not finite is written as anything but the field's placeholder;
// - the text written for the other locale reads there otherwise than it read here, or differs
//   from the text although the text read alike in both.

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "core/number_text.h"

namespace {

using vorlix::core::FormatNumber;
using vorlix::core::kTooLargeText;
using vorlix::core::LeadingNumber;
using vorlix::core::NumberTextFor;
using vorlix::core::ParseLeadingNumber;
using vorlix::core::ParseNumber;

// The rounding worked out apart from FormatNumber: the library's scientific form with 14
// decimals, read back by the library. A value whose rounding leaves the range of a double is
// infinity of its sign, as the nearest double to the rounded decimal is.
double RoundedTo15Digits(double value) {
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value,
                                     std::chars_format::scientific, 14);
  double rounded = 0.0;
  const auto read = std::from_chars(text.data(), written.ptr, rounded);
  if (read.ec == std::errc::result_out_of_range) {
    return std::copysign(std::numeric_limits<double>::infinity(), value);
  }
  return rounded;
}

bool SameDouble(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

[[noreturn]] void Fail(const char* what, char separator, double value, const std::string& written,
                       double readBack) {
  std::fprintf(stderr, "%s, separator '%c': read %.17g, written \"%s\", read back %.17g\n", what,
               separator, value, written.c_str(), readBack);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string blankFirst = " " + std::string(text);
  for (const char separator : {'.', ','}) {
    const double value = ParseNumber(text, separator);
    const double withBlank = ParseNumber(blankFirst, separator);
    if (!SameDouble(value, withBlank)) {
      Fail("a leading blank changed the value", separator, value, "", withBlank);
    }
    const LeadingNumber leading = ParseLeadingNumber(text, separator);
    if (!SameDouble(leading.value, value) || leading.length > text.size()) {
      Fail("the leading reader read otherwise", separator, value, "", leading.value);
    }
    const std::string_view read = text.substr(0, leading.length);
    if (!SameDouble(ParseNumber(read, separator), value)) {
      Fail("the part read reads otherwise", separator, value, std::string(read),
           ParseNumber(read, separator));
    }
    if (leading.length < text.size() &&
        (text[leading.length] == ' ' || text[leading.length] == '\t' ||
         text[leading.length] == '\n')) {
      Fail("what is left out starts with a blank", separator, value, std::string(read), value);
    }
    const char other = separator == '.' ? ',' : '.';
    const std::string there = NumberTextFor(text, separator, other);
    // A zero of either sign is one number to the formulas.
    if (ParseNumber(there, other) != value) {
      Fail("the text for the other locale reads otherwise", separator, value, there,
           ParseNumber(there, other));
    }
    if (ParseNumber(text, other) == value && there != text) {
      Fail("a text that read alike was rewritten", separator, value, there, value);
    }
    const std::string written = FormatNumber(value, separator);
    const double readBack = ParseNumber(written, separator);
    if (!std::isfinite(value)) {
      if (written != kTooLargeText) {
        Fail("not finite, not the placeholder", separator, value, written, readBack);
      }
      continue;
    }
    if (readBack != RoundedTo15Digits(value)) {
      Fail("round trip lost the 15-digit value", separator, value, written, readBack);
    }
  }
  return 0;
}
