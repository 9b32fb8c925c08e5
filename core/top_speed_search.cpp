#include "core/top_speed_search.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "core/analysis.h"
#include "core/gearing.h"
#include "core/readable_number.h"

namespace vorlix::core {
namespace {

constexpr double kRatioScale = 10000.0;  // 10^kBestRatioDecimals
// How many of the best ratio's candidates are searched for side by side before the search looks
// at whether the others can still do better.
constexpr std::size_t kRatiosABatch = 64;

// Where the readable numbers turn to an exponent form; speeds that fast (only absurd inputs
// give them) rank as equal.
constexpr double kHugeSpeed = 1e15;

// Below this many hundredths, the product of a speed and 100 is off the exact product by less
// than 1E9 × 2^-53 (1.2E-7) of a hundredth: one farther than kNearHalf from halfway between two
// hundredths rounds as the exact value does.
constexpr double kCloseHundredths = 1e9;
constexpr double kNearHalf = 1e-6;

// A ranking key in one number: a top speed's hundredths below 2^39 (5.5E9 km/h), then a
// pinion's place, its place in the list and the crown's, each below 2^8.
constexpr int kCountBits = 8;
constexpr int kPairShift = 2 * kCountBits;
constexpr int kPlaceShift = 3 * kCountBits;
constexpr std::size_t kPackedCounts = std::size_t{1} << kCountBits;
constexpr std::int64_t kPackedHundredths = std::int64_t{1} << 39;

// A top speed in hundredths of km/h, rounded as the tab writes it with two decimals: on the
// exact binary value, by the library's fixed form, as FormatReadable does.
std::int64_t ShownHundredths(double speed) {
  if (!(speed < kHugeSpeed)) {
    return std::numeric_limits<std::int64_t>::max();
  }
  // Away from halfway, the product rounds to the same hundredth without writing the number out;
  // near it, and for speeds no bike reaches, the fixed form decides.
  const double hundredths = speed * 100;
  if (hundredths >= 0 && hundredths < kCloseHundredths) {
    // Whole hundredths below 1E9 convert exactly: the conversion is the floor.
    const auto below = static_cast<std::int64_t>(hundredths);
    const double fraction = hundredths - static_cast<double>(below);
    if (std::fabs(fraction - 0.5) > kNearHalf) {
      return fraction < 0.5 ? below : below + 1;
    }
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

// std::floor of a number 0 or more, without the library's call: below 2^52 a double converts
// to the whole number below it exactly, and from there every double is whole.
double WholeBelow(double x) {
  constexpr double kAllWhole = 4503599627370496.0;  // 2^52
  return x < kAllWhole ? static_cast<double>(static_cast<std::int64_t>(x)) : x;
}

// The ratios the best one is among, each once, from the tallest gearing to the shortest.
std::vector<Quantity> CandidateRatios(const TopSpeedModel& model, double circumference) {
  // The ratio at which the bike just holds `roadSpeed` (m/s) at `engineSpeed`: c = v / n, and
  // R = K / (60·c); its two neighbours of four decimals. A ratio so large that it has no room
  // for decimals (K·n or its ten thousands beyond a double) is itself the one tried.
  const std::span<const PowerPoint> wheel = model.wheelCurve();
  const std::span<const double> holdable = model.holdableSpeeds();
  const std::span<const HeldSpeed> turns = model.turns();
  std::vector<Quantity> ratios;
  ratios.reserve(2 * (wheel.size() + turns.size()));
  const auto addEngineSpeed = [&](double engineSpeed, double roadSpeed) {
    if (!(roadSpeed > 0)) {
      return;
    }
    const double scaled = circumference * engineSpeed / (kMinutesPerHour * roadSpeed) * kRatioScale;
    if (!std::isfinite(scaled)) {
      const double ratio = circumference / (kMinutesPerHour * roadSpeed) * engineSpeed;
      if (std::isfinite(ratio) && ratio > 0) {
        ratios.push_back(ratio);
      }
      return;
    }
    const double below = WholeBelow(scaled);
    const double above = below == scaled ? below : below + 1;
    for (const double ratio : {below / kRatioScale, above / kRatioScale}) {
      if (ratio > 0) {
        ratios.push_back(ratio);
      }
    }
  };
  for (std::size_t i = 0; i < wheel.size(); ++i) {
    addEngineSpeed(wheel[i].engineSpeed, holdable[i]);
  }
  for (const HeldSpeed& turn : turns) {
    addEngineSpeed(turn.engineSpeed, turn.roadSpeed);
  }
  const auto smaller = [](Quantity a, Quantity b) { return a.value() < b.value(); };
  const auto same = [](Quantity a, Quantity b) { return a.value() == b.value(); };
  std::sort(ratios.begin(), ratios.end(), smaller);
  ratios.erase(std::unique(ratios.begin(), ratios.end(), same), ratios.end());
  return ratios;
}

// Tries the ratios in batches, the tallest gearing first: no ratio can beat the speed the table
// gives at the top engine speed, which falls as the ratio grows, so once that is below the best
// found the ratios left are not tried. Of two that give the same top speed, the larger is kept,
// the later tried.
void SearchTallestFirst(const TopSpeedModel& model, Quantity circumference,
                        std::span<const Quantity> ratios, BestRatio& best) {
  std::vector<TopSpeed> topSpeeds(std::min(ratios.size(), kRatiosABatch));
  for (std::size_t from = 0; from < ratios.size(); from += kRatiosABatch) {
    if (best.problem == BestRatioProblem::None &&
        RoadSpeed(circumference, ratios[from], model.topEngineSpeed()).value() <
            best.topSpeed.speed) {
      break;
    }
    const std::span<const Quantity> batch =
        ratios.subspan(from, std::min(kRatiosABatch, ratios.size() - from));
    model.topSpeeds(circumference, batch, std::span<TopSpeed>(topSpeeds).first(batch.size()));
    for (std::size_t i = 0; i < batch.size(); ++i) {
      // Among the ratios whose clutch locks: one that slips all the way holds the engine at its
      // stall speed.
      const TopSpeed& topSpeed = topSpeeds[i];
      if (!topSpeed.clutchLocks()) {
        continue;
      }
      if (best.problem != BestRatioProblem::None || topSpeed.speed >= best.topSpeed.speed) {
        best.problem = BestRatioProblem::None;
        best.ratio = batch[i].value();
        best.topSpeed = topSpeed;
      }
    }
  }
}

// The pairs of two lists of distinct tooth counts, pinion by pinion, with their top speeds.
// Each pair's rank is the shown top speed, highest first, then, for pairs that reach one, the
// pinion's place among them from the smallest, then the pair's own place in the lists, as a
// stable sort would keep it, without the buffer it takes. The pairs whose clutch never locks
// come after every pair whose clutch does: their speeds are ranked above the highest of them.
// The pairs that reach none come last.
struct PairsToRank {
  std::vector<double> pinions;
  std::vector<double> crowns;
  std::vector<TopSpeed> topSpeeds;
  std::int64_t slippingAbove = 0;  // added to the rank of a pair whose clutch locks

  PairsToRank(std::vector<double> pinionCounts, std::vector<double> crownCounts,
              std::vector<TopSpeed> speeds)
      : pinions(std::move(pinionCounts)),
        crowns(std::move(crownCounts)),
        topSpeeds(std::move(speeds)) {
    for (const TopSpeed& top : topSpeeds) {
      if (top.isReached() && !top.clutchLocks()) {
        slippingAbove = std::max(slippingAbove, ShownHundredths(top.speed) + 1);
      }
    }
  }

  // The rank's speed part; -1 where the pair reaches no top speed.
  std::int64_t rank(const TopSpeed& top) const {
    if (!top.isReached()) {
      return -1;
    }
    return ShownHundredths(top.speed) + (top.clutchLocks() ? slippingAbove : 0);
  }
  std::uint64_t pinionPlace(std::size_t pinion) const {
    std::uint64_t place = 0;
    for (const double other : pinions) {
      place += other < pinions[pinion] ? 1 : 0;
    }
    return place;
  }
  PairTopSpeed pair(std::size_t pinion, std::size_t crown) const {
    return {{pinions[pinion], crowns[crown]}, topSpeeds[pinion * crowns.size() + crown]};
  }
};

// Ranks the pairs by one number each, holding the rank and the pair's pinion and crown, which is
// twice as fast as sorting the three; false, with `result` left as it was, where they do not fit.
bool RankPacked(const PairsToRank& pairs, std::vector<PairTopSpeed>& result) {
  if (pairs.pinions.size() > kPackedCounts || pairs.crowns.size() > kPackedCounts) {
    return false;
  }
  std::vector<std::uint64_t> keys(pairs.topSpeeds.size());
  std::size_t pair = 0;
  for (std::size_t pinion = 0; pinion < pairs.pinions.size(); ++pinion) {
    const std::uint64_t place = pairs.pinionPlace(pinion);
    for (std::size_t crown = 0; crown < pairs.crowns.size(); ++crown, ++pair) {
      const std::int64_t hundredths = pairs.rank(pairs.topSpeeds[pair]);
      if (hundredths >= kPackedHundredths) {
        return false;
      }
      // -1 gives the largest, which comes last.
      const auto below = static_cast<std::uint64_t>(kPackedHundredths - (hundredths + 1));
      keys[pair] = below << kPlaceShift | (hundredths >= 0 ? place : 0) << kPairShift |
                   std::uint64_t{pinion} << kCountBits | crown;
    }
  }
  std::sort(keys.begin(), keys.end());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    result[i] =
        pairs.pair(keys[i] >> kCountBits & (kPackedCounts - 1), keys[i] & (kPackedCounts - 1));
  }
  return true;
}

// Ranks the pairs by the three parts of their rank side by side.
void RankSorted(const PairsToRank& pairs, std::vector<PairTopSpeed>& result) {
  struct Ranked {
    std::int64_t hundredths;  // the rank's, -1 where the pair reaches no top speed
    std::uint64_t pinion;
    std::size_t pair;
    bool operator<(const Ranked& other) const {
      if (hundredths != other.hundredths) {
        return hundredths > other.hundredths;
      }
      return pinion != other.pinion ? pinion < other.pinion : pair < other.pair;
    }
  };
  std::vector<Ranked> ranked(pairs.topSpeeds.size());
  std::size_t pair = 0;
  for (std::size_t pinion = 0; pinion < pairs.pinions.size(); ++pinion) {
    const std::uint64_t place = pairs.pinionPlace(pinion);
    for (std::size_t crown = 0; crown < pairs.crowns.size(); ++crown, ++pair) {
      const std::int64_t hundredths = pairs.rank(pairs.topSpeeds[pair]);
      ranked[pair] = hundredths >= 0 ? Ranked{hundredths, place, pair} : Ranked{-1, 0, pair};
    }
  }
  std::sort(ranked.begin(), ranked.end());
  const std::size_t crowns = pairs.crowns.size();
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    result[i] = pairs.pair(ranked[i].pair / crowns, ranked[i].pair % crowns);
  }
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
  // The speed table multiplies K by 60 × (n / 1000) before it divides by the ratio: where that
  // overflows at the top engine speed, every ratio's speeds are beyond range, and the chart's
  // too. The circumference is too large to compute with, as where it overflows itself.
  if (!RoadSpeed(circumference, 1.0, model.topEngineSpeed()).isDefined()) {
    best.problem = BestRatioProblem::NoCircumference;
    best.undefined = Undefined::TooLarge;
    return best;
  }
  if (!model.roadLoad().limitsSpeed()) {
    best.problem = BestRatioProblem::Unbounded;
    return best;
  }
  best.problem = BestRatioProblem::NoRatioHolds;

  const std::vector<Quantity> ratios = CandidateRatios(model, circumference.value());
  SearchTallestFirst(model, circumference, ratios, best);
  return best;
}

std::vector<PairTopSpeed> RankPairs(const TopSpeedModel& model, const TyreSpec& tyre,
                                    std::span<const double> pinions,
                                    std::span<const double> crowns) {
  std::vector<double> pinionCounts = DistinctToothCounts(pinions);
  std::vector<double> crownCounts = DistinctToothCounts(crowns);
  const std::size_t count = pinionCounts.size() * crownCounts.size();
  std::vector<Quantity> ratios(count);
  std::size_t pair = 0;
  for (const double pinion : pinionCounts) {
    for (const double crown : crownCounts) {
      // GearRatio's quotient; of two finite counts above 0, a number or beyond a double's range.
      ratios[pair++] = std::isfinite(pinion) ? Quantity(crown / pinion) : Quantity(crown) / pinion;
    }
  }
  // One tyre for every pair: its circumference, as Gearing computes it, once.
  const Quantity circumference = Gearing({.Tyre = tyre, .Gear = {}}).correctedCircumference();
  std::vector<TopSpeed> topSpeeds(count);
  model.topSpeeds(circumference, ratios, topSpeeds);

  const PairsToRank ranking(std::move(pinionCounts), std::move(crownCounts), std::move(topSpeeds));
  std::vector<PairTopSpeed> result(count);
  if (!RankPacked(ranking, result)) {
    RankSorted(ranking, result);
  }
  return result;
}

}  // namespace vorlix::core
