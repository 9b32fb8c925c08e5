/*
 * Slides a time window over a stretch of samples, fits speed against time in each window by least
 * squares, and gives the smoothed speed and slope with their errors. ForEachWindow finds the
 * bounds, MomentsOf sums the samples and FitWindow draws the line. The errors come in a second
 * pass in LocalLines, since they need the scatter of the whole stretch. LockedLines runs this on
 * road and engine speeds and merges the two, while SlopeSumError walks the same windows again so
 * that its shares match the fitted slopes. Samples must be in time order.
 */
#include "core/ride_log_fit_derivative.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vorlix::core {
namespace {

// A little over the half window, so that samples written to the decimal of their time are not
// left out of a window by their last bit.
constexpr double kWindowReach = kHalfWindow + 1e-6;

// The samples lo to hi around sample `at`, read every `stride`.
struct Window {
  std::size_t at = 0;
  std::size_t lo = 0;
  std::size_t hi = 0;
  std::size_t stride = 1;
};

// Both bounds only move forward from one sample to the next, so finding every window takes time
// linear in the stretch.
template <typename Visit>
void ForEachWindow(std::span<const TrackSample> stretch, Visit visit) {
  std::size_t lo = 0;
  std::size_t hi = 0;
  for (std::size_t i = 0; i < stretch.size(); ++i) {
    // Stops at `i` at the latest, where the difference is 0.
    while (stretch[i].time - stretch[lo].time > kWindowReach) {
      ++lo;
    }
    hi = std::max(hi, i);
    while (hi + 1 < stretch.size() && stretch[hi + 1].time - stretch[i].time <= kWindowReach) {
      ++hi;
    }
    // 64 samples give 63 / 64 + 1 = 1, all of them read; 201 give 200 / 64 + 1 = 4, so 51 are
    // read.
    visit(Window{i, lo, hi, (hi - lo) / kMaxWindowSamples + 1});
  }
}

// A window's sums, its times from the sample's own, and whether a line can be drawn through it.
struct Moments {
  double count = 0;
  double meanTime = 0;  // s from the sample's time
  double meanSpeed = 0;
  double timeSquares = 0;  // Σ(t − t̄)²
  double products = 0;     // Σ(t − t̄)(v − v̄)
  bool usable = false;
};

Moments MomentsOf(std::span<const TrackSample> stretch, const Window& w) {
  Moments m;
  const double origin = stretch[w.at].time;
  for (std::size_t j = w.lo; j <= w.hi; j += w.stride) {
    m.count += 1;
    m.meanTime += stretch[j].time - origin;
    m.meanSpeed += stretch[j].speed;
  }
  m.meanTime /= m.count;
  m.meanSpeed /= m.count;
  // A second pass, because the deviations need the finished means.
  for (std::size_t j = w.lo; j <= w.hi; j += w.stride) {
    const double dt = stretch[j].time - origin - m.meanTime;
    m.timeSquares += dt * dt;
    m.products += dt * (stretch[j].speed - m.meanSpeed);
  }
  const double span = stretch[w.hi].time - stretch[w.lo].time;
  // The test on timeSquares guards the division in FitWindow; a NaN or infinite speed ends up in
  // `products` and is refused here.
  m.usable = m.count >= static_cast<double>(kMinWindowSamples) && span >= kShortestWindow &&
             m.timeSquares > 0 && std::isfinite(m.products);
  return m;
}

// The line through a window, with the rms distance of its speeds from it.
struct WindowFit {
  LocalLine line;
  double timeSquares = 0;
  double scatter = 0;
};

WindowFit FitWindow(std::span<const TrackSample> stretch, const Window& w) {
  const Moments m = MomentsOf(stretch, w);
  WindowFit fit;
  fit.line.samples = static_cast<std::size_t>(m.count);
  if (!m.usable) {
    return fit;
  }
  fit.line.slope = m.products / m.timeSquares;
  // Moves the line from the window's mean time to the sample's. At times 0, 0.25 and 0.5 s from it
  // with speeds 10, 11 and 12, the slope is 0.5 / 0.125 = 4 and the speed 11 − 4 · 0.25 = 10.
  fit.line.speed = m.meanSpeed - fit.line.slope * m.meanTime;
  double residuals = 0;
  for (std::size_t j = w.lo; j <= w.hi; j += w.stride) {
    const double dt = stretch[j].time - stretch[w.at].time - m.meanTime;
    const double off = stretch[j].speed - (m.meanSpeed + fit.line.slope * dt);
    residuals += off * off;
  }
  fit.timeSquares = m.timeSquares;
  // The mean and the slope use up two degrees of freedom; kMinWindowSamples keeps the divisor at 1
  // or more.
  fit.scatter = std::sqrt(residuals / (m.count - 2));
  fit.line.defined =
      std::isfinite(fit.line.slope) && std::isfinite(fit.line.speed) && std::isfinite(fit.scatter);
  return fit;
}

template <typename Better>
std::size_t BestLine(const std::vector<LocalLine>& lines, std::size_t from, std::size_t to,
                     Better better) {
  std::size_t best = from;
  std::optional<double> bestSpeed;
  for (std::size_t i = from; i <= to && i < lines.size(); ++i) {
    // The first defined line wins whatever its speed; after it, a strict `better` keeps the
    // earlier of equals.
    if (lines[i].defined && (!bestSpeed || better(lines[i].speed, *bestSpeed))) {
      bestSpeed = lines[i].speed;
      best = i;
    }
  }
  return best;
}

// Two estimates of one value, each weighed by the inverse of its variance.
void Weigh(double a, double aError, double b, double bError, double& value, double& error) {
  // Values 10 and 15 with errors 1 and 2 weigh 1 and 0.25, giving 13.75 / 1.25 = 11 with an error
  // of about 0.89.
  const double aWeight = 1 / (aError * aError);
  const double bWeight = 1 / (bError * bError);
  value = (aWeight * a + bWeight * b) / (aWeight + bWeight);
  error = 1 / std::sqrt(aWeight + bWeight);
}

}  // namespace

StretchLines LocalLines(std::span<const TrackSample> stretch) {
  std::vector<WindowFit> fits;
  fits.reserve(stretch.size());
  ForEachWindow(stretch, [&](const Window& w) { fits.push_back(FitWindow(stretch, w)); });
  std::vector<double> scatters;
  for (const WindowFit& fit : fits) {
    // An undefined fit has a scatter of 0, which would pull the median down.
    if (fit.line.defined) {
      scatters.push_back(fit.scatter);
    }
  }
  StretchLines lines;
  // fmax passes over a NaN, so the floor holds even if the median is one. A scatter above 0 also
  // keeps the weights in Weigh finite.
  lines.scatter = std::fmax(kSpeedResolution, Median(std::move(scatters)));
  lines.lines.reserve(fits.size());
  for (WindowFit& fit : fits) {
    if (fit.line.defined) {
      fit.line.slopeError = lines.scatter / std::sqrt(fit.timeSquares);
      fit.line.speedError = lines.scatter / std::sqrt(static_cast<double>(fit.line.samples));
    }
    lines.lines.push_back(fit.line);
  }
  return lines;
}

std::vector<LocalLine> LockedLines(std::span<const TrackSample> stretch, double line) {
  std::vector<LocalLine> lines = LocalLines(stretch).lines;
  std::vector<TrackSample> engine;
  // Samples without an engine speed are left out of `engine`, so `at` leads each of its lines back
  // to its place in the stretch.
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i < stretch.size(); ++i) {
    if (stretch[i].engineSpeed) {
      const double speed = line * *stretch[i].engineSpeed;
      engine.push_back({stretch[i].time, speed, speed, std::nullopt});
      at.push_back(i);
    }
  }
  const std::vector<LocalLine> engineLines = LocalLines(engine).lines;
  for (std::size_t j = 0; j < engineLines.size(); ++j) {
    const LocalLine& other = engineLines[j];
    LocalLine& mine = lines[at[j]];
    if (!other.defined) {
      continue;
    }
    if (!mine.defined) {
      mine = other;
      continue;
    }
    // Weigh takes its inputs by value, so they can also be its outputs.
    Weigh(mine.speed, mine.speedError, other.speed, other.speedError, mine.speed, mine.speedError);
    Weigh(mine.slope, mine.slopeError, other.slope, other.slopeError, mine.slope, mine.slopeError);
  }
  return lines;
}

double SlopeSumError(std::span<const TrackSample> stretch, std::span<const double> coefficients,
                     double scatter) {
  std::vector<double> perSample(stretch.size(), 0.0);
  ForEachWindow(stretch, [&](const Window& w) {
    const double coefficient = w.at < coefficients.size() ? coefficients[w.at] : 0;
    // A coefficient of 0 skips the sums: the default Moments is not usable.
    const Moments m = coefficient != 0 ? MomentsOf(stretch, w) : Moments{};
    if (!m.usable) {
      return;
    }
    // slope = Σ (t_j − t̄)·v_j / Σ(t − t̄)²: each sample's share of it.
    for (std::size_t j = w.lo; j <= w.hi; j += w.stride) {
      // These offsets sum to 0, so the mean speed drops out of the slope and each speed's share is
      // its offset alone.
      const double dt = stretch[j].time - stretch[w.at].time - m.meanTime;
      perSample[j] += coefficient * dt / m.timeSquares;
    }
  });
  double squares = 0;
  for (const double share : perSample) {
    // Squared only once all windows have added their shares: 0.3 and −0.3 on one sample cancel,
    // where squaring them apart would count both.
    squares += share * share;
  }
  return scatter * std::sqrt(squares);
}

std::size_t HighestLine(const std::vector<LocalLine>& lines, std::size_t from, std::size_t to) {
  return BestLine(lines, from, to, [](double a, double b) { return a > b; });
}

std::size_t LowestLine(const std::vector<LocalLine>& lines, std::size_t from, std::size_t to) {
  return BestLine(lines, from, to, [](double a, double b) { return a < b; });
}

}  // namespace vorlix::core
