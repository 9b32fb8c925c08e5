#include "core/ride_log_fit_curve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

#include "core/ride_log_fit_derivative.h"
#include "core/road_load.h"

namespace vorlix::core {
namespace {

// What the power at the wheel is worked out from, or why the bike's inputs give none.
struct CurveBike {
  RideLogFitProblem problem = RideLogFitProblem::None;
  double slippingMass = 0;    // kg, the clutch slipping
  double equivalentMass = 0;  // kg, the clutch locked
  double line = 0;            // m/s per rev/min, the clutch locked
  double efficiency = 0;      // a share
  double highestEngineSpeed = std::numeric_limits<double>::infinity();  // below the limiter's
  RoadLoad road;
};

CurveBike CurveBikeOf(const BikeInputs& bike, double circumference, double ratio) {
  CurveBike curve;
  for (const auto rule :
       {bike_rules::Efficiency, bike_rules::Mass, bike_rules::DragArea, bike_rules::Rolling,
        bike_rules::Altitude, bike_rules::Temperature, bike_rules::Slope, bike_rules::Headwind}) {
    if (rule(bike) != InputProblem::None) {
      curve.problem = RideLogFitProblem::InputsRefused;
      return curve;
    }
  }
  const Air air = AirAt(bike.altitude, bike.temperature);
  curve.road = RoadLoad(bike.mass, bike.rolling, bike.slopePercent, bike.dragArea, air.density,
                        bike.headwind / kKilometresPerHourPerMetrePerSecond);
  curve.slippingMass = bike.mass + WheelsMass(bike, circumference);
  curve.equivalentMass = curve.slippingMass + EngineMass(bike, circumference, ratio);
  curve.efficiency = bike.efficiencyPercent / kPercentDivisor;
  curve.line = circumference / (kMinutesPerHour * ratio);
  if (bike.revLimit > 0 && std::isfinite(bike.revLimit)) {
    curve.highestEngineSpeed = (1 - kLimiterMargin) * bike.revLimit;
  }
  if (air.problem != InputProblem::None || !InertiasUsable(bike) || !(circumference > 0) ||
      !(ratio > 0) || !std::isfinite(curve.equivalentMass) || !std::isfinite(curve.line) ||
      !curve.road.isFinite()) {
    curve.problem = RideLogFitProblem::InputsRefused;
  }
  return curve;
}

// The samples of one engine speed's bin, summed, each weighed by the inverse of its
// acceleration's variance (a window cut at a rise's end weighs less).
struct Bin {
  double count = 0;
  double weight = 0;
  double engineSpeed = 0;    // rev/min, weighed
  double power = 0;          // W, weighed
  double error = 0;          // W², the samples' variances weighed twice
  double windowSamples = 0;  // summed
  double lowest = std::numeric_limits<double>::infinity();    // rev/min
  double highest = -std::numeric_limits<double>::infinity();  // rev/min
};

// Each sample of a rise with its power, into the bins (`bins[j]` around j·kCurveStep).
void AddRise(std::span<const TrackSample> samples, const CurveBike& bike, std::vector<Bin>& bins) {
  const std::vector<LocalLine> lines = LockedLines(samples, bike.line);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const LocalLine& line = lines[i];
    const std::optional<double> engineSpeed = samples[i].engineSpeed;
    if (!line.defined || !engineSpeed || !(line.speed > 0) ||
        !(*engineSpeed < bike.highestEngineSpeed)) {
      continue;
    }
    const double speed = line.speed;
    const double force = bike.equivalentMass * line.slope + bike.road.power(speed) / speed;
    const double error = bike.equivalentMass * line.slopeError * speed / bike.efficiency;
    const double weight = 1 / (line.slopeError * line.slopeError);
    Bin& bin = bins[static_cast<std::size_t>(std::lround(*engineSpeed / kCurveStep))];
    bin.count += 1;
    bin.weight += weight;
    bin.engineSpeed += weight * *engineSpeed;
    bin.power += weight * force * speed / bike.efficiency;
    bin.error += weight * weight * error * error;
    bin.windowSamples += static_cast<double>(line.samples);
    bin.lowest = std::fmin(bin.lowest, *engineSpeed);
    bin.highest = std::fmax(bin.highest, *engineSpeed);
  }
}

// A bin's weighed mean engine speed and power, and the standard error of that power: the
// samples' errors, less for as many windows' worth of samples as the bin holds.
struct Centroid {
  double grid = 0;         // rev/min, the bin's multiple of kCurveStep
  bool spansGrid = false;  // the bin's samples are on both sides of it
  double engineSpeed = 0;  // rev/min
  double power = 0;        // W
  double error = 0;        // W
};

std::vector<Centroid> Centroids(const std::vector<Bin>& bins) {
  std::vector<Centroid> centroids;
  for (std::size_t j = 0; j < bins.size(); ++j) {
    const Bin& bin = bins[j];
    if (bin.count < static_cast<double>(kMinBinSamples) || !(bin.weight > 0)) {
      continue;
    }
    // Neighbouring samples share most of their windows, and so their errors: a bin holds
    // count / (samples a window) independent ones, or one.
    const double windows = std::fmax(1.0, bin.count * bin.count / bin.windowSamples);
    const double grid = static_cast<double>(j) * kCurveStep;
    centroids.push_back({.grid = grid,
                         .spansGrid = bin.lowest <= grid && grid <= bin.highest,
                         .engineSpeed = bin.engineSpeed / bin.weight,
                         .power = bin.power / bin.weight,
                         .error = std::sqrt(bin.error * bin.count / windows) / bin.weight});
  }
  return centroids;
}

// The curve's points, in watts, every kCurveStep from the lowest to the highest multiple of it
// that a bin's samples lie on both sides of, read on the straight line through the two centroids
// around it (past the first or the last, the line through the two at that end).
std::vector<PowerPoint> GridPoints(const std::vector<Centroid>& centroids) {
  std::vector<PowerPoint> points;
  double lowest = std::numeric_limits<double>::infinity();
  double highest = -std::numeric_limits<double>::infinity();
  for (const Centroid& centroid : centroids) {
    if (centroid.spansGrid) {
      lowest = std::fmin(lowest, centroid.grid);
      highest = std::fmax(highest, centroid.grid);
    }
  }
  if (centroids.size() < 2 || !(lowest <= highest)) {
    return points;
  }
  std::size_t low = 0;
  for (double grid = lowest; grid <= highest; grid += kCurveStep) {
    while (low + 2 < centroids.size() && centroids[low + 1].engineSpeed < grid) {
      ++low;
    }
    const Centroid& a = centroids[low];
    const Centroid& b = centroids[low + 1];
    const double share = (grid - a.engineSpeed) / (b.engineSpeed - a.engineSpeed);
    points.push_back({grid, a.power + share * (b.power - a.power)});
  }
  return points;
}

// The power at the stall speed from the launches' samples while the clutch slips, W; none where
// they give no line.
std::optional<double> StallPower(const RideLogTrack& track, const RideLogPhases& phases,
                                 const CurveBike& bike, double stallSpeed) {
  double weight = 0;
  double force = 0;
  for (const RideLogStretch& launch : phases.of(RideLogPhase::Slipping)) {
    const std::span<const TrackSample> samples =
        std::span<const TrackSample>(track.samples)
            .subspan(launch.samples.first, launch.samples.last - launch.samples.first + 1);
    const StretchLines lines = LocalLines(samples);
    for (const LocalLine& line : lines.lines) {
      if (!line.defined || !(line.speed >= kStallFromSpeed) || !(line.slopeError > 0)) {
        continue;
      }
      const double each = 1 / (line.slopeError * line.slopeError);
      weight += each;
      force += each * (bike.slippingMass * line.slope + bike.road.power(line.speed) / line.speed);
    }
  }
  if (!(weight > 0)) {
    return std::nullopt;
  }
  const double power = force / weight * bike.line * stallSpeed / bike.efficiency;
  return std::isfinite(power) ? std::optional<double>(power) : std::nullopt;
}

CurveFit Refused(RideLogFitProblem problem) {
  CurveFit fit;
  fit.problem = problem;
  return fit;
}

// The curve from the bins, in the bike's unit, or why it is none.
CurveFit FitFromBins(const std::vector<Bin>& bins, const BikeInputs& bike) {
  const std::vector<Centroid> centroids = Centroids(bins);
  const std::vector<PowerPoint> points = GridPoints(centroids);
  if (points.size() < 2) {
    return Refused(RideLogFitProblem::NoFullThrottle);
  }
  std::vector<double> shares;
  for (const Centroid& centroid : centroids) {
    // Only numbers of the bike beyond reason (a mass of 1E300 kg) take a power past a double.
    if (!std::isfinite(centroid.power) || !std::isfinite(centroid.error)) {
      return Refused(RideLogFitProblem::InputsRefused);
    }
    shares.push_back(centroid.power > 0 ? centroid.error / centroid.power
                                        : std::numeric_limits<double>::infinity());
  }
  if (!(Median(std::move(shares)) <= kMaxPowerShare)) {
    return Refused(RideLogFitProblem::TooNoisy);
  }
  CurveFit fit;
  fit.unit = bike.powerUnit;
  fit.rolling = bike.rolling;
  fit.dragArea = bike.dragArea;
  for (const Bin& bin : bins) {
    fit.samples += static_cast<std::size_t>(bin.count);
  }
  for (const PowerPoint& point : points) {
    const double power = FromWatts(point.power, bike.powerUnit);
    if (!(power >= 0) || !std::isfinite(power)) {
      return Refused(RideLogFitProblem::TooNoisy);
    }
    fit.curve.push_back({point.engineSpeed, power});
  }
  return fit;
}

}  // namespace

CurveFit FitCurve(const RideLogTrack& track, const RideLogPhases& phases, const BikeInputs& bike,
                  double circumference, double ratio, const StallSpeedFit& stall) {
  const CurveBike curveBike = CurveBikeOf(bike, circumference, ratio);
  if (curveBike.problem != RideLogFitProblem::None) {
    return Refused(curveBike.problem);
  }
  if (!track.hasEngineSpeed) {
    return Refused(RideLogFitProblem::NoEngineSpeed);
  }
  if (!(track.rate() >= kMinDerivativeRate)) {
    return Refused(RideLogFitProblem::TooSparse);
  }
  if (!(track.speedScatter <= kMaxSpeedScatter) || !(track.engineScatter <= kMaxEngineScatter)) {
    return Refused(RideLogFitProblem::TooNoisy);
  }
  if (phases.of(RideLogPhase::Slipping).empty()) {
    return Refused(RideLogFitProblem::NoLaunch);
  }
  std::vector<Bin> bins(static_cast<std::size_t>(kMaxTrackEngineSpeed / kCurveStep) + 2);
  for (const RideLogStretch& rise : phases.of(RideLogPhase::LockedFullThrottle)) {
    AddRise(std::span<const TrackSample>(track.samples)
                .subspan(rise.samples.first, rise.samples.last - rise.samples.first + 1),
            curveBike, bins);
  }
  CurveFit fit = FitFromBins(bins, bike);
  const double stallPoint = std::floor(stall.stallSpeed);
  if (fit.problem == RideLogFitProblem::None && stall.problem == RideLogFitProblem::None &&
      stallPoint > 0 && stallPoint < fit.curve.front().engineSpeed) {
    if (const std::optional<double> power = StallPower(track, phases, curveBike, stallPoint)) {
      const double inUnit = FromWatts(*power, bike.powerUnit);
      if (inUnit >= 0 && std::isfinite(inUnit)) {
        fit.curve.insert(fit.curve.begin(), {stallPoint, inUnit});
      }
    }
  }
  return fit;
}

}  // namespace vorlix::core
