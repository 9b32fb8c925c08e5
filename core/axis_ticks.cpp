#include "core/axis_ticks.h"

#include <array>
#include <cmath>

namespace vorlix::core {
namespace {

// Ticks whose multiples of the step have at most 14 digits differ within the 15 significant
// digits that the fields write, so that no two labels read the same; such whole numbers are
// exact doubles.
constexpr double kLargestMultiple = 1e14;

}  // namespace

std::optional<AxisTicks> RoundTicks(double lowest, double highest, int maxIntervals) {
  if (maxIntervals < 1) {
    return std::nullopt;
  }
  const double span = highest - lowest;
  const double rough = span / maxIntervals;
  // Logarithms only of a finite positive span: inf, nan, zero and a span so small that its
  // share of an interval is no longer a number give no power of ten.
  if (!(std::isfinite(span) && rough > 0)) {
    return std::nullopt;
  }
  const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
  double step = 10 * magnitude;
  for (const double multiplier : std::array{1.0, 2.0, 5.0}) {
    if (multiplier * magnitude >= rough) {
      step = multiplier * magnitude;
      break;
    }
  }
  if (!(step > 0 && std::isfinite(step))) {
    return std::nullopt;
  }
  const double firstMultiple = std::floor(lowest / step);
  const double lastMultiple = std::ceil(highest / step);
  if (!(std::fabs(firstMultiple) <= kLargestMultiple &&
        std::fabs(lastMultiple) <= kLargestMultiple) ||
      !std::isfinite(firstMultiple * step) || !std::isfinite(lastMultiple * step)) {
    return std::nullopt;
  }
  // At most maxIntervals steps span the values, and rounding the ends outward adds two.
  const double intervals = lastMultiple - firstMultiple;
  if (!(intervals <= maxIntervals + 2.0)) {
    return std::nullopt;
  }
  return AxisTicks{firstMultiple, step, static_cast<int>(intervals) + 1};
}

}  // namespace vorlix::core
