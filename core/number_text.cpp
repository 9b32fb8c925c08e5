#include "number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace vorlix::core {
namespace {

constexpr bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}

constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

constexpr bool IsOctalDigit(char c) {
  return c >= '0' && c <= '7';
}

constexpr bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

constexpr char Upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Walks a text, stepping over blanks wherever they stand.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : m_text(text) {}

  // The next character that is not a blank; '\0' at the end of the text.
  char peek() {
    while (m_pos < m_text.size() && IsBlank(m_text[m_pos])) {
      ++m_pos;
    }
    return m_pos < m_text.size() ? m_text[m_pos] : '\0';
  }

  void advance() { ++m_pos; }

 private:
  std::string_view m_text;
  std::size_t m_pos = 0;
};

// The significant characters of a number, rewritten in the form std::from_chars reads. Any
// ordinary field text fits on the stack; a pasted novel of digits spills to the heap.
class NumberChars {
 public:
  void push(char c) {
    if (m_heap.empty() && m_size < m_local.size()) {
      m_local[m_size++] = c;
      return;
    }
    if (m_heap.empty()) {
      m_heap.assign(m_local.data(), m_size);
    }
    m_heap.push_back(c);
  }

  const char* begin() const { return m_heap.empty() ? m_local.data() : m_heap.data(); }
  const char* end() const { return begin() + (m_heap.empty() ? m_size : m_heap.size()); }

 private:
  std::array<char, 96> m_local{};
  std::size_t m_size = 0;
  std::string m_heap;
};

// An exponent saturates far beyond any double's range but well inside int64, so that a text of
// a billion exponent digits costs one pass and cannot overflow.
constexpr std::int64_t kExponentLimit = 1'000'000'000'000;

double ReadHexDigits(const NumberChars& digits) {
  double value = 0.0;
  const auto result = std::from_chars(digits.begin(), digits.end(), value, std::chars_format::hex);
  if (result.ec == std::errc::result_out_of_range) {
    return std::numeric_limits<double>::infinity();
  }
  return value;
}

double ParseHex(Cursor& cursor) {
  NumberChars digits;
  digits.push('0');
  while (IsHexDigit(cursor.peek())) {
    digits.push(cursor.peek());
    cursor.advance();
  }
  return ReadHexDigits(digits);
}

// Octal digits are regrouped into hexadecimal ones, three bits at a time, so that a whole
// number of any length is rounded once, correctly, by the hexadecimal reader.
double ParseOctal(Cursor& cursor) {
  while (cursor.peek() == '0') {
    cursor.advance();
  }
  NumberChars octal;
  std::size_t count = 0;
  while (IsOctalDigit(cursor.peek())) {
    octal.push(cursor.peek());
    cursor.advance();
    ++count;
  }
  NumberChars hex;
  hex.push('0');
  // Leading zero bits make the total a multiple of four.
  unsigned bits = static_cast<unsigned>((4 - (3 * count) % 4) % 4);
  unsigned pending = 0;
  for (const char* p = octal.begin(); p != octal.end(); ++p) {
    pending = ((pending << 3) | static_cast<unsigned>(*p - '0')) & 0x7F;
    bits += 3;
    if (bits >= 4) {
      bits -= 4;
      hex.push("0123456789abcdef"[(pending >> bits) & 0xF]);
    }
  }
  return ReadHexDigits(hex);
}

double ParseDecimal(Cursor& cursor, char decimalSeparator) {
  NumberChars chars;
  bool negative = false;
  if (cursor.peek() == '+' || cursor.peek() == '-') {
    negative = cursor.peek() == '-';
    cursor.advance();
  }
  if (negative) {
    chars.push('-');
  }

  bool sawDigit = false;
  std::int64_t integerDigits = 0;      // after leading zeros
  std::int64_t leadingFractionZeros = 0;
  bool sawNonZero = false;
  while (IsDigit(cursor.peek())) {
    const char c = cursor.peek();
    cursor.advance();
    sawDigit = true;
    if (c == '0' && integerDigits == 0) {
      continue;
    }
    chars.push(c);
    ++integerDigits;
    sawNonZero = true;
  }
  if (integerDigits == 0) {
    chars.push('0');
  }

  const char separator = cursor.peek();
  if (separator == '.' || (separator == ',' && decimalSeparator == ',')) {
    cursor.advance();
    chars.push('.');
    while (IsDigit(cursor.peek())) {
      const char c = cursor.peek();
      cursor.advance();
      sawDigit = true;
      if (c != '0') {
        sawNonZero = true;
      } else if (!sawNonZero) {
        ++leadingFractionZeros;
      }
      chars.push(c);
    }
  }
  if (!sawDigit) {
    return 0.0;
  }

  std::int64_t exponent = 0;
  const char marker = Upper(cursor.peek());
  if (marker == 'E' || marker == 'D') {
    cursor.advance();
    bool negativeExponent = false;
    if (cursor.peek() == '+' || cursor.peek() == '-') {
      negativeExponent = cursor.peek() == '-';
      cursor.advance();
    }
    // Without digits the letter is not an exponent, and reading stops before it.
    while (IsDigit(cursor.peek())) {
      exponent = std::min(exponent * 10 + (cursor.peek() - '0'), kExponentLimit);
      cursor.advance();
    }
    if (negativeExponent) {
      exponent = -exponent;
    }
  }
  if (exponent != 0) {
    chars.push('e');
    std::array<char, 24> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), exponent);
    for (const char* p = text.data(); p != written.ptr; ++p) {
      chars.push(*p);
    }
  }

  double value = 0.0;
  const auto result = std::from_chars(chars.begin(), chars.end(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // The decimal magnitude tells an overflow from an underflow.
    const std::int64_t magnitude =
        (integerDigits > 0 ? integerDigits : -leadingFractionZeros) + exponent;
    value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
  }
  return value;
}

}  // namespace

double ParseNumber(std::string_view text, char decimalSeparator) {
  Cursor cursor(text);
  if (cursor.peek() != '&') {
    return ParseDecimal(cursor, decimalSeparator);
  }
  cursor.advance();
  const char base = Upper(cursor.peek());
  cursor.advance();
  if (base == 'H') {
    return ParseHex(cursor);
  }
  if (base == 'O') {
    return ParseOctal(cursor);
  }
  return 0.0;
}

std::string FormatNumber(double value, char decimalSeparator) {
  if (!std::isfinite(value)) {
    return std::string(kTooLargeText);
  }
  if (value == 0.0) {
    return "0";
  }
  constexpr int kSignificantDigits = 15;
  // "-d.ddddddddddddddde+ddd": the digits rounded once, by the library, to 15 places.
  std::array<char, 32> scientific{};
  const auto written = std::to_chars(scientific.data(), scientific.data() + scientific.size(),
                                     value, std::chars_format::scientific, kSignificantDigits - 1);
  const char* p = scientific.data();
  const bool negative = *p == '-';
  if (negative) {
    ++p;
  }
  std::array<char, kSignificantDigits> digits{};
  digits[0] = p[0];
  for (int i = 1; i < kSignificantDigits; ++i) {
    digits[static_cast<std::size_t>(i)] = p[i + 1];  // past the period
  }
  const char* exponentText = p + kSignificantDigits + 2;  // past the 'e'
  int exponent = 0;
  const bool negativeExponent = *exponentText == '-';
  std::from_chars(exponentText + 1, written.ptr, exponent);
  if (negativeExponent) {
    exponent = -exponent;
  }
  int count = kSignificantDigits;
  while (count > 1 && digits[static_cast<std::size_t>(count - 1)] == '0') {
    --count;
  }
  const auto n = static_cast<std::size_t>(count);

  std::string text;
  text.reserve(24);
  if (negative) {
    text.push_back('-');
  }
  if (exponent < -4 || exponent >= kSignificantDigits) {
    text.push_back(digits[0]);
    if (n > 1) {
      text.push_back(decimalSeparator);
      text.append(digits.data() + 1, n - 1);
    }
    text.push_back('E');
    text.push_back(exponent < 0 ? '-' : '+');
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) {
      text.push_back('0');
    }
    std::array<char, 8> exponentDigits{};
    const auto end = std::to_chars(exponentDigits.data(), exponentDigits.data() + 8, magnitude);
    text.append(exponentDigits.data(), end.ptr);
  } else if (exponent >= 0) {
    const auto integerLength = static_cast<std::size_t>(exponent) + 1;
    if (n <= integerLength) {
      text.append(digits.data(), n);
      text.append(integerLength - n, '0');
    } else {
      text.append(digits.data(), integerLength);
      text.push_back(decimalSeparator);
      text.append(digits.data() + integerLength, n - integerLength);
    }
  } else {
    text.push_back('0');
    text.push_back(decimalSeparator);
    text.append(static_cast<std::size_t>(-exponent - 1), '0');
    text.append(digits.data(), n);
  }
  return text;
}

std::string FormatNumber(Quantity value, char decimalSeparator) {
  switch (value.undefined()) {
    case Undefined::DivisionByZero:
      return std::string(kDivisionByZeroText);
    case Undefined::TooLarge:
      return std::string(kTooLargeText);
    case Undefined::None:
      break;
  }
  return FormatNumber(value.value(), decimalSeparator);
}

std::string FormatInteger(std::int32_t value) {
  std::array<char, 12> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value);
  return std::string(text.data(), end.ptr);
}

}  // namespace vorlix::core
