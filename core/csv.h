#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vorlix::core {

// A table as a CSV file that a spreadsheet of the user's locale opens as a table: the cells of a
// line separated by a semicolon where the comma is the decimal separator, by a comma where the
// period is, as those spreadsheets expect; each line ended with CR LF.
char CsvFieldSeparator(char decimalSeparator);

// Whether a spreadsheet of the locale reads the text as a number: an optional sign, digits with
// at most one decimal separator (the locale's), and an optional exponent (E, an optional sign,
// digits), nothing else.
bool IsCsvNumber(std::string_view text, char decimalSeparator);

// A cell as the file holds it. A text a spreadsheet would run as a formula (one that starts with
// "=", "+", "-", "@", a tab or a carriage return and is not a number) gets an apostrophe in front
// and is quoted, so that it stays text. A cell holding the field separator, a double quote or a
// line break is written in double quotes, its own double quotes doubled.
std::string CsvCell(std::string_view text, char decimalSeparator);

// One line of the file: the cells, separated, then CR LF.
std::string CsvLine(std::span<const std::string> cells, char decimalSeparator);

}  // namespace vorlix::core
