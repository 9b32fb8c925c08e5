/*
 * Reads lines of text into the points of a power curve, stopping at the first line that fails.
 * ReadCurveText cuts the text into lines and ReadLine picks the separator; one of the two
 * splitters then fills a Cells, which ReadCells turns into a point or a problem. Cells are views
 * into the caller's text, which must outlive the call but not the result. The points are checked
 * together as a curve only once all lines have been read, so a badly written line is reported
 * before a badly shaped curve.
 */
#include "core/curve_text.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/number_text.h"

namespace vorlix::core {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsBlank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// The cells of a line: the first two, and how many there are.
struct Cells {
  std::array<std::string_view, 2> first;
  std::size_t count = 0;
};

// Cells between separators. Blank cells at the end of the line do not count: a spreadsheet
// writes them for the columns a longer line of the sheet fills.
Cells SplitAt(std::string_view line, char separator) {
  Cells cells;
  std::size_t index = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = line.find(separator, start);
    const std::string_view cell =
        line.substr(start, end == std::string_view::npos ? end : end - start);
    if (index < cells.first.size()) {
      cells.first[index] = cell;
    }
    ++index;
    // The count is the position of the last cell that is not blank: "7000;50;;" counts 2, and so
    // does ";50", whose empty first cell is refused later as not a number.
    if (!Trim(cell).empty()) {
      cells.count = index;
    }
    if (end == std::string_view::npos) {
      return cells;
    }
    start = end + 1;
  }
}

// Cells between runs of blanks.
Cells SplitAtBlanks(std::string_view line) {
  Cells cells;
  std::size_t pos = 0;
  while (true) {
    while (pos < line.size() && IsBlank(line[pos])) {
      ++pos;
    }
    if (pos == line.size()) {
      return cells;
    }
    const std::size_t start = pos;
    while (pos < line.size() && !IsBlank(line[pos])) {
      ++pos;
    }
    // Counting goes on past the two cells stored, so that a line of three is refused rather than
    // cut short.
    if (cells.count < cells.first.size()) {
      cells.first[cells.count] = line.substr(start, pos - start);
    }
    ++cells.count;
  }
}

// A cell's number, where the whole cell reads as one and holds no blank inside: "7 000" would
// read 7000 in a field, but here a blank may be what separates two cells.
std::optional<double> CellNumber(std::string_view cell, char decimalSeparator) {
  cell = Trim(cell);
  if (cell.empty() || std::any_of(cell.begin(), cell.end(), IsBlank)) {
    return std::nullopt;
  }
  const LeadingNumber number = ParseLeadingNumber(cell, decimalSeparator);
  if (number.length != cell.size()) {
    return std::nullopt;
  }
  return number.value;
}

struct Row {
  CurveTextProblem problem = CurveTextProblem::None;
  PowerPoint point;
};

Row ReadCells(const Cells& cells, char decimalSeparator) {
  if (cells.count != 2) {
    return {CurveTextProblem::NotTwoCells, {}};
  }
  const std::optional<double> engineSpeed = CellNumber(cells.first[0], decimalSeparator);
  const std::optional<double> power = CellNumber(cells.first[1], decimalSeparator);
  if (!engineSpeed || !power) {
    return {CurveTextProblem::CellNotANumber, {}};
  }
  return {CurveTextProblem::None, {*engineSpeed, *power}};
}

Row ReadLine(std::string_view line, char decimalSeparator) {
  if (line.find(';') != std::string_view::npos) {
    return ReadCells(SplitAt(line, ';'), decimalSeparator);
  }
  if (line.find('\t') != std::string_view::npos) {
    return ReadCells(SplitAt(line, '\t'), decimalSeparator);
  }
  // With a decimal comma, "7000,13" is a single cell at blanks, so it is split again at the comma
  // into 7000 and 13. When both splits fail, the problem reported is the comma split's.
  const Row byBlanks = ReadCells(SplitAtBlanks(line), decimalSeparator);
  if (byBlanks.problem == CurveTextProblem::None || line.find(',') == std::string_view::npos) {
    return byBlanks;
  }
  return ReadCells(SplitAt(line, ','), decimalSeparator);
}

bool BeginsWithNumber(std::string_view line, char decimalSeparator) {
  return ParseLeadingNumber(Trim(line), decimalSeparator).length > 0;
}

}  // namespace

CurveText ReadCurveText(std::string_view text, char decimalSeparator) {
  if (text.starts_with(kByteOrderMark)) {
    text.remove_prefix(kByteOrderMark.size());
  }
  CurveText result;
  std::vector<std::size_t> lines;  // the line of each point
  bool seenLine = false;
  std::size_t lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    // npos is the largest size_t, so the minimum is the nearer line break, and npos only where
    // neither character is left.
    const std::size_t end = std::min(text.find('\n'), text.find('\r'));
    const std::string_view line = text.substr(0, end);
    if (end == std::string_view::npos) {
      text = {};
    } else {
      // CR LF is removed as one break; taken as two, it would add an empty line and put later line
      // numbers out.
      const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
      text.remove_prefix(end + (crLf ? 2 : 1));
    }
    if (Trim(line).empty()) {
      continue;
    }
    // Only the first line that is not blank can be a header. The flag is set for a header too, so
    // a second line of words goes to ReadLine and is refused.
    const bool header = !seenLine && !BeginsWithNumber(line, decimalSeparator);
    seenLine = true;
    if (header) {
      continue;
    }
    const Row row = ReadLine(line, decimalSeparator);
    if (row.problem != CurveTextProblem::None) {
      result.problem = row.problem;
      result.line = lineNumber;
      result.points.clear();
      return result;
    }
    result.points.push_back(row.point);
    lines.push_back(lineNumber);
  }
  const CurveCheck check = CheckCurve(result.points);
  if (check.problem != CurveProblem::None) {
    result.problem = CurveTextProblem::NotACurve;
    result.curveProblem = check.problem;
    result.line = check.problem == CurveProblem::TooFewPoints ? 0 : lines[check.point];
    result.points.clear();
  }
  return result;
}

}  // namespace vorlix::core
