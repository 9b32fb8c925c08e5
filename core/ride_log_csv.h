#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/ride_log.h"

namespace vorlix::core {

// How many lines that are not blank a reader looks through for its header.
inline constexpr std::size_t kHeaderSearchLines = 100;

// Reads a ride log from the bytes of a CSV file (UTF-8), recognising its layout from its header
// lines:
// - AiM: a first line "Format" then "AiM CSV File", key/value lines to a blank line, the names
//   row, the units row, and the data (blank lines passed over);
// - RaceChrono: "RaceChrono" in a line before the header, then the names row, a units row and a
//   source row;
// - otherwise a names row among the first kHeaderSearchLines lines, the units in the names:
//   Harry's LapTimer where a column is TIMEFROMSTART or LAPINDEX, TrackAddict where there is a
//   Lap column or the speed is MPH, RaceBox where the speed is KPH, Dragy where it is in KMPH,
//   and a generic log for any other.
// The header is the first line that names a time and a speed column; where several name one
// thing, the first is taken (a plain time before a timestamp, and before a lap's time).
//
// Lines end with LF, CR LF or CR. The cells are separated by semicolons where the names row holds
// one, else by tabs where it holds one, else by commas, and read in double quotes where they
// stand in them. A number's decimal mark is a period, or a comma (which a comma-separated file
// can hold only in quotes). A time is a number, in seconds unless its unit says milliseconds, or
// a clock time, or a date with a time; the clock times that go past midnight go on into the next
// day. A speed is in the unit its name or units row gives, else in `riderSpeedUnit`, else km/h.
//
// An empty cell is a missing sample: a row without a time, or with neither speed nor engine
// speed, adds nothing. A log is refused, at the line at fault, where it has no header naming a
// time and a speed, where a cell that must be a number (or a time) is none, where a time goes
// back before the previous sample's, where a row of a comma-separated table has a cell past its
// names (a decimal comma would otherwise shift every cell after it under the wrong name, and be
// read without a word); and where its speeds span less than kMinRideLogSeconds.
// Reading costs the length of the text.
RideLogRead ReadRideLogText(std::string_view text, std::optional<SpeedUnit> riderSpeedUnit);

}  // namespace vorlix::core
