#pragma once

#include <cstddef>

#include "core/ride_log_fit_phases.h"
#include "core/ride_log_fit_problem.h"
#include "core/ride_log_fit_track.h"

namespace vorlix::core {

// The clutch's stall speed: the median engine speed of the launches' samples where the engine
// turns more than kSlipMargin faster than the road speed implies, from kStallFromSpeed on (the
// engine is still rising to it as the bike moves off).
inline constexpr double kStallFromSpeed = 2;  // m/s
inline constexpr std::size_t kMinSlipSamples = 5;
// The spread of those engine speeds, as a share of their median, above which it is too noisy.
inline constexpr double kMaxStallSpread = 0.10;

struct StallSpeedFit {
  RideLogFitProblem problem = RideLogFitProblem::None;
  double stallSpeed = 0;  // rev/min: what "Appliquer" writes into the clutch's stall speed
  std::size_t samples = 0;
  std::size_t launches = 0;
};

// From the phases found on `line`, the one they were found on.
StallSpeedFit FitStallSpeed(const RideLogTrack& track, const RideLogPhases& phases, double line);

}  // namespace vorlix::core
