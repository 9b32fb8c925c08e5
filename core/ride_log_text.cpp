/*
 * Cuts a log's text into lines and a line into cells, then reads a cell as text or as a number.
 * LogLines and LogCells both walk forward by shortening the view of what is left, and hand out
 * views into the caller's text, which must outlive them. CellSeparator settles from the names row
 * how LogCells is to cut the lines; CellText and CellNumber then take the cells it gives.
 */
#include "core/ride_log_text.h"

#include <cmath>

#include "core/number_text.h"

namespace vorlix::core {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr bool IsBlank(char c, char separator) {
  return c == ' ' || (c == '\t' && separator != '\t');
}

constexpr char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

LogLines::LogLines(std::string_view text) : m_rest(text) {
  if (m_rest.starts_with(kByteOrderMark)) {
    m_rest.remove_prefix(kByteOrderMark.size());
  }
}

std::optional<LogLines::Line> LogLines::next() {
  // A line break at the very end starts no further line: "a\n" is one line, "a\n\n" is two.
  if (m_rest.empty()) {
    return std::nullopt;
  }
  ++m_number;
  // Not find_first_of, which looks each byte up in the set by a call of its own.
  std::size_t end = 0;
  while (end < m_rest.size() && m_rest[end] != '\n' && m_rest[end] != '\r') {
    ++end;
  }
  const std::string_view line = m_rest.substr(0, end);
  if (end == m_rest.size()) {
    m_rest = {};
  } else {
    // CR LF has to go in one step, or the LF would count as an empty line and put the line numbers
    // out.
    const bool crLf = m_rest[end] == '\r' && end + 1 < m_rest.size() && m_rest[end + 1] == '\n';
    m_rest.remove_prefix(end + (crLf ? 2 : 1));
  }
  return Line{.text = line, .number = m_number};
}

std::optional<LogLines::Line> LogLines::nextFilled() {
  while (std::optional<Line> line = next()) {
    if (!IsBlankLine(line->text)) {
      return line;
    }
  }
  return std::nullopt;
}

bool IsBlankLine(std::string_view line) {
  for (const char c : line) {
    // Both separators and the quote count whatever the log uses, so a row of empty cells such as
    // "";"" is blank.
    if (c != ' ' && c != '\t' && c != ',' && c != ';' && c != '"') {
      return false;
    }
  }
  return true;
}

char CellSeparator(std::string_view namesRow) {
  bool quoted = false;
  bool tab = false;
  for (const char c : namesRow) {
    // A doubled quote flips this twice and so leaves it as it was.
    if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && c == ';') {
      return ';';
    } else if (!quoted && c == '\t') {
      // Not returned yet, since a semicolon further on wins over a tab.
      tab = true;
    }
  }
  return tab ? '\t' : ',';
}

std::optional<std::string_view> LogCells::next() {
  // An empty rest does not mean the end: after the "a" of "a," one empty cell is still to come.
  // For the same reason an empty line gives one empty cell.
  if (m_done) {
    return std::nullopt;
  }
  std::size_t at = 0;
  while (at < m_rest.size() && IsBlank(m_rest[at], m_separator)) {
    ++at;
  }
  std::string_view cell;
  std::size_t end = 0;
  if (at < m_rest.size() && m_rest[at] == '"') {
    const std::size_t open = at + 1;
    std::size_t close = open;
    while (true) {
      close = m_rest.find('"', close);
      // A quote followed by another is part of the cell, and the search goes on after the pair. In
      // "a""b" the cell is a""b, its quotes still doubled; CellText makes them single.
      if (close == std::string_view::npos || close + 1 >= m_rest.size() ||
          m_rest[close + 1] != '"') {
        break;
      }
      close += 2;
    }
    if (close == std::string_view::npos) {
      cell = m_rest.substr(open);
      end = m_rest.size();
    } else {
      cell = m_rest.substr(open, close - open);
      // Whatever stands between the closing quote and the separator is not the cell's.
      end = m_rest.find(m_separator, close + 1);
    }
  } else {
    end = m_rest.find(m_separator, at);
    cell = m_rest.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    while (!cell.empty() && IsBlank(cell.back(), m_separator)) {
      cell.remove_suffix(1);
    }
  }
  // No separator ahead means that this cell is the last.
  if (end == std::string_view::npos || end >= m_rest.size()) {
    m_done = true;
    m_rest = {};
  } else {
    m_rest.remove_prefix(end + 1);
  }
  return cell;
}

bool LogCells::skip(std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (!next()) {
      return false;
    }
  }
  return true;
}

std::string CellText(std::string_view cell) {
  std::string text;
  text.reserve(cell.size());
  for (std::size_t i = 0; i < cell.size(); ++i) {
    text += cell[i];
    // Steps over the second quote of a pair, so a""b becomes a"b.
    if (cell[i] == '"' && i + 1 < cell.size() && cell[i + 1] == '"') {
      ++i;
    }
  }
  return text;
}

std::optional<double> CellNumber(std::string_view cell) {
  if (cell.empty()) {
    return std::nullopt;
  }
  for (const char c : cell) {
    if (c == ' ' || c == '\t' || c == '\n') {
      return std::nullopt;
    }
  }
  const LeadingNumber number = ParseLeadingNumber(cell, ',');
  // The number has to fill the cell: one with a unit behind it, such as "12km", is refused rather
  // than cut short.
  if (number.length != cell.size() || !std::isfinite(number.value)) {
    return std::nullopt;
  }
  return number.value;
}

bool ContainsWordCaseless(std::string_view text, std::string_view word) {
  if (word.empty()) {
    return true;
  }
  // Adding on the left matters: text.size() - word.size() would wrap round for a word longer than
  // the text. A match inside a longer word counts, as "speed" in "GroundSpeed".
  for (std::size_t at = 0; at + word.size() <= text.size(); ++at) {
    std::size_t i = 0;
    while (i < word.size() && LowerAscii(text[at + i]) == LowerAscii(word[i])) {
      ++i;
    }
    if (i == word.size()) {
      return true;
    }
  }
  return false;
}

}  // namespace vorlix::core
