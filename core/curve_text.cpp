#include "core/curve_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/number_text.h"

namespace vorlix::core {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// What spreadsheets of a French locale group thousands with, besides the space.
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";            // U+00A0
constexpr std::string_view kNarrowNoBreakSpace = "\xE2\x80\xAF";  // U+202F

constexpr bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The length of the no-break space at `pos`, 0 where there is none.
std::size_t NoBreakSpaceAt(std::string_view text, std::size_t pos) {
  const std::string_view rest = text.substr(pos);
  if (rest.starts_with(kNoBreakSpace)) {
    return kNoBreakSpace.size();
  }
  if (rest.starts_with(kNarrowNoBreakSpace)) {
    return kNarrowNoBreakSpace.size();
  }
  return 0;
}

bool HoldsNoBreakSpace(std::string_view text) {
  return text.find(kNoBreakSpace) != std::string_view::npos ||
         text.find(kNarrowNoBreakSpace) != std::string_view::npos;
}

// The blanks around a cell: spaces and tabs, and the no-break spaces a spreadsheet may leave.
std::string_view Trim(std::string_view text) {
  while (true) {
    if (!text.empty() && IsBlank(text.front())) {
      text.remove_prefix(1);
    } else if (const std::size_t length = NoBreakSpaceAt(text, 0); length > 0) {
      text.remove_prefix(length);
    } else {
      break;
    }
  }
  while (true) {
    if (!text.empty() && IsBlank(text.back())) {
      text.remove_suffix(1);
    } else if (text.ends_with(kNoBreakSpace)) {
      text.remove_suffix(kNoBreakSpace.size());
    } else if (text.ends_with(kNarrowNoBreakSpace)) {
      text.remove_suffix(kNarrowNoBreakSpace.size());
    } else {
      break;
    }
  }
  return text;
}

// The lines of a text, each found by one scan from the end of the one before.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : m_text(text) {}

  // The next line, and its number from 1; false past the last.
  bool next(std::string_view& line, std::size_t& number) {
    if (m_pos == m_text.size()) {
      return false;
    }
    const std::size_t end = std::min(m_text.find_first_of("\r\n", m_pos), m_text.size());
    line = m_text.substr(m_pos, end - m_pos);
    m_pos = end;
    if (m_pos < m_text.size()) {
      const bool crLf =
          m_text[m_pos] == '\r' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '\n';
      m_pos += crLf ? 2 : 1;
    }
    number = ++m_number;
    return true;
  }

 private:
  std::string_view m_text;
  std::size_t m_pos = 0;
  std::size_t m_number = 0;
};

// How the cells of a line are separated.
enum class Split { Semicolons, Tabs, Commas, Blanks };

constexpr char SeparatorOf(Split split) {
  switch (split) {
    case Split::Semicolons:
      return ';';
    case Split::Tabs:
      return '\t';
    case Split::Commas:
      return ',';
    case Split::Blanks:
      break;
  }
  return ' ';
}

// The separators a line holds outside double quotes.
struct Separators {
  bool semicolon = false;
  bool tab = false;
  bool comma = false;
};

Separators SeparatorsOf(std::string_view line) {
  Separators found;
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') {
      quoted = !quoted;
    } else if (!quoted) {
      found.semicolon = found.semicolon || c == ';';
      found.tab = found.tab || c == '\t';
      found.comma = found.comma || c == ',';
    }
  }
  return found;
}

// One cell of a line.
struct Cell {
  std::string_view text;     // trimmed, its quotes taken off
  bool quoteInside = false;  // quoted, with "" inside: no number or name holds a quote
};

// Walks a line cell by cell: the blanks around a cell, a quoted cell and a plain one.
class CellScanner {
 public:
  CellScanner(std::string_view line, Split split)
      : m_line(line),
        m_split(split),
        m_byBlanks(split == Split::Blanks),
        m_separator(SeparatorOf(split)) {}

  bool byBlanks() const { return m_byBlanks; }
  bool atEnd() const { return m_pos == m_line.size(); }
  bool atQuote() const { return m_pos < m_line.size() && m_line[m_pos] == '"'; }

  // Past the blanks a cell may begin or end with: not its separator.
  void skipPadding() {
    while (m_pos < m_line.size()) {
      const std::size_t length = paddingAt(m_pos);
      if (length == 0) {
        return;
      }
      m_pos += length;
    }
  }

  // The quoted cell at the position, up to its separator; false where its quote is not closed,
  // or more than blanks follows it.
  bool readQuoted(Cell& cell) {
    const std::size_t open = m_pos + 1;
    std::size_t close = open;
    while (true) {
      close = m_line.find('"', close);
      if (close == std::string_view::npos) {
        return false;
      }
      if (close + 1 < m_line.size() && m_line[close + 1] == '"') {
        cell.quoteInside = true;
        close += 2;
        continue;
      }
      break;
    }
    cell.text = Trim(m_line.substr(open, close - open));
    const std::size_t after = close + 1;
    m_pos = after;
    skipPadding();
    // Split at blanks, the blanks after the quote are the separator.
    return atEnd() || (m_byBlanks ? m_pos != after : m_line[m_pos] == m_separator);
  }

  // The plain cell at the position, up to its separator.
  void readPlain(Cell& cell) {
    const std::size_t start = m_pos;
    if (m_byBlanks) {
      while (m_pos < m_line.size() && !IsBlank(m_line[m_pos])) {
        ++m_pos;
      }
    } else {
      m_pos = std::min(m_line.find(m_separator, m_pos), m_line.size());
    }
    cell.text = Trim(m_line.substr(start, m_pos - start));
  }

  // Past the separator after a cell; split at blanks, skipPadding takes them.
  void passSeparator() {
    if (!m_byBlanks) {
      ++m_pos;
    }
  }

 private:
  std::size_t paddingAt(std::size_t at) const {
    if (m_line[at] == ' ' || (m_line[at] == '\t' && m_split != Split::Tabs)) {
      return 1;
    }
    return m_byBlanks ? 0 : NoBreakSpaceAt(m_line, at);
  }

  std::string_view m_line;
  Split m_split;
  bool m_byBlanks;
  char m_separator;
  std::size_t m_pos = 0;
};

// Calls `take(index, cell)` for each cell of the line in turn; false where a quoted cell is not
// closed, or more than blanks follows its closing quote.
template <typename Take>
bool ForEachCell(std::string_view line, Split split, Take take) {
  CellScanner scan(line, split);
  for (std::size_t index = 0;; ++index) {
    scan.skipPadding();
    if (scan.byBlanks() && scan.atEnd()) {
      return true;
    }
    Cell cell;
    if (scan.atQuote()) {
      if (!scan.readQuoted(cell)) {
        return false;
      }
    } else {
      scan.readPlain(cell);
    }
    take(index, cell);
    if (scan.atEnd()) {
      return true;
    }
    scan.passSeparator();
  }
}

// The number of a cell with grouped thousands, its group marks taken out: a sign, one to three
// digits, then groups of a mark and three digits, then the rest with no blank. None where the
// cell is not so grouped.
std::optional<std::string> Ungrouped(std::string_view text) {
  std::string digits;
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    digits += text[pos++];
  }
  const auto takeDigits = [&] {
    const std::size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos])) {
      ++pos;
    }
    digits.append(text.substr(start, pos - start));
    return pos - start;
  };
  const std::size_t leading = takeDigits();
  if (leading == 0 || leading > 3) {
    return std::nullopt;
  }
  while (pos < text.size()) {
    const std::size_t mark = text[pos] == ' ' ? 1 : NoBreakSpaceAt(text, pos);
    if (mark == 0) {
      break;
    }
    pos += mark;
    if (takeDigits() != 3) {
      return std::nullopt;
    }
  }
  const std::string_view rest = text.substr(pos);
  if (std::any_of(rest.begin(), rest.end(), IsBlank) || HoldsNoBreakSpace(rest)) {
    return std::nullopt;
  }
  digits.append(rest);
  return digits;
}

// A cell's number, where the whole cell reads as one. Where `grouping`, its thousands may be
// grouped; otherwise it holds no blank inside: "7 000" would read 7000 in a field, but a blank
// may be what separates two cells.
std::optional<double> CellNumber(const Cell& cell, char decimalSeparator, bool grouping) {
  std::string_view text = cell.text;
  if (text.empty() || cell.quoteInside) {
    return std::nullopt;
  }
  std::optional<std::string> ungrouped;
  if (std::any_of(text.begin(), text.end(), IsBlank) || HoldsNoBreakSpace(text)) {
    if (grouping) {
      ungrouped = Ungrouped(text);
    }
    if (!ungrouped) {
      return std::nullopt;
    }
    text = *ungrouped;
  }
  const LeadingNumber number = ParseLeadingNumber(text, decimalSeparator);
  if (number.length != text.size()) {
    return std::nullopt;
  }
  return number.value;
}

// The columns the curve takes from each line.
struct Columns {
  bool named = false;  // by the header; otherwise a line holds exactly two cells
  std::size_t engineSpeed = 0;
  std::size_t power = 1;
  std::size_t headerCells = 2;  // where named, the header's cells but blank ones at its end
};

struct Row {
  CurveTextProblem problem = CurveTextProblem::None;
  PowerPoint point;
};

Row ReadCells(std::string_view line, Split split, const Columns& columns, char decimalSeparator) {
  Cell engineSpeedCell;
  Cell powerCell;
  // Blank cells at the end of the line do not count: a spreadsheet writes them for the columns
  // a longer line of the sheet fills.
  std::size_t count = 0;
  const bool closed = ForEachCell(line, split, [&](std::size_t index, const Cell& cell) {
    if (index == columns.engineSpeed) {
      engineSpeedCell = cell;
    }
    if (index == columns.power) {
      powerCell = cell;
    }
    if (!cell.text.empty() || cell.quoteInside) {
      count = index + 1;
    }
  });
  if (!closed) {
    return {CurveTextProblem::BadQuotes, {}};
  }
  if (!columns.named && count != 2) {
    return {CurveTextProblem::NotTwoCells, {}};
  }
  if (columns.named && count <= std::max(columns.engineSpeed, columns.power)) {
    // Named first and second, the columns are the two a line must hold in any case.
    const bool firstTwo = columns.engineSpeed == 0 && columns.power == 1;
    return {firstTwo ? CurveTextProblem::NotTwoCells : CurveTextProblem::MissingColumns, {}};
  }
  // A blank grouping thousands, or a decimal comma, splits a number in two there: the columns
  // named would then not be the ones read.
  if (columns.named && (split == Split::Blanks || split == Split::Commas) &&
      count > columns.headerCells) {
    return {CurveTextProblem::MoreCellsThanHeader, {}};
  }
  // Where semicolons separate the cells, a comma can only be a decimal mark.
  const char decimal = split == Split::Semicolons ? ',' : decimalSeparator;
  const bool grouping = split == Split::Semicolons || split == Split::Tabs;
  const std::optional<double> engineSpeed = CellNumber(engineSpeedCell, decimal, grouping);
  const std::optional<double> power = CellNumber(powerCell, decimal, grouping);
  if (!engineSpeed || !power) {
    return {CurveTextProblem::CellNotANumber, {}};
  }
  return {CurveTextProblem::None, {*engineSpeed, *power}};
}

Row ReadLine(std::string_view line, const Columns& columns, char decimalSeparator) {
  const Separators separators = SeparatorsOf(line);
  if (separators.semicolon) {
    return ReadCells(line, Split::Semicolons, columns, decimalSeparator);
  }
  if (separators.tab) {
    return ReadCells(line, Split::Tabs, columns, decimalSeparator);
  }
  const Row byBlanks = ReadCells(line, Split::Blanks, columns, decimalSeparator);
  if (byBlanks.problem == CurveTextProblem::None || !separators.comma) {
    return byBlanks;
  }
  return ReadCells(line, Split::Commas, columns, decimalSeparator);
}

// The header.

// The decimal digits of scripts other than ASCII, Unicode 15's general category Nd.
constexpr std::array<std::array<char32_t, 2>, 63> kOtherDigits = {{
    {0x660, 0x669},     {0x6F0, 0x6F9},     {0x7C0, 0x7C9},     {0x966, 0x96F},
    {0x9E6, 0x9EF},     {0xA66, 0xA6F},     {0xAE6, 0xAEF},     {0xB66, 0xB6F},
    {0xBE6, 0xBEF},     {0xC66, 0xC6F},     {0xCE6, 0xCEF},     {0xD66, 0xD6F},
    {0xDE6, 0xDEF},     {0xE50, 0xE59},     {0xED0, 0xED9},     {0xF20, 0xF29},
    {0x1040, 0x1049},   {0x1090, 0x1099},   {0x17E0, 0x17E9},   {0x1810, 0x1819},
    {0x1946, 0x194F},   {0x19D0, 0x19D9},   {0x1A80, 0x1A89},   {0x1A90, 0x1A99},
    {0x1B50, 0x1B59},   {0x1BB0, 0x1BB9},   {0x1C40, 0x1C49},   {0x1C50, 0x1C59},
    {0xA620, 0xA629},   {0xA8D0, 0xA8D9},   {0xA900, 0xA909},   {0xA9D0, 0xA9D9},
    {0xA9F0, 0xA9F9},   {0xAA50, 0xAA59},   {0xABF0, 0xABF9},   {0xFF10, 0xFF19},
    {0x104A0, 0x104A9}, {0x10D30, 0x10D39}, {0x11066, 0x1106F}, {0x110F0, 0x110F9},
    {0x11136, 0x1113F}, {0x111D0, 0x111D9}, {0x112F0, 0x112F9}, {0x11450, 0x11459},
    {0x114D0, 0x114D9}, {0x11650, 0x11659}, {0x116C0, 0x116C9}, {0x11730, 0x11739},
    {0x118E0, 0x118E9}, {0x11950, 0x11959}, {0x11C50, 0x11C59}, {0x11D50, 0x11D59},
    {0x11DA0, 0x11DA9}, {0x11F50, 0x11F59}, {0x16A60, 0x16A69}, {0x16AC0, 0x16AC9},
    {0x16B50, 0x16B59}, {0x1D7CE, 0x1D7FF}, {0x1E140, 0x1E149}, {0x1E2F0, 0x1E2F9},
    {0x1E4F0, 0x1E4F9}, {0x1E950, 0x1E959}, {0x1FBF0, 0x1FBF9},
}};

bool IsOtherDigit(char32_t c) {
  const auto after = std::upper_bound(
      kOtherDigits.begin(), kOtherDigits.end(), c,
      [](char32_t value, const std::array<char32_t, 2>& range) { return value < range[0]; });
  return after != kOtherDigits.begin() && c <= (after - 1)->at(1);
}

// Whether a text holds a decimal digit of any script. Bytes that are not UTF-8 are no digit.
bool HoldsDigit(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
      if (IsDigit(text[pos])) {
        return true;
      }
      ++pos;
      continue;
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length == 1 || pos + length > text.size()) {
      ++pos;
      continue;
    }
    char32_t c = lead & (0x7F >> length);
    bool valid = true;
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[pos + i]);
      valid = valid && (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    if (!valid) {
      ++pos;
      continue;
    }
    if (IsOtherDigit(c)) {
      return true;
    }
    pos += length;
  }
  return false;
}

// Whether a word, its ASCII letters and É of either case, is the name given in lower case.
bool WordIs(std::string_view word, std::string_view name) {
  constexpr std::string_view kCapitalEAcute = "É";
  constexpr std::string_view kSmallEAcute = "é";
  std::size_t w = 0;
  std::size_t n = 0;
  while (w < word.size() && n < name.size()) {
    if (word.substr(w).starts_with(kCapitalEAcute) && name.substr(n).starts_with(kSmallEAcute)) {
      w += kCapitalEAcute.size();
      n += kSmallEAcute.size();
      continue;
    }
    char c = word[w];
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
    if (c != name[n]) {
      return false;
    }
    ++w;
    ++n;
  }
  return w == word.size() && n == name.size();
}

template <std::size_t N>
bool WordIsOneOf(std::string_view word, const std::array<std::string_view, N>& names) {
  return std::any_of(names.begin(), names.end(),
                     [word](std::string_view name) { return WordIs(word, name); });
}

constexpr auto kEngineSpeedNames = std::to_array<std::string_view>(
    {"tr/min", "trs/min", "t/min",   "tours/min", "tr/mn", "trs/mn", "t/mn",    "tours",
     "tour",   "tr",      "régime",  "regime",    "rpm",   "1/min",  "min-1",   "min^-1",
     "min⁻¹",  "u/min",   "rev/min", "r/min",     "revs",  "n",      "drehzahl"});
constexpr auto kPowerNames = std::to_array<std::string_view>(
    {"puissance", "puiss", "power", "pwr", "leistung", "potencia", "potenza", "p"});
// The columns a dyno sheet gives beside the curve: its torque.
constexpr auto kOtherColumnNames = std::to_array<std::string_view>(
    {"couple", "torque", "tq", "drehmoment", "nm", "n·m", "n.m", "lb-ft", "lbft", "ft-lb", "lb·ft",
     "ft·lb", "kgm", "m.kg", "mkg"});

// The power units Vorlix reads from a header. Watts are not among the tab's units: they are read
// as kilowatts.
enum class HeaderUnit : std::uint8_t {
  Kilowatt = 1,
  Watt = 2,
  MetricHorsepower = 4,
  Horsepower = 8
};

struct HeaderUnitName {
  std::string_view name;
  HeaderUnit unit;
};

constexpr auto kPowerUnitNames = std::to_array<HeaderUnitName>({
    {"kw", HeaderUnit::Kilowatt},
    {"w", HeaderUnit::Watt},
    {"ch", HeaderUnit::MetricHorsepower},
    {"cv", HeaderUnit::MetricHorsepower},
    {"ps", HeaderUnit::MetricHorsepower},
    {"hp", HeaderUnit::Horsepower},
    {"bhp", HeaderUnit::Horsepower},
});
// Power units Vorlix does not read: a power given in one of them is refused rather than read in
// the unit the user chose. The wheel's horsepower is not the crankshaft's the curve gives.
constexpr auto kUnreadPowerUnits = std::to_array<std::string_view>(
    {"mw", "gw", "µw", "μw", "whp", "kcal/h", "btu/h", "ft-lbf/s", "ft·lbf/s"});

// Words that stand where a number would, though they hold no digit; "#NOMBRE!" is what the
// fields show for a number too large (kTooLargeText).
constexpr auto kNumberWords =
    std::to_array<std::string_view>({"nan", "inf", "infinity", "∞", "#nombre!"});

bool ReadsAsNumber(std::string_view word) {
  if (HoldsDigit(word) || ParseLeadingNumber(word, ',').length > 0) {
    return true;
  }
  if (word.starts_with('+') || word.starts_with('-')) {
    word.remove_prefix(1);
  }
  return WordIsOneOf(word, kNumberWords);
}

// What a header's cell says of its column.
struct HeaderCell {
  bool engineSpeed = false;  // a word names the engine speed
  bool power = false;        // a word names the power or a unit of power
  bool other = false;        // a word names another column of a dyno sheet
  bool unknown = false;      // a word names nothing Vorlix knows
  bool number = false;       // a word other than a name holds a number
  std::uint8_t units = 0;    // the HeaderUnits named
  bool unreadUnit = false;   // a unit Vorlix does not read is named

  bool namesEngineSpeed() const { return engineSpeed && !power; }
  bool namesPower() const { return power && !engineSpeed; }
  // A name of one column alone, as a cell split at blanks must be to name columns.
  bool isOneName() const {
    return !unknown && !number && (engineSpeed ? 1 : 0) + (power ? 1 : 0) + (other ? 1 : 0) == 1;
  }
};

// Words are separated by blanks, brackets, quotes and the like; a period that ends one is an
// abbreviation's ("Puiss.").
bool EndsWord(std::string_view text, std::size_t pos, std::size_t& length) {
  constexpr std::string_view kMarks = " \t()[]{}\"',:;=";
  length = kMarks.find(text[pos]) != std::string_view::npos ? 1 : NoBreakSpaceAt(text, pos);
  return length > 0;
}

template <typename Take>
void ForEachWord(std::string_view text, Take take) {
  std::size_t start = 0;
  std::size_t pos = 0;
  const auto flush = [&](std::size_t end) {
    std::string_view word = text.substr(start, end - start);
    while (word.ends_with('.') && word.size() > 1) {
      word.remove_suffix(1);
    }
    if (!word.empty()) {
      take(word);
    }
  };
  while (pos < text.size()) {
    std::size_t length = 0;
    if (EndsWord(text, pos, length)) {
      flush(pos);
      pos += length;
      start = pos;
    } else {
      ++pos;
    }
  }
  flush(pos);
}

HeaderCell ReadHeaderCell(const Cell& cell) {
  HeaderCell read;
  ForEachWord(cell.text, [&read](std::string_view word) {
    if (WordIsOneOf(word, kEngineSpeedNames)) {
      read.engineSpeed = true;
      return;
    }
    if (WordIsOneOf(word, kPowerNames)) {
      read.power = true;
      return;
    }
    for (const HeaderUnitName& unit : kPowerUnitNames) {
      if (WordIs(word, unit.name)) {
        read.power = true;
        read.units |= static_cast<std::uint8_t>(unit.unit);
        return;
      }
    }
    if (WordIsOneOf(word, kUnreadPowerUnits)) {
      read.power = true;
      read.unreadUnit = true;
      return;
    }
    if (WordIsOneOf(word, kOtherColumnNames)) {
      read.other = true;
      return;
    }
    read.unknown = true;
    read.number = read.number || ReadsAsNumber(word);
  });
  return read;
}

struct Header {
  CurveTextProblem problem = CurveTextProblem::None;  // BadQuotes or PowerUnitNotRead
  bool isHeader = false;
  Columns columns;
  std::uint8_t units = 0;  // the HeaderUnits the power is given in
  bool unreadUnit = false;
};

Header ReadHeader(std::string_view line) {
  const Separators separators = SeparatorsOf(line);
  const Split split = separators.semicolon ? Split::Semicolons
                      : separators.tab     ? Split::Tabs
                      : separators.comma   ? Split::Commas
                                           : Split::Blanks;
  std::array<HeaderCell, 2> firstTwo;
  std::optional<std::size_t> engineSpeed;
  std::optional<std::size_t> power;
  HeaderCell engineSpeedCell;
  HeaderCell powerCell;
  std::uint8_t units = 0;
  bool unreadUnit = false;
  bool allOneName = true;
  std::size_t count = 0;
  const bool closed = ForEachCell(line, split, [&](std::size_t index, const Cell& cell) {
    if (!cell.text.empty() || cell.quoteInside) {
      count = index + 1;
    }
    const HeaderCell read = ReadHeaderCell(cell);
    if (index < firstTwo.size()) {
      firstTwo[index] = read;
    }
    if (!engineSpeed && read.namesEngineSpeed()) {
      engineSpeed = index;
      engineSpeedCell = read;
    }
    if (!power && read.namesPower()) {
      power = index;
      powerCell = read;
    }
    units |= read.units;
    unreadUnit = unreadUnit || read.unreadUnit;
    allOneName = allOneName && (cell.text.empty() || read.isOneName());
  });
  Header header;
  if (!closed) {
    header.problem = CurveTextProblem::BadQuotes;
    return header;
  }
  const bool named = engineSpeed && power && (split != Split::Blanks || allOneName);
  if (named) {
    header.isHeader = !engineSpeedCell.number && !powerCell.number;
    header.columns = {
        .named = true, .engineSpeed = *engineSpeed, .power = *power, .headerCells = count};
    // The other columns' units are theirs, not the power's.
    header.units = powerCell.units;
    header.unreadUnit = powerCell.unreadUnit;
  } else {
    header.isHeader = !firstTwo[0].number && !firstTwo[1].number;
    // Without named columns the line has two, and any unit it names is the power's.
    header.units = units;
    header.unreadUnit = unreadUnit;
  }
  const bool oneUnit = (header.units & (header.units - 1)) == 0;
  if (header.isHeader && (header.unreadUnit || !oneUnit)) {
    header.problem = CurveTextProblem::PowerUnitNotRead;
  }
  return header;
}

std::optional<PowerUnit> UnitOf(std::uint8_t units) {
  switch (static_cast<HeaderUnit>(units)) {
    case HeaderUnit::Kilowatt:
    case HeaderUnit::Watt:
      return PowerUnit::Kilowatt;
    case HeaderUnit::MetricHorsepower:
      return PowerUnit::MetricHorsepower;
    case HeaderUnit::Horsepower:
      return PowerUnit::Horsepower;
  }
  return std::nullopt;
}

// A number as the curve's table holds it: written as its cells write numbers and read back as
// they read them. What the table cannot hold (beyond the range of a double once rounded to 15
// digits) is not a number there, and CheckCurve refuses it.
double AsTheTableHolds(double value, char decimalSeparator) {
  const std::string text = FormatNumber(value, decimalSeparator);
  const LeadingNumber read = ParseLeadingNumber(text, decimalSeparator);
  return read.length == text.size() ? read.value : std::numeric_limits<double>::quiet_NaN();
}

CurveText Refused(CurveTextProblem problem, std::size_t line) {
  CurveText refused;
  refused.problem = problem;
  refused.line = line;
  return refused;
}

}  // namespace

namespace {

// The points of a text as the table holds them, and the line of each; a refusal where a line does
// not read as one, or where there are more than kMaxCurvePoints.
struct ReadPoints {
  CurveText read;  // the refusal, or the unit the header gives
  std::vector<PowerPoint> points;
  std::vector<std::size_t> lines;
};

ReadPoints ReadLines(std::string_view text, char decimalSeparator) {
  if (text.starts_with(kByteOrderMark)) {
    text.remove_prefix(kByteOrderMark.size());
  }
  LineReader lines(text);
  std::string_view line;
  std::size_t lineNumber = 0;
  Columns columns;
  bool watts = false;
  bool seenLine = false;
  ReadPoints read;
  while (lines.next(line, lineNumber)) {
    if (Trim(line).empty()) {
      continue;
    }
    if (!seenLine) {
      seenLine = true;
      const Header header = ReadHeader(line);
      if (header.problem != CurveTextProblem::None) {
        read.read = Refused(header.problem, lineNumber);
        return read;
      }
      if (header.isHeader) {
        columns = header.columns;
        read.read.unit = UnitOf(header.units);
        watts = header.units == static_cast<std::uint8_t>(HeaderUnit::Watt);
        continue;
      }
    }
    if (read.points.size() == kMaxCurvePoints) {
      // The rest is only counted: a file of points far beyond the bound costs a scan.
      std::size_t count = read.points.size() + 1;
      while (lines.next(line, lineNumber)) {
        count += Trim(line).empty() ? 0 : 1;
      }
      read.read = Refused(CurveTextProblem::NotACurve, 0);
      read.read.curveProblem = CurveProblem::TooManyPoints;
      read.read.pointCount = count;
      return read;
    }
    const Row row = ReadLine(line, columns, decimalSeparator);
    if (row.problem != CurveTextProblem::None) {
      read.read = Refused(row.problem, lineNumber);
      return read;
    }
    const double power = watts ? row.point.power / kWattsPerKilowatt : row.point.power;
    read.points.push_back({AsTheTableHolds(row.point.engineSpeed, decimalSeparator),
                           AsTheTableHolds(power, decimalSeparator)});
    read.lines.push_back(lineNumber);
  }
  return read;
}

CurveText NotACurve(const CurveCheck& check, std::span<const std::size_t> lines) {
  CurveText refused = Refused(CurveTextProblem::NotACurve,
                              check.problem == CurveProblem::TooFewPoints ? 0 : lines[check.point]);
  refused.curveProblem = check.problem;
  return refused;
}

}  // namespace

CurveText ReadCurveText(std::string_view text, char decimalSeparator) {
  ReadPoints read = ReadLines(text, decimalSeparator);
  if (read.read.problem != CurveTextProblem::None) {
    return read.read;
  }
  if (const CurveCheck check = CheckCurve(read.points); check.problem != CurveProblem::None) {
    return NotACurve(check, read.lines);
  }
  read.read.points = std::move(read.points);
  return read.read;
}

CurveText ReadCurveRows(std::string_view text, char decimalSeparator) {
  ReadPoints read = ReadLines(text, decimalSeparator);
  if (read.read.problem != CurveTextProblem::None) {
    return read.read;
  }
  if (read.points.empty()) {
    return NotACurve({.problem = CurveProblem::TooFewPoints}, read.lines);
  }
  for (std::size_t i = 0; i < read.points.size(); ++i) {
    const PowerPoint& point = read.points[i];
    if (!std::isfinite(point.engineSpeed) || !std::isfinite(point.power)) {
      return NotACurve(
          {.problem = std::isfinite(point.engineSpeed) ? CurveProblem::PowerNotANumber
                                                       : CurveProblem::EngineSpeedNotANumber,
           .point = i},
          read.lines);
    }
  }
  read.read.points = std::move(read.points);
  return read.read;
}

}  // namespace vorlix::core
