#pragma once

#include <span>
#include <vector>

#include "core/quantity.h"
#include "core/transmission.h"

namespace vorlix::core {

// Why an analysis has no answer for its inputs.
enum class AnalysisProblem {
  None,
  EngineSpeedNotPositive,
  RoadSpeedNotPositive,      // the measured or the target speed
  NoCircumference,           // the tyre's theoretical circumference is zero or negative
  NoCorrectedCircumference,  // its corrected circumference is
  NoRatio,                   // the transmission ratio is zero, negative or divides by zero
  OutOfRange,                // an input or the answer lies beyond the range of a double
};

// The correction that makes the model agree with one observed pair of engine speed and road
// speed. The quantities are what the formulas give, undefined where they divide by zero or
// overflow; they answer the rider only when the problem is None.
struct Calibration {
  AnalysisProblem problem = AnalysisProblem::None;
  Quantity correctedCircumference;  // the K that gives the observed speed, metres
  Quantity correctionPercent;       // the percentage that turns the tyre's C into that K
};

// Solves the road-speed formula for K at the observed pair, K = V × R × 1000 / (60 × N), then
// the corrected-circumference formula for the percentage, P = 100 × (C − K) / C. The tyre's own
// correction percentage plays no part: the answer replaces it.
Calibration Calibrate(const TyreSpec& tyre, const GearSpec& gear, double engineSpeed,
                      double measuredSpeed);

// One pinion and crown pair, and how close it brings the road speed to a target.
struct GearCandidate {
  GearSpec gear;
  Quantity speed;              // km/h at the search's engine speed
  Quantity difference;         // speed minus target, km/h
  Quantity differencePercent;  // the difference in % of the target
};

struct GearSearch {
  AnalysisProblem problem = AnalysisProblem::None;
  std::vector<GearCandidate> candidates;  // closest first; empty unless the problem is None
};

// The tooth counts of a list that a search tries: a count that appears twice once, at its first
// place; counts that are not positive (nan among them) left out, since no sprocket has them.
std::vector<double> DistinctToothCounts(std::span<const double> counts);

// Every pair of a pinion and a crown from the two lists' distinct tooth counts, ranked by how
// close the road speed at `engineSpeed` comes to `targetSpeed` with the tyre's corrected
// circumference. Pairs equally close keep the order of the lists, pinion first.
GearSearch FindGears(const TyreSpec& tyre, std::span<const double> pinions,
                     std::span<const double> crowns, double engineSpeed, double targetSpeed);

}  // namespace vorlix::core
