/*
 * Builds the text of a CSV table one line at a time, with a field separator chosen from the
 * decimal separator. CsvLine joins the cells that CsvCell encodes, and CsvCell asks IsCsvNumber
 * whether a text that begins like a formula is in fact a signed number. No state is kept between
 * calls, so the lines of one table agree only if each is given the same decimal separator.
 */
#include "core/csv.h"

namespace vorlix::core {
namespace {

constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Skips the digits from `at` and says how many there were.
std::size_t SkipDigits(std::string_view text, std::size_t& at) {
  const std::size_t first = at;
  while (at < text.size() && IsDigit(text[at])) {
    ++at;
  }
  return at - first;
}

bool StartsAsFormula(std::string_view text) {
  if (text.empty()) {
    return false;
  }
  const char first = text.front();
  return first == '=' || first == '+' || first == '-' || first == '@' || first == '\t' ||
         first == '\r';
}

}  // namespace

char CsvFieldSeparator(char decimalSeparator) {
  return decimalSeparator == ',' ? ';' : ',';
}

bool IsCsvNumber(std::string_view text, char decimalSeparator) {
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    ++at;
  }
  // Digits on both sides of the separator are counted together: ".5" and "5." pass with a period,
  // while "-" or "." alone has none and fails.
  std::size_t digits = SkipDigits(text, at);
  if (at < text.size() && text[at] == decimalSeparator) {
    ++at;
    digits += SkipDigits(text, at);
  }
  if (digits == 0) {
    return false;
  }
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
      ++at;
    }
    if (SkipDigits(text, at) == 0) {
      return false;
    }
  }
  return at == text.size();
}

std::string CsvCell(std::string_view text, char decimalSeparator) {
  // The locale decides here: with a comma as decimal separator "-1,5" is a number and stays bare,
  // with a period it counts as a formula and becomes "'-1,5" in double quotes.
  const bool formula = StartsAsFormula(text) && !IsCsvNumber(text, decimalSeparator);
  const char fieldSeparator = CsvFieldSeparator(decimalSeparator);
  const bool quoted = formula || text.find_first_of(std::string{fieldSeparator, '"', '\n', '\r'}) !=
                                     std::string_view::npos;
  if (!quoted) {
    return std::string(text);
  }
  std::string cell = "\"";
  if (formula) {
    cell += '\'';
  }
  for (const char c : text) {
    if (c == '"') {
      cell += '"';
    }
    cell += c;
  }
  cell += '"';
  return cell;
}

std::string CsvLine(std::span<const std::string> cells, char decimalSeparator) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) {
      line += CsvFieldSeparator(decimalSeparator);
    }
    line += CsvCell(cells[i], decimalSeparator);
  }
  line += "\r\n";
  return line;
}

}  // namespace vorlix::core
