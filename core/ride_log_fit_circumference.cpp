#include "core/ride_log_fit_circumference.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/analysis.h"
#include "core/gearing.h"
#include "core/ride_log_fit_phases.h"

namespace vorlix::core {
namespace {

// The standard error of a median of normal samples is this times their spread over √n.
constexpr double kMedianErrorFactor = 1.2533;

// How far each sample's speed over engine speed lies from the configuration's line, as a
// logarithm (a share either way weighs alike); none for a sample that cannot be locked.
std::vector<std::optional<double>> LineOffsets(const RideLogTrack& track, double line) {
  const double idleCeiling = kIdleMargin * IdleSpeed(track, line);
  const double reach = std::log1p(kLineSearch);
  std::vector<std::optional<double>> offsets(track.samples.size());
  for (std::size_t i = 0; i < track.samples.size(); ++i) {
    const TrackSample& sample = track.samples[i];
    if (!sample.engineSpeed || !(*sample.engineSpeed > idleCeiling) ||
        !(sample.speed >= kMinLockedSpeed)) {
      continue;
    }
    const double offset = std::log(sample.speed / (*sample.engineSpeed * line));
    if (std::fabs(offset) <= reach) {
      offsets[i] = offset;
    }
  }
  return offsets;
}

// The middle of the densest gathering of offsets: the median of the most that fit within
// kSlipMargin either way of one another's middle.
std::optional<double> DensestOffset(const std::vector<std::optional<double>>& offsets) {
  std::vector<double> sorted;
  for (const std::optional<double>& offset : offsets) {
    if (offset) {
      sorted.push_back(*offset);
    }
  }
  if (sorted.empty()) {
    return std::nullopt;
  }
  std::sort(sorted.begin(), sorted.end());
  const double width = 2 * std::log1p(kSlipMargin);
  std::size_t bestFirst = 0;
  std::size_t bestLast = 0;
  for (std::size_t first = 0, last = 0; first < sorted.size(); ++first) {
    while (last + 1 < sorted.size() && sorted[last + 1] - sorted[first] <= width) {
      ++last;
    }
    if (last - first > bestLast - bestFirst) {
      bestFirst = first;
      bestLast = last;
    }
  }
  return Median(std::vector<double>(sorted.begin() + static_cast<std::ptrdiff_t>(bestFirst),
                                    sorted.begin() + static_cast<std::ptrdiff_t>(bestLast) + 1));
}

// The offsets of the samples locked on the line `centre` off the configuration's, and the sum of
// their variances: each speed's and engine speed's scatter about their lines over it, as shares.
// The scatter of the offsets themselves would say less, cut short by the margin.
struct Locked {
  std::vector<double> offsets;
  double variances = 0;
};

Locked LockedOffsets(const RideLogTrack& track, const std::vector<std::optional<double>>& offsets,
                     double centre) {
  const double margin = std::log1p(kSlipMargin);
  std::vector<bool> inside(offsets.size());
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    inside[i] = offsets[i] && std::fabs(*offsets[i] - centre) <= margin;
  }
  Locked locked;
  for (const SampleRange& stretch : StretchesWhere(track.samples, inside, kShortestLock)) {
    for (std::size_t i = stretch.first; i <= stretch.last; ++i) {
      if (inside[i]) {
        const TrackSample& sample = track.samples[i];
        const double speedShare = track.speedScatter / sample.speed;
        const double engineShare = track.engineScatter / *sample.engineSpeed;
        locked.offsets.push_back(*offsets[i]);
        locked.variances += speedShare * speedShare + engineShare * engineShare;
      }
    }
  }
  return locked;
}

// The configuration's circumference, ratio and line; NoGearing where it has none of them.
CircumferenceFit Configured(const Configuration& configuration) {
  const Gearing gearing(configuration);
  const Quantity circumference = gearing.correctedCircumference();
  const Quantity ratio = gearing.ratio();
  CircumferenceFit fit;
  if (!circumference.isDefined() || !(circumference.value() > 0) || !ratio.isDefined() ||
      !(ratio.value() > 0)) {
    fit.problem = RideLogFitProblem::NoGearing;
    return fit;
  }
  fit.configured = circumference.value();
  fit.ratio = ratio.value();
  fit.configuredLine = fit.configured / (kMinutesPerHour * fit.ratio);
  if (!(fit.configuredLine > 0) || !std::isfinite(fit.configuredLine)) {
    fit.problem = RideLogFitProblem::NoGearing;
  }
  return fit;
}

}  // namespace

CircumferenceFit FitCircumference(const RideLogTrack& track, const Configuration& configuration) {
  CircumferenceFit fit = Configured(configuration);
  if (fit.problem != RideLogFitProblem::None) {
    return fit;
  }
  if (!track.hasEngineSpeed) {
    fit.problem = RideLogFitProblem::NoEngineSpeed;
    return fit;
  }
  if (!(track.speedScatter <= kMaxSpeedScatter) || !(track.engineScatter <= kMaxEngineScatter)) {
    fit.problem = RideLogFitProblem::TooNoisy;
    return fit;
  }
  const std::vector<std::optional<double>> offsets = LineOffsets(track, fit.configuredLine);
  const std::optional<double> centre = DensestOffset(offsets);
  const Locked locked = centre ? LockedOffsets(track, offsets, *centre) : Locked{};
  if (locked.offsets.size() < kMinLockedSamples) {
    fit.problem = RideLogFitProblem::NoLockedStretch;
    return fit;
  }
  fit.lockedLine = fit.configuredLine * std::exp(Median(locked.offsets));
  const double count = static_cast<double>(locked.offsets.size());
  const double error = kMedianErrorFactor * std::sqrt(locked.variances / count) / std::sqrt(count);
  if (!(error <= kMaxCircumferenceError)) {
    fit.problem = RideLogFitProblem::TooNoisy;
    return fit;
  }
  fit.samples = locked.offsets.size();
  fit.measuredLine = fit.lockedLine;
  fit.measured = fit.measuredLine * kMinutesPerHour * fit.ratio;
  fit.differencePercent = (fit.measured / fit.configured - 1) * kPercentDivisor;
  const Quantity speed = RoadSpeed(fit.measured, fit.ratio, kCalibrationEngineSpeed);
  const Calibration calibration =
      Calibrate(configuration.Tyre, configuration.Gear, kCalibrationEngineSpeed, speed.value());
  if (calibration.problem != AnalysisProblem::None) {
    fit.problem = RideLogFitProblem::NoGearing;
    return fit;
  }
  fit.correctionPercent = calibration.correctionPercent.value();
  return fit;
}

}  // namespace vorlix::core
