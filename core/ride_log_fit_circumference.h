#pragma once

#include <cstddef>

#include "core/ride_log_fit_problem.h"
#include "core/ride_log_fit_track.h"
#include "core/transmission.h"

namespace vorlix::core {

// The tyre's real circumference, from the samples where the clutch is locked: there the road
// speed is K·n / (60·R), so K_measured = 60·R·median(v / n).
//
// The locked samples are found around the configuration's line, as far as kLineSearch from it
// either way: the engine speeds over the road speeds gather there, within kSlipMargin, where the
// clutch is locked, and scatter while it slips or is open. The densest gathering is the locked
// line; its samples are those within kSlipMargin of it, at kMinLockedSpeed or faster and above
// the idle (the clutch is open there), in stretches of kShortestLock or longer. Costs the length
// of the track and the sorting of its samples.
inline constexpr double kLineSearch = 0.25;
inline constexpr double kMinLockedSpeed = 3;  // m/s: slower, the speed's noise is too large
inline constexpr double kShortestLock = 1;    // s
inline constexpr std::size_t kMinLockedSamples = 10;
// The median's standard error, as a share of it, above which the circumference is too noisy: from
// the scatters of the track's speeds and engine speeds, as shares of each locked sample's.
inline constexpr double kMaxCircumferenceError = 0.005;
// The engine speed of the pair the measured circumference is calibrated from, as "Étalonnage"
// does from one pair; any would give the same percentage.
inline constexpr double kCalibrationEngineSpeed = 10000;

struct CircumferenceFit {
  RideLogFitProblem problem = RideLogFitProblem::None;
  // The configuration's corrected circumference and ratio, and its line K / (60·R) (m/s per
  // rev/min), wherever the configuration gives them; the rest only without a problem.
  double configured = 0;  // m
  double ratio = 0;
  double configuredLine = 0;
  // The locked samples' line, wherever some are found: the clutch's phases are read on it even
  // where it is too noisy to give the circumference (where the configuration's is further off).
  double lockedLine = 0;         // m/s per rev/min
  double measured = 0;           // m
  double measuredLine = 0;       // m/s per rev/min
  double differencePercent = 0;  // measured against configured: +2 where the tyre is 2 % larger
  // What "Appliquer" writes into the configuration's "Pourcentage de correction": the one with
  // which its corrected circumference is the measured one.
  double correctionPercent = 0;
  std::size_t samples = 0;  // locked samples read
};

CircumferenceFit FitCircumference(const RideLogTrack& track, const Configuration& configuration);

}  // namespace vorlix::core
