#pragma once

#include <cstddef>
#include <vector>

#include "core/power_curve.h"

namespace vorlix::bench {

// The most points a curve may hold: the bound the curve's reader and the tab set.
inline constexpr std::size_t kCurvePointsLimit = core::kMaxCurvePoints;

// A curve at that limit, as hostile to the top speed's search as a curve of rising powers gets:
// kCurvePointsLimit points 12 rev/min apart from 1000 to 12 988 rev/min, each power a little
// above the one before, by alternately more and less (in kW, 0.2 to 3.2), so that the speed each
// point holds per engine speed goes up and down from one point to the next.
inline std::vector<core::PowerPoint> RisingCurveAtTheLimit() {
  constexpr double kFirst = 1000;     // rev/min
  constexpr double kStep = 12;        // rev/min
  constexpr double kZigzag = 0.0015;  // kW
  std::vector<core::PowerPoint> curve;
  curve.reserve(kCurvePointsLimit);
  for (std::size_t i = 0; i < kCurvePointsLimit; ++i) {
    const double t = static_cast<double>(i) / (kCurvePointsLimit - 1);
    curve.push_back({kFirst + kStep * static_cast<double>(i),
                     0.2 + 2.0 * t + t * t + (i % 2 == 1 ? kZigzag : 0.0)});
  }
  return curve;
}

}  // namespace vorlix::bench
