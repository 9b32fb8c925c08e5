#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "core/ride_log.h"

namespace vorlix::core {

// A speed of the log, with the engine speed at its time.
struct TrackSample {
  double time = 0;   // s
  double speed = 0;  // m/s
  // m/s: the straight line fitted to the speeds around it (ride_log_fit_derivative.h), the speed
  // itself where none is. The clutch's state is read on it, steadier than one speed.
  double fittedSpeed = 0;
  // rev/min: the one logged with the speed, else the straight line between the engine speeds
  // logged on either side where they are at most kMaxEngineGap apart.
  std::optional<double> engineSpeed;
};

// The samples the fits read: every speed of the log that a bike can give, in time order.
struct RideLogTrack {
  std::vector<TrackSample> samples;
  bool hasEngineSpeed = false;  // some sample has an engine speed
  // How far the speeds (m/s) and the engine speeds (rev/min) scatter about the straight lines
  // fitted to them around each sample (ride_log_fit_derivative.h), at the median.
  double speedScatter = 0;
  double engineScatter = 0;

  // Speeds a second, from the first to the last; 0 with fewer than two.
  double rate() const;
};

// A logger whose speeds or engine speeds scatter by more than these gives no fit that needs them.
inline constexpr double kMaxSpeedScatter = 0.5;   // m/s
inline constexpr double kMaxEngineScatter = 300;  // rev/min

// Beyond these a logged number is no measure of a bike: the sample's channel is left out.
inline constexpr double kMaxTrackSpeed = 150;           // m/s, 540 km/h
inline constexpr double kMaxTrackEngineSpeed = 100000;  // rev/min
inline constexpr double kMaxEngineGap = 0.5;            // s

// The track of a log. A sample whose time is not finite or goes back is left out, as are speeds
// below 0 or above kMaxTrackSpeed and engine speeds outside 0 to kMaxTrackEngineSpeed: a log
// built elsewhere than by the reader is not trusted either. Costs the length of the log, and
// kMaxWindowSamples a sample for the scatters.
RideLogTrack MakeTrack(const RideLog& log);

// The middle value (the mean of the two middle ones for an even count); 0 for none.
double Median(std::vector<double> values);
// The median of the distances to the median, times 1.4826: the standard deviation of a normal
// scatter, which a few values far off do not move.
double RobustSpread(const std::vector<double>& values);

// A stretch of consecutive samples, first and last included.
struct SampleRange {
  std::size_t first = 0;
  std::size_t last = 0;
};

// The stretches of samples for which `inside` holds, in time order, each lasting at least
// `shortest` seconds. A stretch goes on while the next sample for which it holds comes within
// kLongestInterruption seconds of the last: a noisy sample does not cut it in two, a gap does.
std::vector<SampleRange> StretchesWhere(std::span<const TrackSample> samples,
                                        const std::vector<bool>& inside, double shortest);

inline constexpr double kLongestInterruption = 0.5;  // s

}  // namespace vorlix::core
