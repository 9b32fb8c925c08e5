#include "core/top_speed_search.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/analysis.h"
#include "core/gearing.h"
#include "core/readable_number.h"

namespace vorlix::core {
namespace {

constexpr double kRatioScale = 10000.0;  // 10^kBestRatioDecimals

// Where the readable numbers turn to an exponent form; speeds that fast (only absurd inputs
// give them) rank as equal.
constexpr double kHugeSpeed = 1e15;

// Below this many hundredths, the product of a speed and 100 is off the exact product by less
// than 1E9 × 2^-53 (1.2E-7) of a hundredth: one farther than kNearHalf from halfway between two
// hundredths rounds as the exact value does.
constexpr double kCloseHundredths = 1e9;
constexpr double kNearHalf = 1e-6;

// A top speed in hundredths of km/h, rounded as the tab writes it with two decimals: on the
// exact binary value, by the library's fixed form, as FormatReadable does.
std::int64_t ShownHundredths(double speed) {
  if (!(speed < kHugeSpeed)) {
    return std::numeric_limits<std::int64_t>::max();
  }
  // Away from halfway, the product rounds to the same hundredth without writing the number out;
  // near it, and for speeds no bike reaches, the fixed form decides.
  const double hundredths = speed * 100;
  const double below = std::floor(hundredths);
  const double fraction = hundredths - below;
  if (hundredths < kCloseHundredths && std::fabs(fraction - 0.5) > kNearHalf) {
    return static_cast<std::int64_t>(fraction < 0.5 ? below : below + 1);
  }
  std::array<char, 32> text;
  const auto written = std::to_chars(text.data(), text.data() + text.size(), speed,
                                     std::chars_format::fixed, kSpeedDecimals);
  std::int64_t shown = 0;
  for (const char* p = text.data(); p != written.ptr; ++p) {
    if (*p >= '0' && *p <= '9') {
      shown = shown * 10 + (*p - '0');
    }
  }
  return shown;
}

}  // namespace

BestRatio FindBestRatio(const TopSpeedModel& model, const TyreSpec& tyre) {
  BestRatio best;
  if (!model.isUsable()) {
    return best;
  }
  const Quantity circumference = Gearing({.Tyre = tyre, .Gear = {}}).correctedCircumference();
  if (!circumference.isDefined() || !(circumference.value() > 0)) {
    best.problem = BestRatioProblem::NoCircumference;
    best.undefined = circumference.undefined();
    return best;
  }
  const RoadLoad& road = model.roadLoad();
  if (!road.limitsSpeed()) {
    best.problem = BestRatioProblem::Unbounded;
    return best;
  }
  best.problem = BestRatioProblem::NoRatioHolds;

  std::vector<double> tried;
  const auto tryRatio = [&](double ratio) {
    if (!(ratio > 0) || std::find(tried.begin(), tried.end(), ratio) != tried.end()) {
      return;
    }
    tried.push_back(ratio);
    const TopSpeed topSpeed = model.topSpeed(circumference, ratio);
    if (!topSpeed.isReached()) {
      return;
    }
    const bool first = best.problem != BestRatioProblem::None;
    if (first || topSpeed.speed > best.topSpeed.speed ||
        (topSpeed.speed == best.topSpeed.speed && ratio > best.ratio)) {
      best.problem = BestRatioProblem::None;
      best.ratio = ratio;
      best.topSpeed = topSpeed;
    }
  };
  // The ratio at which the bike just holds `roadSpeed` (m/s) at `engineSpeed`: c = v / n, and
  // R = K / (60·c); its two neighbours of four decimals.
  const auto tryEngineSpeed = [&](double engineSpeed, double roadSpeed) {
    if (!(roadSpeed > 0)) {
      return;
    }
    const double scaled =
        circumference.value() * engineSpeed / (kMinutesPerHour * roadSpeed) * kRatioScale;
    if (!std::isfinite(scaled)) {
      return;
    }
    tryRatio(std::floor(scaled) / kRatioScale);
    tryRatio(std::ceil(scaled) / kRatioScale);
  };

  const std::span<const PowerPoint> wheel = model.wheelCurve();
  const std::span<const double> holdable = model.holdableSpeeds();
  for (std::size_t i = 0; i < wheel.size(); ++i) {
    tryEngineSpeed(wheel[i].engineSpeed, holdable[i]);
  }
  for (std::size_t i = 0; i + 1 < wheel.size(); ++i) {
    // Along a segment the wheel's power is a + b·n. Writing V(n) for the speed it holds, h'(n)
    // has the sign of −(a + 2·B·V²·|V + w|): it turns only where the tangent to the road's
    // power at V meets zero speed at a, i.e. where the wheel's power line for that ratio just
    // touches the road's. Only a rising segment whose line meets zero speed below zero power
    // has such points.
    const PowerPoint& p0 = wheel[i];
    const PowerPoint& p1 = wheel[i + 1];
    const double slope = (p1.power - p0.power) / (p1.engineSpeed - p0.engineSpeed);
    const double intercept = p0.power - slope * p0.engineSpeed;
    if (!(slope > 0) || !(intercept < 0)) {
      continue;
    }
    const double vLow = holdable[i];
    const double vHigh = holdable[i + 1];
    for (const double v : road.tangentSpeeds(intercept)) {
      if (v > vLow && v < vHigh) {
        tryEngineSpeed((road.power(v) - intercept) / slope, v);
      }
    }
  }
  return best;
}

std::vector<PairTopSpeed> RankPairs(const TopSpeedModel& model, const TyreSpec& tyre,
                                    std::span<const double> pinions,
                                    std::span<const double> crowns) {
  std::vector<PairTopSpeed> pairs;
  const std::vector<double> pinionCounts = DistinctToothCounts(pinions);
  const std::vector<double> crownCounts = DistinctToothCounts(crowns);
  pairs.reserve(pinionCounts.size() * crownCounts.size());
  // One tyre for every pair: its circumference, as Gearing computes it, once.
  const Quantity circumference = Gearing({.Tyre = tyre, .Gear = {}}).correctedCircumference();
  for (const double pinion : pinionCounts) {
    for (const double crown : crownCounts) {
      const GearSpec gear{pinion, crown};
      pairs.push_back({gear, model.topSpeed(circumference, GearRatio(gear))});
    }
  }
  struct Ranked {
    const PairTopSpeed* pair;
    std::int64_t hundredths;  // -1 where the pair reaches no top speed
  };
  std::vector<Ranked> ranked;
  ranked.reserve(pairs.size());
  for (const PairTopSpeed& pair : pairs) {
    ranked.push_back(
        {&pair, pair.topSpeed.isReached() ? ShownHundredths(pair.topSpeed.speed) : -1});
  }
  // The pairs' own order last, as a stable sort would keep it, without the buffer it takes.
  std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    if (a.hundredths != b.hundredths) {
      return a.hundredths > b.hundredths;
    }
    if (a.hundredths >= 0 && a.pair->gear.Pinion != b.pair->gear.Pinion) {
      return a.pair->gear.Pinion < b.pair->gear.Pinion;
    }
    return a.pair < b.pair;
  });
  std::vector<PairTopSpeed> result;
  result.reserve(pairs.size());
  for (const Ranked& r : ranked) {
    result.push_back(*r.pair);
  }
  return result;
}

}  // namespace vorlix::core
