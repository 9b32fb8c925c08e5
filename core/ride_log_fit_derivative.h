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
// The least scatter a stretch's speeds are taken to have, m/s: a log's last digit, about. A log
// without noise would otherwise weigh its lines without end.
inline constexpr double kSpeedResolution = 1e-3;

// The line fitted around one sample. Its errors are those of the stretch's scatter, the median
// over its windows of the rms distance of the speeds from their line: a window of a few samples
// says too little of the noise on its own.
struct LocalLine {
  bool defined = false;     // false where the window holds too few samples, or too short a span
  double speed = 0;         // m/s, the line at the sample's time
  double slope = 0;         // m/s², the acceleration there
  double speedError = 0;    // m/s, the standard error of `speed`
  double slopeError = 0;    // m/s², that of `slope`: less where the window spans more time
  std::size_t samples = 0;  // in the window
};

struct StretchLines {
  std::vector<LocalLine> lines;  // one for each sample of the stretch
  double scatter = 0;            // m/s, at least kSpeedResolution
};

// The line around each sample of a stretch, from the stretch's samples alone: a window does not
// reach across the stretch's ends, where the acceleration may jump (the clutch locking, the
// throttle closed). Costs at most kMaxWindowSamples a sample.
StretchLines LocalLines(std::span<const TrackSample> stretch);

// Where the clutch is locked the engine speed is the road speed too, v = line·n (line in m/s per
// rev/min), and often the less noisy of the two: the lines of both, each weighed by the inverse
// of its variance, where both are defined; the one defined elsewhere.
std::vector<LocalLine> LockedLines(std::span<const TrackSample> stretch, double line);

// The standard error of Σ cᵢ·slopeᵢ over the lines of a stretch, for speeds whose noise is
// independent from sample to sample with the stretch's scatter: neighbouring lines share most of
// their samples, so their errors are summed sample by sample. `coefficients` has one for each
// sample, 0 for a line left out. Costs what LocalLines does.
double SlopeSumError(std::span<const TrackSample> stretch, std::span<const double> coefficients,
                     double scatter);

// The line from `from` to `to` (included) whose speed is highest, or lowest; the first of equals,
// and `from` where none is defined.
std::size_t HighestLine(const std::vector<LocalLine>& lines, std::size_t from, std::size_t to);
std::size_t LowestLine(const std::vector<LocalLine>& lines, std::size_t from, std::size_t to);

}  // namespace vorlix::core
