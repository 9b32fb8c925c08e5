#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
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

  // Where reading stands: the blanks before the next character count as read.
  std::size_t position() const { return m_pos; }
  // The same, once the blanks that follow are stepped over.
  std::size_t stop() {
    peek();
    return m_pos;
  }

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

// `start` is where the text's first character stands, after its leading blanks: without a digit,
// nothing beyond it was read.
LeadingNumber ParseHex(Cursor& cursor, std::size_t start) {
  NumberChars digits;
  digits.push('0');
  bool sawDigit = false;
  while (IsHexDigit(cursor.peek())) {
    digits.push(cursor.peek());
    cursor.advance();
    sawDigit = true;
  }
  return {ReadHexDigits(digits), sawDigit ? cursor.stop() : start};
}

// Octal digits are regrouped into hexadecimal ones, three bits at a time, so that a whole
// number of any length is rounded once, correctly, by the hexadecimal reader.
LeadingNumber ParseOctal(Cursor& cursor, std::size_t start) {
  bool sawDigit = false;
  while (cursor.peek() == '0') {
    cursor.advance();
    sawDigit = true;
  }
  NumberChars octal;
  std::size_t count = 0;
  while (IsOctalDigit(cursor.peek())) {
    octal.push(cursor.peek());
    cursor.advance();
    ++count;
  }
  sawDigit = sawDigit || count > 0;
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
  return {ReadHexDigits(hex), sawDigit ? cursor.stop() : start};
}

// What the digits of a decimal number read as: the digits themselves, leading zeros left out, in
// `chars` for std::from_chars, and where its decimal point stands, so that an overflow can be
// told from an underflow.
struct Mantissa {
  bool sawDigit = false;
  std::int64_t integerDigits = 0;  // after leading zeros
  std::int64_t leadingFractionZeros = 0;
};

Mantissa ReadMantissa(Cursor& cursor, char decimalSeparator, NumberChars& chars) {
  Mantissa mantissa;
  bool sawNonZero = false;
  while (IsDigit(cursor.peek())) {
    const char c = cursor.peek();
    cursor.advance();
    mantissa.sawDigit = true;
    if (c == '0' && mantissa.integerDigits == 0) {
      continue;
    }
    chars.push(c);
    ++mantissa.integerDigits;
    sawNonZero = true;
  }
  if (mantissa.integerDigits == 0) {
    chars.push('0');
  }
  const char separator = cursor.peek();
  if (separator == '.' || (separator == ',' && decimalSeparator == ',')) {
    cursor.advance();
    chars.push('.');
    while (IsDigit(cursor.peek())) {
      const char c = cursor.peek();
      cursor.advance();
      mantissa.sawDigit = true;
      if (c != '0') {
        sawNonZero = true;
      } else if (!sawNonZero) {
        ++mantissa.leadingFractionZeros;
      }
      chars.push(c);
    }
  }
  return mantissa;
}

// The exponent after E or D, saturated at kExponentLimit, and where reading ends: before the
// letter when no digit follows it, for then it is no exponent.
std::int64_t ReadExponent(Cursor& cursor, std::size_t& end) {
  std::int64_t exponent = 0;
  end = cursor.position();
  const char marker = Upper(cursor.peek());
  if (marker != 'E' && marker != 'D') {
    return 0;
  }
  cursor.advance();
  bool negative = false;
  if (cursor.peek() == '+' || cursor.peek() == '-') {
    negative = cursor.peek() == '-';
    cursor.advance();
  }
  bool sawDigit = false;
  while (IsDigit(cursor.peek())) {
    exponent = std::min(exponent * 10 + (cursor.peek() - '0'), kExponentLimit);
    cursor.advance();
    sawDigit = true;
  }
  if (sawDigit) {
    end = cursor.stop();
  }
  return negative ? -exponent : exponent;
}

LeadingNumber ParseDecimal(Cursor& cursor, char decimalSeparator, std::size_t start) {
  NumberChars chars;
  bool negative = false;
  if (cursor.peek() == '+' || cursor.peek() == '-') {
    negative = cursor.peek() == '-';
    cursor.advance();
  }
  if (negative) {
    chars.push('-');
  }
  const Mantissa mantissa = ReadMantissa(cursor, decimalSeparator, chars);
  if (!mantissa.sawDigit) {
    return {0.0, start};
  }
  std::size_t end = 0;
  const std::int64_t exponent = ReadExponent(cursor, end);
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
        (mantissa.integerDigits > 0 ? mantissa.integerDigits : -mantissa.leadingFractionZeros) +
        exponent;
    value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return {negative ? -value : value, end};
  }
  return {value, end};
}

// Past an exponent of a plain number at `p` (its E), a sign and at most four digits: `numberEnd`
// goes past it where digits follow the letter, for without them the letter is not an exponent.
// False for a longer exponent, which the general reader saturates: four digits already reach
// beyond any double.
bool SkipPlainExponent(const char*& p, const char* end, const char*& numberEnd) {
  const char* q = p + 1;
  if (q != end && (*q == '+' || *q == '-')) {
    ++q;
  }
  const char* const exponentDigits = q;
  while (q != end && IsDigit(*q) && q - exponentDigits < 4) {
    ++q;
  }
  if (q != end && IsDigit(*q)) {
    return false;
  }
  if (q != exponentDigits) {
    numberEnd = q;
  }
  p = q;
  return true;
}

// Nearly every field text is a plain number: an optional sign, digits with at most one
// separator, perhaps an exponent of a few digits after E, and no blank. std::from_chars reads
// such a text as it stands, where the general reader above first copies it. Anything else, or
// a number beyond the range of a double, gives no value here and goes to the general reader.
bool ParsePlainDecimal(std::string_view text, char decimalSeparator, LeadingNumber& number) {
  const char* p = text.data();
  const char* const end = p + text.size();
  // std::from_chars takes a minus sign but no plus sign.
  const char* start = p;
  if (p != end && *p == '+') {
    start = ++p;
  } else if (p != end && *p == '-') {
    ++p;
  }
  const char* const integerDigits = p;
  while (p != end && IsDigit(*p)) {
    ++p;
  }
  bool sawDigit = p != integerDigits;
  const char* separator = nullptr;
  if (p != end && (*p == '.' || (*p == ',' && decimalSeparator == ','))) {
    separator = p++;
    const char* const fractionDigits = p;
    while (p != end && IsDigit(*p)) {
      ++p;
    }
    sawDigit = sawDigit || p != fractionDigits;
  }
  const char* numberEnd = p;
  if (sawDigit && p != end && (*p == 'e' || *p == 'E')) {
    if (!SkipPlainExponent(p, end, numberEnd)) {
      return false;
    }
  } else if (sawDigit && p != end && (*p == 'd' || *p == 'D')) {
    return false;
  }
  // A blank where reading stops may be followed by more of the number.
  if (p != end && IsBlank(*p)) {
    return false;
  }
  if (!sawDigit) {
    number = {0.0, 0};
    return true;
  }

  const auto read = static_cast<std::size_t>(numberEnd - text.data());
  // std::from_chars reads only a period.
  std::array<char, 64> periodText;
  if (separator != nullptr && *separator == ',') {
    const auto length = static_cast<std::size_t>(numberEnd - start);
    if (length > periodText.size()) {
      return false;
    }
    std::copy(start, numberEnd, periodText.data());
    periodText[static_cast<std::size_t>(separator - start)] = '.';
    start = periodText.data();
    numberEnd = start + length;
  }
  double value = 0.0;
  const auto result = std::from_chars(start, numberEnd, value);
  if (result.ec != std::errc() || result.ptr != numberEnd) {
    return false;
  }
  number = {value, read};
  return true;
}

// Shared by both readers; ParseNumber, which most reads go through, keeps it inline.
inline LeadingNumber ReadLeadingNumber(std::string_view text, char decimalSeparator) {
  if (!text.empty() && text.front() != '&' && !IsBlank(text.front())) {
    if (LeadingNumber number; ParsePlainDecimal(text, decimalSeparator, number)) {
      return number;
    }
  }
  Cursor cursor(text);
  const std::size_t start = cursor.stop();
  if (cursor.peek() != '&') {
    return ParseDecimal(cursor, decimalSeparator, start);
  }
  cursor.advance();
  const char base = Upper(cursor.peek());
  cursor.advance();
  if (base == 'H') {
    return ParseHex(cursor, start);
  }
  if (base == 'O') {
    return ParseOctal(cursor, start);
  }
  return {0.0, start};
}

}  // namespace

double ParseNumber(std::string_view text, char decimalSeparator) {
  return ReadLeadingNumber(text, decimalSeparator).value;
}

LeadingNumber ParseLeadingNumber(std::string_view text, char decimalSeparator) {
  return ReadLeadingNumber(text, decimalSeparator);
}

std::string NumberTextFor(std::string_view text, char typedWith, char readWith) {
  const LeadingNumber typed = ReadLeadingNumber(text, typedWith);
  const double there = ReadLeadingNumber(text, readWith).value;
  // Two infinities of one sign are one number; no text reads as NaN.
  if (typedWith == readWith || there == typed.value) {
    return std::string(text);
  }
  // Where the comma is a separator, both are: whatever reads where it was typed reads the same
  // here once its comma is a period. The part read holds at most one separator.
  std::string read(text.substr(0, typed.length));
  if (typedWith == ',') {
    std::replace(read.begin(), read.end(), ',', '.');
    return read + std::string(text.substr(typed.length));
  }
  while (!read.empty() && IsBlank(read.back())) {
    read.pop_back();
  }
  return read.empty() ? std::string("0") : read;
}

namespace {

constexpr int kSignificantDigits = 15;

// A finite, non-zero value's 15 significant digits, rounded once by the library, trailing zeros
// dropped, and the power of ten of the first.
struct SignificantDigits {
  bool negative = false;
  std::array<char, kSignificantDigits> digits{};
  std::ptrdiff_t count = 0;
  int exponent = 0;
};

SignificantDigits DigitsOf(double value) {
  // "-d.ddddddddddddddde+ddd".
  std::array<char, 32> scientific;
  const auto written = std::to_chars(scientific.data(), scientific.data() + scientific.size(),
                                     value, std::chars_format::scientific, kSignificantDigits - 1);
  SignificantDigits number;
  const char* p = scientific.data();
  number.negative = *p == '-';
  if (number.negative) {
    ++p;
  }
  number.digits[0] = p[0];
  std::copy(p + 2, p + kSignificantDigits + 1, number.digits.data() + 1);  // past the period
  const char* exponentSign = p + kSignificantDigits + 2;                   // past the 'e'
  for (const char* e = exponentSign + 1; e != written.ptr; ++e) {
    number.exponent = number.exponent * 10 + (*e - '0');
  }
  if (*exponentSign == '-') {
    number.exponent = -number.exponent;
  }
  number.count = kSignificantDigits;
  while (number.count > 1 && number.digits[static_cast<std::size_t>(number.count - 1)] == '0') {
    --number.count;
  }
  return number;
}

// "1.5E-05", "-2E+20": the mantissa's digits, "E", the exponent's sign and at least two digits.
char* WriteExponentForm(const SignificantDigits& number, char decimalSeparator, char* out) {
  const char* const first = number.digits.data();
  *out++ = *first;
  if (number.count > 1) {
    *out++ = decimalSeparator;
    out = std::copy(first + 1, first + number.count, out);
  }
  *out++ = 'E';
  *out++ = number.exponent < 0 ? '-' : '+';
  // A double's exponent has at most three digits.
  const int magnitude = number.exponent < 0 ? -number.exponent : number.exponent;
  if (magnitude >= 100) {
    *out++ = static_cast<char>('0' + magnitude / 100);
  }
  *out++ = static_cast<char>('0' + magnitude / 10 % 10);
  *out++ = static_cast<char>('0' + magnitude % 10);
  return out;
}

// "123.45", "120000", "0.00012".
char* WritePlainForm(const SignificantDigits& number, char decimalSeparator, char* out) {
  const char* const first = number.digits.data();
  const char* const last = first + number.count;
  if (number.exponent >= 0) {
    const int integerLength = number.exponent + 1;
    if (number.count <= integerLength) {
      out = std::copy(first, last, out);
      return std::fill_n(out, integerLength - number.count, '0');
    }
    out = std::copy(first, first + integerLength, out);
    *out++ = decimalSeparator;
    return std::copy(first + integerLength, last, out);
  }
  *out++ = '0';
  *out++ = decimalSeparator;
  out = std::fill_n(out, -number.exponent - 1, '0');
  return std::copy(first, last, out);
}

}  // namespace

std::string FormatNumber(double value, char decimalSeparator) {
  if (!std::isfinite(value)) {
    return std::string(kTooLargeText);
  }
  if (value == 0.0) {
    return "0";
  }
  const SignificantDigits number = DigitsOf(value);
  // Built on the stack: most results fit in the string's own buffer, and the others cost one
  // allocation of the right size.
  std::array<char, 32> text;
  char* out = text.data();
  if (number.negative) {
    *out++ = '-';
  }
  out = number.exponent < -4 || number.exponent >= kSignificantDigits
            ? WriteExponentForm(number, decimalSeparator, out)
            : WritePlainForm(number, decimalSeparator, out);
  return std::string(text.data(), out);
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
