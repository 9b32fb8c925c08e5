/*
 * Gathers the engine speeds of the slipping samples in the launches already found and gives their
 * median as the stall speed, or a problem code and no speed where the log cannot bear one.
 */
#include "core/ride_log_fit_stall.h"

#include <vector>

namespace vorlix::core {

StallSpeedFit FitStallSpeed(const RideLogTrack& track, const RideLogPhases& phases, double line) {
  StallSpeedFit fit;
  if (!track.hasEngineSpeed) {
    fit.problem = RideLogFitProblem::NoEngineSpeed;
    return fit;
  }
  // Negating <= also refuses a NaN scatter, which > would let through.
  if (!(track.speedScatter <= kMaxSpeedScatter) || !(track.engineScatter <= kMaxEngineScatter)) {
    fit.problem = RideLogFitProblem::TooNoisy;
    return fit;
  }
  std::vector<double> slipping;
  for (const RideLogStretch& launch : phases.of(RideLogPhase::Slipping)) {
    ++fit.launches;
    for (std::size_t i = launch.samples.first; i <= launch.samples.last; ++i) {
      const TrackSample& sample = track.samples[i];
      if (sample.fittedSpeed >= kStallFromSpeed &&
          DriveStateOf(sample, line, 0) == DriveState::Slipping) {
        slipping.push_back(*sample.engineSpeed);
      }
    }
  }
  if (slipping.size() < kMinSlipSamples) {
    fit.problem = RideLogFitProblem::NoLaunch;
    return fit;
  }
  const double median = Median(slipping);
  // With a median of 4000 rev/min, a spread of up to 400 passes.
  if (!(RobustSpread(slipping) <= kMaxStallSpread * median)) {
    fit.problem = RideLogFitProblem::TooNoisy;
    return fit;
  }
  fit.stallSpeed = median;
  fit.samples = slipping.size();
  return fit;
}

}  // namespace vorlix::core
