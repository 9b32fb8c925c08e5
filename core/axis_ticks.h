#pragma once

#include <optional>

namespace vorlix::core {

// The ticks of a chart's value axis: `count` round values, from the axis's lower end to its upper
// end, each a whole multiple of the step.
struct AxisTicks {
  double firstMultiple;  // the lower end is firstMultiple × step
  double step;           // 1, 2 or 5 times a power of ten
  int count;

  // Tick i counted from the lower end. A multiple of the step is formed directly rather than
  // added up, so that a tick at zero is exactly zero.
  double at(int i) const { return (firstMultiple + i) * step; }
};

// Round ticks for an axis that shows at least lowest to highest, at most `maxIntervals` steps
// apart (a step or two more where the ends are rounded outward). Nothing when the span from
// lowest to highest is not a positive number of the range of a double, or when the rounded ends
// leave that range.
std::optional<AxisTicks> RoundTicks(double lowest, double highest, int maxIntervals);

}  // namespace vorlix::core
