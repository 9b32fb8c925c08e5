/*
 * Turns the names row of a ride log into the columns to read. ReadNamesRow walks the cells and
 * hands each to ReadColumnName, which cuts off a bracketed unit, folds the rest and looks it up
 * among the known names for a meaning and a rank. The rank then settles which of several columns
 * of one meaning fills its slot. Unit texts have their own tables and a lighter folding that keeps
 * punctuation. Nothing is kept between calls.
 */
#include "core/ride_log_columns.h"

#include <array>

#include "core/ride_log_text.h"

namespace vorlix::core {
namespace {

struct KnownName {
  // Compared whole with what FoldName returns, so it must be written in that form: "lap_index"
  // here would never match.
  std::string_view folded;
  ColumnMeaning meaning;
  int rank;
};

// The names the loggers give their columns, in French and in English. A time that starts again
// at each lap, and a timestamp that may be a date, come after a plain one.
// clang-format off
constexpr std::array kKnownNames = {
  KnownName{"time",            ColumnMeaning::Time,        0},
  KnownName{"temps",           ColumnMeaning::Time,        0},
  KnownName{"elapsed time",    ColumnMeaning::Time,        1},
  KnownName{"temps ecoule",    ColumnMeaning::Time,        1},
  KnownName{"timestamp",       ColumnMeaning::Time,        2},
  KnownName{"timefromstart",   ColumnMeaning::LapTime,     0},
  KnownName{"time from start", ColumnMeaning::LapTime,     0},
  KnownName{"speed",           ColumnMeaning::Speed,       0},
  KnownName{"vitesse",         ColumnMeaning::Speed,       0},
  KnownName{"gps speed",       ColumnMeaning::Speed,       0},
  KnownName{"speed gps",       ColumnMeaning::Speed,       0},
  KnownName{"vitesse gps",     ColumnMeaning::Speed,       0},
  KnownName{"kph",             ColumnMeaning::Speed,       0},
  KnownName{"kmh",             ColumnMeaning::Speed,       0},
  KnownName{"mph",             ColumnMeaning::Speed,       0},
  KnownName{"rpm",             ColumnMeaning::EngineSpeed, 0},
  KnownName{"engine rpm",      ColumnMeaning::EngineSpeed, 0},
  KnownName{"engine speed",    ColumnMeaning::EngineSpeed, 0},
  KnownName{"tours",           ColumnMeaning::EngineSpeed, 0},
  KnownName{"tours moteur",    ColumnMeaning::EngineSpeed, 0},
  KnownName{"regime",          ColumnMeaning::EngineSpeed, 0},
  KnownName{"regime moteur",   ColumnMeaning::EngineSpeed, 0},
  KnownName{"lapindex",        ColumnMeaning::Lap,         0},
  KnownName{"lap index",       ColumnMeaning::Lap,         0},
  KnownName{"lap",             ColumnMeaning::Lap,         1},
};

struct KnownUnit {
  std::string_view folded;  // lower case, no blank
  SpeedUnit unit;
};

constexpr std::array kSpeedUnits = {
  KnownUnit{"km/h",   SpeedUnit::KilometresPerHour},
  KnownUnit{"kmh",    SpeedUnit::KilometresPerHour},
  KnownUnit{"kph",    SpeedUnit::KilometresPerHour},
  KnownUnit{"kmph",   SpeedUnit::KilometresPerHour},
  KnownUnit{"km.h-1", SpeedUnit::KilometresPerHour},
  KnownUnit{"mph",    SpeedUnit::MilesPerHour},
  KnownUnit{"mi/h",   SpeedUnit::MilesPerHour},
  KnownUnit{"m/s",    SpeedUnit::MetresPerSecond},
  KnownUnit{"m.s-1",  SpeedUnit::MetresPerSecond},
  KnownUnit{"ms-1",   SpeedUnit::MetresPerSecond},
};

struct KnownTimeUnit {
  std::string_view folded;
  // What a time in this unit is multiplied by: 1500 ms give 1.5 s. TakeTimeUnit takes any value
  // under 1 for milliseconds.
  double seconds;
};

constexpr std::array kTimeUnits = {
  KnownTimeUnit{"s",            1},
  KnownTimeUnit{"sec",          1},
  KnownTimeUnit{"secs",         1},
  KnownTimeUnit{"second",       1},
  KnownTimeUnit{"seconds",      1},
  KnownTimeUnit{"seconde",      1},
  KnownTimeUnit{"secondes",     1},
  KnownTimeUnit{"unixtime",     1},
  KnownTimeUnit{"ms",           0.001},
  KnownTimeUnit{"msec",         0.001},
  KnownTimeUnit{"millisecond",  0.001},
  KnownTimeUnit{"milliseconds", 0.001},
  KnownTimeUnit{"milliseconde", 0.001},
  KnownTimeUnit{"millisecondes", 0.001},
};
// clang-format on

constexpr char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Unlike FoldName, keeps "." and "-", which entries such as "m.s-1" need; "KM / H" becomes "km/h".
std::string FoldUnit(std::string_view unit) {
  std::string folded;
  for (const char c : unit) {
    if (c != ' ') {
      folded += LowerAscii(c);
    }
  }
  return folded;
}

// The unit in brackets at the end of a name, and the name before it.
struct SplitName {
  // Both are views into the text that was split, which must outlive them.
  std::string_view name;
  std::string_view unit;
};

SplitName SplitUnit(std::string_view name) {
  while (!name.empty() && name.back() == ' ') {
    name.remove_suffix(1);
  }
  if (name.empty() || (name.back() != ')' && name.back() != ']')) {
    return {name, {}};
  }
  const char open = name.back() == ')' ? '(' : '[';
  // The last opening bracket counts, so "Speed (GPS) (km/h)" gives the unit "km/h" and leaves
  // "(GPS)" in the name.
  const std::size_t at = name.rfind(open);
  // A bracket at the very start would leave no name, so "(km/h)" stays whole.
  if (at == std::string_view::npos || at == 0) {
    return {name, {}};
  }
  // The 2 stands for the two brackets: in "SPEED[km/h]", 11 characters with the bracket at 5, the
  // unit is 11 - 5 - 2 = 4 long.
  std::string_view unit = name.substr(at + 1, name.size() - at - 2);
  while (!unit.empty() && unit.front() == ' ') {
    unit.remove_prefix(1);
  }
  while (!unit.empty() && unit.back() == ' ') {
    unit.remove_suffix(1);
  }
  return {name.substr(0, at), unit};
}

}  // namespace

std::string FoldName(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  bool blank = true;  // no blank at the start
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = LowerAscii(text[i]);
    const auto byte = static_cast<unsigned char>(c);
    // é è ê É È Ê in UTF-8, and alone as Windows-1252 writes them.
    if (byte == 0xC3 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if ((next >= 0xA8 && next <= 0xAA) || (next >= 0x88 && next <= 0x8A)) {
        c = 'e';
        // Skips the letter's second byte, which would otherwise follow the "e" into the name and
        // spoil the match.
        ++i;
      }
    } else if ((byte >= 0xE8 && byte <= 0xEA) || (byte >= 0xC8 && byte <= 0xCA)) {
      c = 'e';
    }
    if (c == '_' || c == '-' || c == '.' || c == ' ' || c == '\t') {
      // The flag is also set after a separator, so a run of them adds one blank: "GPS__Speed"
      // becomes "gps speed".
      if (!blank) {
        folded += ' ';
      }
      blank = true;
      continue;
    }
    folded += c;
    blank = false;
  }
  // Runs are already a single blank, so removing one is enough.
  if (!folded.empty() && folded.back() == ' ') {
    folded.pop_back();
  }
  return folded;
}

// The unit returned is a view into `name`, so the caller must copy it to keep it longer than that
// text; the folded name is a string of its own.
ColumnName ReadColumnName(std::string_view name) {
  const SplitName split = SplitUnit(name);
  ColumnName read{.meaning = ColumnMeaning::None,
                  .rank = 0,
                  .folded = FoldName(split.name),
                  .unit = split.unit};
  for (const KnownName& known : kKnownNames) {
    if (known.folded == read.folded) {
      read.meaning = known.meaning;
      read.rank = known.rank;
      break;
    }
  }
  // "KPH" has no brackets but is itself a unit, so it becomes the unit as written. "Speed" is not
  // one, and its unit stays empty for a units row or the rider to give.
  if (read.meaning == ColumnMeaning::Speed && read.unit.empty() && SpeedUnitNamed(split.name)) {
    read.unit = split.name;
  }
  return read;
}

// An empty text matches no entry, which sends TakeSpeedUnit on to the rider's unit.
std::optional<SpeedUnit> SpeedUnitNamed(std::string_view unit) {
  const std::string folded = FoldUnit(unit);
  for (const KnownUnit& known : kSpeedUnits) {
    if (known.folded == folded) {
      return known.unit;
    }
  }
  return std::nullopt;
}

// With no match, TakeTimeUnit judges the unit from the steps between samples.
std::optional<double> SecondsInTimeUnit(std::string_view unit) {
  const std::string folded = FoldUnit(unit);
  for (const KnownTimeUnit& known : kTimeUnits) {
    if (known.folded == folded) {
      return known.seconds;
    }
  }
  return std::nullopt;
}

NamesRow ReadNamesRow(std::string_view line, char separator) {
  NamesRow row;
  // One entry for each ColumnMeaning, indexed by its value: a meaning added to the enum needs a
  // larger array. An entry counts only once its slot is filled, so the zeros at the start do not
  // shut out a first column of rank 2.
  std::array<int, 6> bestRank{};
  LogCells cells(line, separator);
  std::size_t index = 0;
  while (const std::optional<std::string_view> cell = cells.next()) {
    const ColumnName name = ReadColumnName(*cell);
    std::optional<RideLogColumn>* slot = nullptr;
    switch (name.meaning) {
      case ColumnMeaning::None:
        break;
      case ColumnMeaning::Time:
        slot = &row.time;
        break;
      case ColumnMeaning::LapTime:
        slot = &row.lapTime;
        break;
      case ColumnMeaning::Speed:
        slot = &row.speed;
        break;
      case ColumnMeaning::EngineSpeed:
        slot = &row.engineSpeed;
        break;
      case ColumnMeaning::Lap:
        slot = &row.lap;
        break;
    }
    // A later column must have a strictly lower rank to replace an earlier one. In
    // "Timestamp,Time,Time" the first cell fills the slot with rank 2, the second replaces it with
    // rank 0, and the third, equal, is passed over.
    int& best = bestRank[static_cast<std::size_t>(name.meaning)];
    // Columns of one name from several sources are taken by their place: the first.
    if (slot != nullptr && (!*slot || name.rank < best)) {
      *slot = RideLogColumn{
          .name = CellText(*cell), .unit = std::string(name.unit), .source = {}, .index = index};
      best = name.rank;
      // Set together with the slot, so that the name describes the column kept; ReadNamedColumns
      // tells the layouts apart by it.
      if (name.meaning == ColumnMeaning::Speed) {
        row.speedName = name.folded;
      } else if (name.meaning == ColumnMeaning::Lap) {
        row.lapName = name.folded;
      }
    }
    // Unknown names count too, since CellsOf finds the data cells by this place.
    ++index;
  }
  row.cells = index;
  return row;
}

}  // namespace vorlix::core
