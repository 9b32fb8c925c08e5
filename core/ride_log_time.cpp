/*
 * Reads clock times and dated times into seconds, through a Reader that moves over the text from
 * left to right and never steps back. ReadClock serves both forms; DateTimeSeconds first reads the
 * date, in a layout chosen by its first separator, and ends with the offset from UTC. A failed
 * read can leave the Reader partway, so callers give up rather than try another form on it. Both
 * public readers refuse a text with anything left over.
 */
#include "core/ride_log_time.h"

#include <cstdint>

namespace vorlix::core {
namespace {

constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads a text from left to right, one field at a time.
class Reader {
 public:
  explicit Reader(std::string_view text) : m_text(text) {}

  bool atEnd() const { return m_at == m_text.size(); }
  // The '\0' at the end is no digit, space or separator, so the loops below stop there without a
  // bounds check of their own.
  char peek() const { return atEnd() ? '\0' : m_text[m_at]; }

  // `c` must not be '\0', which peek() also gives at the end.
  bool take(char c) {
    if (peek() != c) {
      return false;
    }
    ++m_at;
    return true;
  }

  // A whole number of `fewest` to `most` digits.
  std::optional<std::int64_t> digits(std::size_t fewest, std::size_t most) {
    // A longer run is not an error here: the digits beyond `most` stay unread and fail the
    // caller's next check. The callers ask for six at most, far below overflow.
    std::int64_t value = 0;
    std::size_t count = 0;
    while (count < most && IsDigit(peek())) {
      value = value * 10 + (peek() - '0');
      ++m_at;
      ++count;
    }
    if (count < fewest) {
      return std::nullopt;
    }
    return value;
  }

  // The decimals after a period or a comma, as a fraction of one; 0 where there are none.
  std::optional<double> fraction() {
    if (!take('.') && !take(',')) {
      return 0.0;
    }
    std::int64_t digits = 0;
    std::int64_t scale = 1;
    std::size_t count = 0;
    while (IsDigit(peek())) {
      // Beyond a nanosecond the digits change nothing a log can hold.
      if (count < 9) {
        digits = digits * 10 + (peek() - '0');
        scale *= 10;
      }
      // Digits past the ninth are still stepped over, so that what follows the fraction can be
      // read.
      ++m_at;
      ++count;
    }
    // A mark with no digit after it, as in "12.", is refused.
    if (count == 0) {
      return std::nullopt;
    }
    // ".250" gives 250 / 1000.
    return static_cast<double>(digits) / static_cast<double>(scale);
  }

  std::size_t position() const { return m_at; }

  void skipSpaces() {
    while (peek() == ' ') {
      ++m_at;
    }
  }

 private:
  std::string_view m_text;
  std::size_t m_at = 0;
};

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
  // The year is counted from March, which puts the leap day at its end; January and February
  // belong to the year before.
  year -= month <= 2 ? 1 : 0;
  // The calendar repeats every 400 years, or 146097 days. Taking off 399 makes the division round
  // down for negative years.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  // Gives the days before the month, counted from March, without a table: 0 for March, 31 for
  // April, 61 for May.
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 719468 is the count from 0000-03-01 to 1970-01-01. For that date era 4 gives 584388 and the
  // day of the era is 135080, which add up to 719468, so the result is 0.
  return era * 146097 + dayOfEra - 719468;
}

bool IsDate(std::int64_t year, std::int64_t month, std::int64_t day) {
  constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is checked before it indexes the table. February passes with 29 here, and the leap
  // year decides below: 2000 is one, 1900 is not.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > kDays[month - 1]) {
    return false;
  }
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month != 2 || day <= 28 || leap;
}

// "hh:mm:ss[.fff]"; or also "m:ss[.fff]" where the hours are not needed.
std::optional<double> ReadClock(Reader& reader, bool needHours) {
  // Hours or minutes, not known until a second colon turns up: "1:05.250" gives 65.25 and
  // "14:03:22.5" gives 50602.5. Without hours the minutes may pass 59, so "90:00" gives 5400.
  const std::optional<std::int64_t> first = reader.digits(1, 6);
  if (!first || !reader.take(':')) {
    return std::nullopt;
  }
  const std::optional<std::int64_t> second = reader.digits(2, 2);
  if (!second) {
    return std::nullopt;
  }
  std::int64_t hours = 0;
  std::int64_t minutes = *first;
  std::int64_t seconds = *second;
  if (reader.take(':')) {
    const std::optional<std::int64_t> third = reader.digits(2, 2);
    // The second field is held to 59 only once it proves to be minutes; as seconds it falls under
    // the limit below.
    if (!third || *second > 59) {
      return std::nullopt;
    }
    hours = *first;
    minutes = *second;
    seconds = *third;
  } else if (needHours) {
    return std::nullopt;
  }
  // 60 is a leap second.
  const std::optional<double> fraction = reader.fraction();
  if (!fraction || seconds > 60) {
    return std::nullopt;
  }
  return static_cast<double>(hours * 3600 + minutes * 60 + seconds) + *fraction;
}

// Seconds to subtract for the offset from UTC at the end of an ISO time, 0 for "Z" or none.
std::optional<std::int64_t> ReadOffset(Reader& reader) {
  if (reader.take('Z') || reader.atEnd()) {
    return 0;
  }
  // Looked at before the sign is taken, since taking it moves on.
  const bool east = reader.peek() == '+';
  if (!reader.take('+') && !reader.take('-')) {
    return std::nullopt;
  }
  const std::optional<std::int64_t> hours = reader.digits(2, 2);
  if (!hours) {
    return std::nullopt;
  }
  // The colon is optional, so "+02:00" and "+0200" read alike.
  reader.take(':');
  std::int64_t minutes = 0;
  if (!reader.atEnd()) {
    const std::optional<std::int64_t> read = reader.digits(2, 2);
    if (!read) {
      return std::nullopt;
    }
    minutes = *read;
  }
  if (*hours > 23 || minutes > 59) {
    return std::nullopt;
  }
  const std::int64_t offset = *hours * 3600 + minutes * 60;
  // A clock east of UTC runs ahead, so "+02:00" gives 7200 to subtract, and "-05" gives -18000,
  // which adds five hours.
  return east ? offset : -offset;
}

}  // namespace

std::optional<double> ClockSeconds(std::string_view text) {
  Reader reader(text);
  const std::optional<double> seconds = ReadClock(reader, false);
  if (!seconds || !reader.atEnd()) {
    return std::nullopt;
  }
  return seconds;
}

std::optional<double> DateTimeSeconds(std::string_view text) {
  Reader reader(text);
  std::optional<std::int64_t> year;
  std::optional<std::int64_t> month;
  std::optional<std::int64_t> day;
  const std::optional<std::int64_t> first = reader.digits(1, 4);
  // Four digits mark the first number as the year.
  const bool fourDigits = reader.position() == 4;
  if (!first) {
    return std::nullopt;
  }
  if (reader.take('-')) {
    year = first;
    month = reader.digits(2, 2);
    if (!fourDigits || !month || !reader.take('-')) {
      return std::nullopt;
    }
    day = reader.digits(2, 2);
    if (!day || !(reader.take('T') || reader.take(' '))) {
      return std::nullopt;
    }
  } else {
    // Kept so that the second separator must match the first: "12/05.2024" is refused.
    const char separator = reader.peek();
    if ((separator != '/' && separator != '.') || !reader.take(separator)) {
      return std::nullopt;
    }
    const std::optional<std::int64_t> second = reader.digits(1, 2);
    if (!second || !reader.take(separator)) {
      return std::nullopt;
    }
    const std::size_t thirdStart = reader.position();
    const std::optional<std::int64_t> third = reader.digits(1, 4);
    const bool thirdFourDigits = reader.position() - thirdStart == 4;
    // Exactly one end must have four digits, or the year is unclear: "12/05/24" is refused.
    if (!third || fourDigits == thirdFourDigits || !reader.take(' ')) {
      return std::nullopt;
    }
    if (fourDigits) {
      year = first;
      month = second;
      day = third;
    } else {
      // "05/13/2024" is 13 May, while "05/12/2024" is 5 December. With both above 12 the month
      // stays out of range and IsDate refuses it.
      const bool monthFirst = *second > 12;
      year = third;
      day = monthFirst ? second : first;
      month = monthFirst ? first : second;
    }
  }
  reader.skipSpaces();
  // Both branches above have set the three values, so they can be read here.
  if (!IsDate(*year, *month, *day)) {
    return std::nullopt;
  }
  const std::optional<double> clock = ReadClock(reader, true);
  if (!clock) {
    return std::nullopt;
  }
  const std::optional<std::int64_t> offset = ReadOffset(reader);
  if (!offset || !reader.atEnd()) {
    return std::nullopt;
  }
  // Whole seconds are summed as integers before the fraction joins: "1970-01-02 00:00:00+02:00"
  // gives 86400 - 7200 = 79200.
  return static_cast<double>(DaysFromCivil(*year, *month, *day) * 86400 - *offset) + *clock;
}

TimeForm TimeFormOf(std::string_view cell) {
  if (cell.find(':') == std::string_view::npos) {
    return TimeForm::Seconds;
  }
  // A cell with a colon that is no valid dated time counts as a clock time unchecked, so
  // ClockSeconds may still refuse it.
  return DateTimeSeconds(cell) ? TimeForm::DateTime : TimeForm::ClockTime;
}

}  // namespace vorlix::core
