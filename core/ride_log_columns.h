#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/ride_log.h"

namespace vorlix::core {

// What a column of a log holds, from its name.
enum class ColumnMeaning {
  None,
  Time,         // "Time", "Temps", "Elapsed time", "Timestamp"
  LapTime,      // "TIMEFROMSTART": a time that starts again at each lap
  Speed,        // "Speed", "Vitesse", "GPS Speed", "KPH", "MPH"
  EngineSpeed,  // "RPM", "Tours", "Régime", "Engine speed"
  Lap,          // "Lap", "LAPINDEX"
};

// A column's name read: what it holds, how much it is preferred to another column of the same
// meaning (0 first), and the unit it names: in brackets at its end, "Speed (km/h)",
// "SPEED[km/h]", or the name itself, "KPH", "MPH". Names are compared in either case, with or
// without accents, "_" or "-" standing for a blank.
struct ColumnName {
  ColumnMeaning meaning = ColumnMeaning::None;
  int rank = 0;
  std::string folded;     // the name without its unit, as compared
  std::string_view unit;  // as written, empty where the name gives none
};

ColumnName ReadColumnName(std::string_view name);

// A name or unit in lower case ASCII, "é", "è" and "ê" as "e", "_", "-" and "." as a blank, runs
// of blanks as one, none at the ends.
std::string FoldName(std::string_view text);

// The speed unit a unit text names ("km/h", "KMPH", "kph", "mph", "m/s"), if any.
std::optional<SpeedUnit> SpeedUnitNamed(std::string_view unit);

// Seconds in the time unit a unit text names ("s", "sec", "ms", "unix time"), if any.
std::optional<double> SecondsInTimeUnit(std::string_view unit);

// The columns a names row gives, each the first of those its meaning prefers, and what tells the
// layouts of a names row apart.
struct NamesRow {
  std::optional<RideLogColumn> time;
  std::optional<RideLogColumn> lapTime;
  std::optional<RideLogColumn> speed;
  std::optional<RideLogColumn> engineSpeed;
  std::optional<RideLogColumn> lap;
  std::string speedName;  // the speed column's name folded, without its unit
  std::string lapName;    // the lap column's, folded
  std::size_t cells = 0;  // named or not

  bool hasTime() const { return time || lapTime; }
};

NamesRow ReadNamesRow(std::string_view line, char separator);

}  // namespace vorlix::core
