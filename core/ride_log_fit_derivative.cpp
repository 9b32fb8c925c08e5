#include "core/ride_log_fit_derivative.h"

#include <cmath>
#include <optional>

namespace vorlix::core {
namespace {

// A little over the half window, so that samples written to the decimal of their time are not
// left out of a window by their last bit.
constexpr double kWindowReach = kHalfWindow + 1e-6;

// The line through samples [lo, hi] taken every `stride`, at the time of sample `at`.
LocalLine FitWindow(std::span<const TrackSample> stretch, std::size_t lo, std::size_t hi,
                    std::size_t at) {
  const std::size_t stride = (hi - lo) / kMaxWindowSamples + 1;
  double count = 0;
  double timeSum = 0;
  double speedSum = 0;
  for (std::size_t j = lo; j <= hi; j += stride) {
    count += 1;
    timeSum += stretch[j].time - stretch[at].time;
    speedSum += stretch[j].speed;
  }
  const double meanTime = timeSum / count;
  const double meanSpeed = speedSum / count;
  double timeSquares = 0;
  double products = 0;
  for (std::size_t j = lo; j <= hi; j += stride) {
    const double dt = stretch[j].time - stretch[at].time - meanTime;
    timeSquares += dt * dt;
    products += dt * (stretch[j].speed - meanSpeed);
  }
  LocalLine line;
  line.samples = static_cast<std::size_t>(count);
  const double span = stretch[hi].time - stretch[lo].time;
  if (line.samples < kMinWindowSamples || !(span >= kShortestWindow) || !(timeSquares > 0)) {
    return line;
  }
  line.slope = products / timeSquares;
  line.speed = meanSpeed - line.slope * meanTime;
  double residuals = 0;
  for (std::size_t j = lo; j <= hi; j += stride) {
    const double dt = stretch[j].time - stretch[at].time - meanTime;
    const double off = stretch[j].speed - (meanSpeed + line.slope * dt);
    residuals += off * off;
  }
  line.slopeError = std::sqrt(residuals / (count - 2) / timeSquares);
  line.defined =
      std::isfinite(line.slope) && std::isfinite(line.speed) && std::isfinite(line.slopeError);
  return line;
}

template <typename Better>
std::size_t BestLine(const std::vector<LocalLine>& lines, std::size_t from, std::size_t to,
                     Better better) {
  std::size_t best = from;
  std::optional<double> bestSpeed;
  for (std::size_t i = from; i <= to && i < lines.size(); ++i) {
    if (lines[i].defined && (!bestSpeed || better(lines[i].speed, *bestSpeed))) {
      bestSpeed = lines[i].speed;
      best = i;
    }
  }
  return best;
}

}  // namespace

std::size_t HighestLine(const std::vector<LocalLine>& lines, std::size_t from, std::size_t to) {
  return BestLine(lines, from, to, [](double a, double b) { return a > b; });
}

std::size_t LowestLine(const std::vector<LocalLine>& lines, std::size_t from, std::size_t to) {
  return BestLine(lines, from, to, [](double a, double b) { return a < b; });
}

std::vector<LocalLine> LocalLines(std::span<const TrackSample> stretch) {
  std::vector<LocalLine> lines(stretch.size());
  std::size_t lo = 0;
  std::size_t hi = 0;
  for (std::size_t i = 0; i < stretch.size(); ++i) {
    while (stretch[i].time - stretch[lo].time > kWindowReach) {
      ++lo;
    }
    if (hi < i) {
      hi = i;
    }
    while (hi + 1 < stretch.size() && stretch[hi + 1].time - stretch[i].time <= kWindowReach) {
      ++hi;
    }
    lines[i] = FitWindow(stretch, lo, hi, i);
  }
  return lines;
}

}  // namespace vorlix::core
