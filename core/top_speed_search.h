#pragma once

#include <span>
#include <vector>

#include "core/quantity.h"
#include "core/top_speed.h"
#include "core/transmission.h"

namespace vorlix::core {

// The decimals a best ratio is given to.
inline constexpr int kBestRatioDecimals = 4;

enum class BestRatioProblem {
  None,
  InputsRefused,  // the model is not usable
  // The tyre's corrected circumference is undefined, 0 or negative, or so large that the speed
  // table overflows at the top engine speed whatever the ratio (undefined then TooLarge).
  NoCircumference,
  // With no drag and a road that takes no power to roll along (downhill, or no rolling
  // resistance), any power holds any speed: the taller the gearing, the faster, without end.
  Unbounded,
  NoRatioHolds,  // no ratio holds the clutch's stall speed: none lets the clutch lock
};

struct BestRatio {
  BestRatioProblem problem = BestRatioProblem::InputsRefused;
  double ratio = 0.0;                     // to kBestRatioDecimals decimals
  TopSpeed topSpeed;                      // with that ratio
  Undefined undefined = Undefined::None;  // for NoCircumference: why K has no value
};

// The ratio, to four decimals, that gives the highest top speed with the tyre, among those whose
// clutch locks; of two that give the same, the larger (the shorter gearing, which gets there
// sooner).
//
// The top speed jumps where the limit changes (from the limiter to the power, or from one
// crossing to a later one past a dip in the curve), so it is not searched for by steps.
// Writing c = K / (60·R), the bike holds engine speed n while c < h(n) = V(η·P(n)) / n, V(p)
// being the highest speed p watts hold on the road; its top speed is c times the first n where
// h(n) falls to c. Between the engine speeds where h turns (the curve's points, and the ones
// where the wheel's power line is tangent to the road's), h is monotonic and the top speed
// moves steadily with c. So the best ratio is one of the two ratios of four decimals on
// either side of K / (60·h) at one of those engine speeds; each is tried.
BestRatio FindBestRatio(const TopSpeedModel& model, const TyreSpec& tyre);

// One pinion and crown pair and its top speed.
struct PairTopSpeed {
  GearSpec gear;
  TopSpeed topSpeed;
};

// Every pair of a pinion and a crown from the two lists (taken as FindGears takes them: each
// positive count once, at its first place) with its top speed on the tyre: highest first;
// top speeds equal to 0.01 km/h, as the tab shows them, by the smaller pinion, then in the
// crowns' order. Pairs whose clutch never locks come after every pair whose clutch does, ranked
// among them by the speed they slip at in the same way; pairs that reach no top speed come last,
// in the lists' order, pinion first.
std::vector<PairTopSpeed> RankPairs(const TopSpeedModel& model, const TyreSpec& tyre,
                                    std::span<const double> pinions,
                                    std::span<const double> crowns);

}  // namespace vorlix::core
