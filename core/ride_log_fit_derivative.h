#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "core/ride_log_fit_track.h"

namespace vorlix::core {

// The acceleration is the slope of the straight line fitted by least squares to the speeds
// within kHalfWindow seconds on either side of a sample: never the difference of two samples,
// which the speed's noise would swamp. A window holding more than kMaxWindowSamples samples is
// read at every k-th of them, so that a log's rate does not make a sample cost more.
inline constexpr double kHalfWindow = 0.5;  // s
inline constexpr std::size_t kMaxWindowSamples = 64;
// A line needs this many samples, spread over at least kShortestWindow seconds: at a stretch's
// end, where its window is cut to half, or where the log has a gap.
inline constexpr std::size_t kMinWindowSamples = 3;
inline constexpr double kShortestWindow = 0.4;  // s

// The line fitted around one sample.
struct LocalLine {
  bool defined = false;     // false where the window holds too few samples, or too short a span
  double speed = 0;         // m/s, the line at the sample's time
  double slope = 0;         // m/s², the acceleration there
  double slopeError = 0;    // m/s², its standard error from the scatter of the speeds about it
  std::size_t samples = 0;  // in the window
};

// The line around each sample of a stretch, from the stretch's samples alone: a window does not
// reach across the stretch's ends, where the acceleration may jump (the clutch locking, the
// throttle closed). Costs at most kMaxWindowSamples a sample.
std::vector<LocalLine> LocalLines(std::span<const TrackSample> stretch);

// The line from `from` to `to` (included) whose speed is highest, or lowest; the first of equals,
// and `from` where none is defined.
std::size_t HighestLine(const std::vector<LocalLine>& lines, std::size_t from, std::size_t to);
std::size_t LowestLine(const std::vector<LocalLine>& lines, std::size_t from, std::size_t to);

}  // namespace vorlix::core
