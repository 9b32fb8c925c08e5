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

// The fitted speeds squared and the decelerations of the coasts, and how many samples their
// windows held in all: neighbouring accelerations share most of their samples, so their errors
// are not independent, which the standard errors account for.
struct CoastPoints {
  std::vector<double> squares;        // m²/s²
  std::vector<double> decelerations;  // m/s²
  double windowSamples = 0;
};

void AddCoast(std::span<const TrackSample> samples, CoastPoints& points) {
  for (const LocalLine& line : LocalLines(samples)) {
    if (line.defined) {
      points.squares.push_back(line.speed * line.speed);
      points.decelerations.push_back(-line.slope);
      points.windowSamples += static_cast<double>(line.samples);
    }
  }
}

// y = a + b·x by least squares, with the standard errors of a and b scaled by `inflation`.
struct StraightLine {
  double intercept = 0;
  double slope = 0;
  double interceptError = 0;
  double slopeError = 0;
};

std::optional<StraightLine> FitStraightLine(const std::vector<double>& x,
                                            const std::vector<double>& y, double inflation) {
  const double count = static_cast<double>(x.size());
  double xMean = 0;
  double yMean = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    xMean += x[i] / count;
    yMean += y[i] / count;
  }
  double xx = 0;
  double xy = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    xx += (x[i] - xMean) * (x[i] - xMean);
    xy += (x[i] - xMean) * (y[i] - yMean);
  }
  if (!(xx > 0) || !(count > 2)) {
    return std::nullopt;
  }
  StraightLine line;
  line.slope = xy / xx;
  line.intercept = yMean - line.slope * xMean;
  double residuals = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double off = y[i] - (line.intercept + line.slope * x[i]);
    residuals += off * off;
  }
  const double variance = residuals / (count - 2) * inflation * inflation;
  line.slopeError = std::sqrt(variance / xx);
  line.interceptError = std::sqrt(variance * (1 / count + xMean * xMean / xx));
  return line;
}

// The air's density and the coast's equivalent mass, or why the bike's inputs give none.
struct CoastBike {
  RideLogFitProblem problem = RideLogFitProblem::None;
  double mass = 0;
  double equivalentMass = 0;
  double density = 0;
};

CoastBike CoastBikeOf(const BikeInputs& bike, const RotatingInertias& inertias,
                      double circumference) {
  CoastBike coast;
  const Air air = AirAt(bike.altitude, bike.temperature);
  coast.mass = bike.mass;
  coast.density = air.density;
  coast.equivalentMass = bike.mass + WheelsMass(inertias, circumference);
  if (bike_rules::Mass(bike) != InputProblem::None || air.problem != InputProblem::None ||
      !InertiasUsable(inertias) || !(circumference > 0) || !std::isfinite(coast.equivalentMass)) {
    coast.problem = RideLogFitProblem::InputsRefused;
  }
  return coast;
}

// C_rr and SCx from the coasts' points, or why they give none.
void Solve(const CoastPoints& points, const CoastBike& bike, CoastFit& fit) {
  if (points.squares.size() < kMinCoastSamples) {
    fit.problem = RideLogFitProblem::TooSparse;
    return;
  }
  const double inflation =
      std::sqrt(points.windowSamples / static_cast<double>(points.squares.size()));
  const std::optional<StraightLine> line =
      FitStraightLine(points.squares, points.decelerations, inflation);
  if (!line) {
    fit.problem = RideLogFitProblem::TooNoisy;
    return;
  }
  const double perRolling = bike.equivalentMass / (bike.mass * kStandardGravity);
  const double perDragArea = bike.equivalentMass / (kHalf * bike.density);
  fit.rolling = line->intercept * perRolling;
  fit.dragArea = line->slope * perDragArea;
  fit.rollingError = line->interceptError * perRolling;
  fit.dragAreaError = line->slopeError * perDragArea;
  fit.samples = points.squares.size();
  if (!(fit.rollingError <= kMaxRollingError) ||
      !(fit.dragAreaError <= kMaxDragAreaShare * std::fabs(fit.dragArea))) {
    fit.problem = RideLogFitProblem::TooNoisy;
  } else if (fit.rolling < 0 || fit.dragArea < 0) {
    fit.problem = RideLogFitProblem::NotPhysical;
  }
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

// The coasts fitted together, once the bike and the log are found usable.
CoastFit FitStretches(const RideLogTrack& track, std::vector<RideLogStretch> stretches,
                      const CoastBike& bike) {
  CoastFit fit;
  CoastPoints points;
  for (const RideLogStretch& stretch : stretches) {
    AddCoast(Within(track, stretch.samples), points);
  }
  fit.stretches = std::move(stretches);
  Solve(points, bike, fit);
  return fit;
}

}  // namespace

CoastFit FitCoast(const RideLogTrack& track, const RideLogPhases& phases, const BikeInputs& bike,
                  const RotatingInertias& inertias, double circumference) {
  const CoastBike coastBike = CoastBikeOf(bike, inertias, circumference);
  if (coastBike.problem != RideLogFitProblem::None) {
    return Refused(coastBike.problem);
  }
  if (!track.hasEngineSpeed) {
    return Refused(RideLogFitProblem::NoEngineSpeed);
  }
  if (!(track.rate() >= kMinDerivativeRate)) {
    return Refused(RideLogFitProblem::TooSparse);
  }
  std::vector<RideLogStretch> coasts = phases.of(RideLogPhase::Coasting);
  if (coasts.empty()) {
    return Refused(RideLogFitProblem::NoCoast);
  }
  return FitStretches(track, std::move(coasts), coastBike);
}

CoastFit FitMarkedCoast(const RideLogTrack& track, double start, double end, const BikeInputs& bike,
                        const RotatingInertias& inertias, double circumference) {
  const CoastBike coastBike = CoastBikeOf(bike, inertias, circumference);
  if (coastBike.problem != RideLogFitProblem::None) {
    return Refused(coastBike.problem);
  }
  if (!(track.rate() >= kMinDerivativeRate)) {
    return Refused(RideLogFitProblem::TooSparse);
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
  const std::vector<LocalLine> lines = LocalLines(Within(track, marked));
  const std::size_t top = HighestLine(lines, 0, lines.size() - 1);
  const std::size_t bottom = LowestLine(lines, top, lines.size() - 1);
  if (!lines[top].defined || !(lines[top].speed - lines[bottom].speed >= kMinCoastDrop)) {
    return Refused(RideLogFitProblem::MarkedNotACoast);
  }
  const SampleRange coast{marked.first + top, marked.first + bottom};
  return FitStretches(track,
                      {{.phase = RideLogPhase::Coasting,
                        .samples = coast,
                        .start = track.samples[coast.first].time,
                        .end = track.samples[coast.last].time}},
                      coastBike);
}

}  // namespace vorlix::core
