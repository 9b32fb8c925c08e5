#include "core/analysis.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/gearing.h"

namespace vorlix::core {
namespace {

bool IsPositive(Quantity q) {
  return q.isDefined() && q.value() > 0;
}

// A quantity beyond the range of a double is out of range, not zero or negative: the rider is
// told that the values exceed the calculation, not that a tyre or sprocket is missing.
AnalysisProblem NotPositiveProblem(Quantity q, AnalysisProblem notPositive) {
  return q.undefined() == Undefined::TooLarge ? AnalysisProblem::OutOfRange : notPositive;
}

// The first problem the inputs of either analysis have, checked in the order a rider reads
// them: the speeds typed in the analysis, then the bike.
AnalysisProblem SpeedProblem(double engineSpeed, double roadSpeed) {
  // Written as "not above zero" so that no nan slips through.
  if (!(engineSpeed > 0)) {
    return AnalysisProblem::EngineSpeedNotPositive;
  }
  if (!(roadSpeed > 0)) {
    return AnalysisProblem::RoadSpeedNotPositive;
  }
  return AnalysisProblem::None;
}

// How far a candidate is from the target; one without a defined difference ranks last.
double Distance(const GearCandidate& candidate) {
  return candidate.difference.isDefined() ? std::fabs(candidate.difference.value())
                                          : std::numeric_limits<double>::infinity();
}

}  // namespace

std::vector<double> DistinctToothCounts(std::span<const double> counts) {
  std::vector<double> distinct;
  distinct.reserve(counts.size());
  for (double count : counts) {
    if (count > 0 && std::find(distinct.begin(), distinct.end(), count) == distinct.end()) {
      distinct.push_back(count);
    }
  }
  return distinct;
}

Calibration Calibrate(const TyreSpec& tyre, const GearSpec& gear, double engineSpeed,
                      double measuredSpeed) {
  const Gearing gearing({.Tyre = tyre, .Gear = gear});
  const Quantity circumference = gearing.circumference();
  const Quantity ratio = gearing.ratio();
  Calibration calibration;
  // S = K × 60 × (N / 1000) / R solved for K, and K = C − P × C / 100 solved for P.
  calibration.correctedCircumference =
      (Quantity(measuredSpeed) * ratio * kThousand) / (Quantity(kMinutesPerHour) * engineSpeed);
  calibration.correctionPercent =
      (Quantity(kPercentDivisor) * (circumference - calibration.correctedCircumference)) /
      circumference;
  calibration.problem = SpeedProblem(engineSpeed, measuredSpeed);
  if (calibration.problem == AnalysisProblem::None && !IsPositive(circumference)) {
    calibration.problem = NotPositiveProblem(circumference, AnalysisProblem::NoCircumference);
  }
  if (calibration.problem == AnalysisProblem::None && !IsPositive(ratio)) {
    calibration.problem = NotPositiveProblem(ratio, AnalysisProblem::NoRatio);
  }
  if (calibration.problem == AnalysisProblem::None &&
      (!calibration.correctedCircumference.isDefined() ||
       !calibration.correctionPercent.isDefined())) {
    calibration.problem = AnalysisProblem::OutOfRange;
  }
  return calibration;
}

GearSearch FindGears(const TyreSpec& tyre, std::span<const double> pinions,
                     std::span<const double> crowns, double engineSpeed, double targetSpeed) {
  GearSearch search;
  search.problem = SpeedProblem(engineSpeed, targetSpeed);
  const Quantity corrected = CorrectedCircumference(tyre);
  if (search.problem == AnalysisProblem::None && !IsPositive(corrected)) {
    search.problem = NotPositiveProblem(corrected, AnalysisProblem::NoCorrectedCircumference);
  }
  if (search.problem != AnalysisProblem::None) {
    return search;
  }
  const std::vector<double> pinionCounts = DistinctToothCounts(pinions);
  const std::vector<double> crownCounts = DistinctToothCounts(crowns);
  for (double pinion : pinionCounts) {
    for (double crown : crownCounts) {
      GearCandidate candidate;
      candidate.gear = {pinion, crown};
      candidate.speed = Gearing({.Tyre = tyre, .Gear = candidate.gear}).roadSpeed(engineSpeed);
      candidate.difference = SpeedDifference(targetSpeed, candidate.speed);
      candidate.differencePercent =
          (Quantity(kPercentDivisor) * candidate.difference) / targetSpeed;
      search.candidates.push_back(candidate);
    }
  }
  std::stable_sort(
      search.candidates.begin(), search.candidates.end(),
      [](const GearCandidate& a, const GearCandidate& b) { return Distance(a) < Distance(b); });
  return search;
}

}  // namespace vorlix::core
