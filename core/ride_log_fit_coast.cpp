#include "core/ride_log_fit_coast.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "core/ride_log_fit_derivative.h"
#include "core/road_load.h"

namespace vorlix::core {
namespace {

constexpr double kHalf = 0.5;

// The air's density and the coast's equivalent mass, or why the bike's inputs give none.
struct CoastBike {
  RideLogFitProblem problem = RideLogFitProblem::None;
  double mass = 0;
  double equivalentMass = 0;
  double density = 0;
};

CoastBike CoastBikeOf(const BikeInputs& bike, double circumference) {
  CoastBike coast;
  const Air air = AirAt(bike.altitude, bike.temperature);
  coast.mass = bike.mass;
  coast.density = air.density;
  coast.equivalentMass = bike.mass + WheelsMass(bike, circumference);
  if (bike_rules::Mass(bike) != InputProblem::None || air.problem != InputProblem::None ||
      !InertiasUsable(bike) || !(circumference > 0) || !std::isfinite(coast.equivalentMass)) {
    coast.problem = RideLogFitProblem::InputsRefused;
  }
  return coast;
}

// C_rr and SCx of one coast, with their standard errors; none where too few samples.
struct CoastNumbers {
  double rolling = 0;
  double dragArea = 0;
  double rollingError = 0;
  double dragAreaError = 0;
  std::size_t samples = 0;
};

// What each line's deceleration dᵢ weighs in the least squares line d = a + b·x, x = v²: with
// weights wᵢ, b = Σ cᵢ·dᵢ and a = Σ (wᵢ/Σw − x̄·cᵢ)·dᵢ, cᵢ = wᵢ·(xᵢ − x̄) / Σ w·(x − x̄)², x̄ the
// weighed mean. None for fewer than kMinCoastSamples lines or a single speed.
struct Shares {
  std::vector<double> intercept;
  std::vector<double> slope;
  std::size_t lines = 0;
};

std::optional<Shares> LeastSquaresShares(const std::vector<LocalLine>& lines) {
  const auto weightOf = [](const LocalLine& line) {
    return line.defined ? 1 / (line.slopeError * line.slopeError) : 0.0;
  };
  Shares shares;
  double weights = 0;
  double mean = 0;
  for (const LocalLine& line : lines) {
    shares.lines += line.defined ? 1 : 0;
    weights += weightOf(line);
    mean += weightOf(line) * line.speed * line.speed;
  }
  if (shares.lines < kMinCoastSamples || !(weights > 0)) {
    return std::nullopt;
  }
  mean /= weights;
  double spread = 0;
  for (const LocalLine& line : lines) {
    const double off = line.speed * line.speed - mean;
    spread += weightOf(line) * off * off;
  }
  if (!(spread > 0)) {
    return std::nullopt;
  }
  for (const LocalLine& line : lines) {
    const double slope = weightOf(line) * (line.speed * line.speed - mean) / spread;
    shares.slope.push_back(slope);
    shares.intercept.push_back(weightOf(line) / weights - mean * slope);
  }
  return shares;
}

// The deceleration a + b·v² by weighed least squares over the coast's lines, each weighed by the
// inverse of its acceleration's variance; the errors of a and b come from the speeds' scatter
// through every line that shares a sample.
std::optional<CoastNumbers> Solve(std::span<const TrackSample> samples, const CoastBike& bike) {
  const StretchLines lines = LocalLines(samples);
  const std::optional<Shares> shares = LeastSquaresShares(lines.lines);
  if (!shares) {
    return std::nullopt;
  }
  double intercept = 0;
  double slope = 0;
  for (std::size_t i = 0; i < lines.lines.size(); ++i) {
    if (lines.lines[i].defined) {
      intercept -= shares->intercept[i] * lines.lines[i].slope;
      slope -= shares->slope[i] * lines.lines[i].slope;
    }
  }
  const double perRolling = bike.equivalentMass / (bike.mass * kStandardGravity);
  const double perDragArea = bike.equivalentMass / (kHalf * bike.density);
  return CoastNumbers{
      .rolling = intercept * perRolling,
      .dragArea = slope * perDragArea,
      .rollingError = SlopeSumError(samples, shares->intercept, lines.scatter) * perRolling,
      .dragAreaError = SlopeSumError(samples, shares->slope, lines.scatter) * perDragArea,
      .samples = shares->lines};
}

std::span<const TrackSample> Within(const RideLogTrack& track, SampleRange range) {
  return std::span<const TrackSample>(track.samples)
      .subspan(range.first, range.last - range.first + 1);
}

CoastFit Refused(RideLogFitProblem problem) {
  CoastFit fit;
  fit.problem = problem;
  return fit;
}

// Each coast fitted alone, and their numbers averaged: what a slope or a steady wind adds one
// way it takes off the other, whatever the time each way took.
CoastFit FitStretches(const RideLogTrack& track, std::vector<RideLogStretch> stretches,
                      const CoastBike& bike) {
  CoastFit fit;
  double count = 0;
  for (const RideLogStretch& stretch : stretches) {
    if (const std::optional<CoastNumbers> numbers = Solve(Within(track, stretch.samples), bike)) {
      count += 1;
      fit.rolling += numbers->rolling;
      fit.dragArea += numbers->dragArea;
      fit.rollingError += numbers->rollingError * numbers->rollingError;
      fit.dragAreaError += numbers->dragAreaError * numbers->dragAreaError;
      fit.samples += numbers->samples;
      fit.stretches.push_back(stretch);
    }
  }
  if (count == 0) {
    return Refused(RideLogFitProblem::TooSparse);
  }
  fit.rolling /= count;
  fit.dragArea /= count;
  fit.rollingError = std::sqrt(fit.rollingError) / count;
  fit.dragAreaError = std::sqrt(fit.dragAreaError) / count;
  // Only numbers of the bike beyond reason (a mass of 1E300 kg) take these past a double.
  if (!std::isfinite(fit.rolling + fit.dragArea + fit.rollingError + fit.dragAreaError)) {
    return Refused(RideLogFitProblem::InputsRefused);
  }
  if (!(fit.rollingError <= kMaxRollingError) ||
      !(fit.dragAreaError <= kMaxDragAreaShare * std::fabs(fit.dragArea))) {
    fit.problem = RideLogFitProblem::TooNoisy;
  } else if (fit.rolling < 0 || fit.dragArea < 0) {
    fit.problem = RideLogFitProblem::NotPhysical;
  }
  return fit;
}

}  // namespace

CoastFit FitCoast(const RideLogTrack& track, const RideLogPhases& phases, const BikeInputs& bike,
                  double circumference) {
  const CoastBike coastBike = CoastBikeOf(bike, circumference);
  if (coastBike.problem != RideLogFitProblem::None) {
    return Refused(coastBike.problem);
  }
  if (!track.hasEngineSpeed) {
    return Refused(RideLogFitProblem::NoEngineSpeed);
  }
  if (!(track.rate() >= kMinDerivativeRate)) {
    return Refused(RideLogFitProblem::TooSparse);
  }
  if (!(track.speedScatter <= kMaxSpeedScatter)) {
    return Refused(RideLogFitProblem::TooNoisy);
  }
  std::vector<RideLogStretch> coasts = phases.of(RideLogPhase::Coasting);
  if (coasts.empty()) {
    return Refused(RideLogFitProblem::NoCoast);
  }
  return FitStretches(track, std::move(coasts), coastBike);
}

CoastFit FitMarkedCoast(const RideLogTrack& track, double start, double end, const BikeInputs& bike,
                        double circumference) {
  const CoastBike coastBike = CoastBikeOf(bike, circumference);
  if (coastBike.problem != RideLogFitProblem::None) {
    return Refused(coastBike.problem);
  }
  if (!(track.rate() >= kMinDerivativeRate)) {
    return Refused(RideLogFitProblem::TooSparse);
  }
  if (!(track.speedScatter <= kMaxSpeedScatter)) {
    return Refused(RideLogFitProblem::TooNoisy);
  }
  const auto byTime = [](const TrackSample& sample, double time) { return sample.time < time; };
  const auto first = std::lower_bound(track.samples.begin(), track.samples.end(), start, byTime);
  const auto past =
      std::upper_bound(track.samples.begin(), track.samples.end(), end,
                       [](double time, const TrackSample& sample) { return time < sample.time; });
  if (!(start <= end) || past - first < 2) {
    return Refused(RideLogFitProblem::MarkedNotACoast);
  }
  const SampleRange marked{static_cast<std::size_t>(first - track.samples.begin()),
                           static_cast<std::size_t>(past - track.samples.begin()) - 1};
  const std::optional<SampleRange> coast = CoastWithin(track, marked);
  if (!coast) {
    return Refused(RideLogFitProblem::MarkedNotACoast);
  }
  return FitStretches(track,
                      {{.phase = RideLogPhase::Coasting,
                        .samples = *coast,
                        .start = track.samples[coast->first].time,
                        .end = track.samples[coast->last].time}},
                      coastBike);
}

}  // namespace vorlix::core
