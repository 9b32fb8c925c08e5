#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vorlix::core {

// The lines of a log's text, one after the other: each ends at LF, CR LF or CR, and a UTF-8
// byte order mark before the first is passed over. Each line is looked at once, so reading a
// text costs its length.
class LogLines {
 public:
  explicit LogLines(std::string_view text);

  struct Line {
    std::string_view text;
    std::size_t number = 0;  // from 1
  };

  // The next line, blank or not; none at the end of the text.
  std::optional<Line> next();
  // The next line that holds more than blanks and separators.
  std::optional<Line> nextFilled();
  // The lines read so far.
  std::size_t count() const { return m_number; }

 private:
  std::string_view m_rest;
  std::size_t m_number = 0;
};

// Whether a line holds nothing but blanks and the separators of empty cells.
bool IsBlankLine(std::string_view line);

// The separator of a table's cells, from its names row: a semicolon where the row holds one
// outside quotes, else a tab where it holds one, else a comma.
char CellSeparator(std::string_view namesRow);

// The cells of a line, one after the other, without copying: blanks around a cell are passed
// over (a tab counts as a blank unless it separates the cells), and a cell in double quotes
// runs to its closing quote, separators and doubled quotes ("") inside it. A quote left open
// runs to the end of the line.
class LogCells {
 public:
  LogCells(std::string_view line, char separator) : m_rest(line), m_separator(separator) {}

  // The next cell, inside its quotes; none after the last.
  std::optional<std::string_view> next();
  // Steps over `count` cells; false when the line has fewer.
  bool skip(std::size_t count);

 private:
  std::string_view m_rest;
  char m_separator;
  bool m_done = false;
};

// A cell's text as the file means it: the doubled quotes of a quoted cell made single.
std::string CellText(std::string_view cell);

// A cell's number, where the whole cell reads as one and holds no blank inside: an optional sign,
// digits with a period or a comma as the decimal mark, an optional exponent, as the program
// reads its fields (ParseNumber with the comma as a decimal separator). A comma separates the
// cells of a comma-separated line, so it can stand in a cell only in quotes, where it is the
// decimal mark the exporting locale wrote. A value beyond the range of a double is no number.
std::optional<double> CellNumber(std::string_view cell);

// Whether `text` contains `word`, in ASCII letters of either case.
bool ContainsWordCaseless(std::string_view text, std::string_view word);

}  // namespace vorlix::core
