#pragma once

#include <optional>
#include <string_view>

#include "core/ride_log.h"

namespace vorlix::core {

// Seconds since midnight of a clock time: "14:03:22", "14:03:22.500" or "14:03:22,5" (hours of
// any number of digits up to six, minutes and seconds of two), or minutes and seconds alone,
// "1:05.250", as lap timers write them.
std::optional<double> ClockSeconds(std::string_view text);

// Seconds since 1970-01-01 00:00 UTC of a date with a time: ISO 8601, "2024-05-12T14:03:22.5Z",
// "2024-05-12 14:03:22", with an offset ("+02:00", "+0200", "-05") or none (read as UTC: a log
// keeps one offset throughout, and only the differences matter); or a day, a month and a year
// apart by "/" or ".", "12/05/2024 14:03:22,5", the day first unless the second number cannot
// be a month, or the year first, "2024/05/12 14:03:22". Years 1 to 9999.
std::optional<double> DateTimeSeconds(std::string_view text);

// How a time cell is written: a date with a time, a clock time, or else a number.
TimeForm TimeFormOf(std::string_view cell);

}  // namespace vorlix::core
