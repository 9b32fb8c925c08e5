#include "core/acceleration_search.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/analysis.h"

namespace vorlix::core {
namespace {

// Where the readable numbers turn to an exponent form; times that long (only absurd inputs give
// them) rank as equal.
constexpr double kHugeTime = 1e15;
// Below this many hundredths, the product of a time and 100 is off the exact product by less
// than 1E9 × 2^-53 (1.2E-7) of a hundredth: one farther than kNearHalf from halfway between two
// hundredths rounds as the exact value does.
constexpr double kCloseHundredths = 1e9;
constexpr double kNearHalf = 1e-6;

// A time in hundredths of a second, rounded as the tab writes it: on the exact binary value, by
// the library's fixed form, as FormatReadable does.
std::int64_t ShownHundredths(double time) {
  if (!(time < kHugeTime)) {
    return std::numeric_limits<std::int64_t>::max();
  }
  // Away from halfway the product rounds to the same hundredth without writing the number out.
  const double hundredths = time * 100;
  const double below = std::floor(hundredths);
  const double fraction = hundredths - below;
  if (hundredths < kCloseHundredths && std::fabs(fraction - 0.5) > kNearHalf) {
    return static_cast<std::int64_t>(fraction < 0.5 ? below : below + 1);
  }
  std::array<char, 32> text;
  const auto written = std::to_chars(text.data(), text.data() + text.size(), time,
                                     std::chars_format::fixed, kTimeDecimals);
  std::int64_t shown = 0;
  for (const char* p = text.data(); p != written.ptr; ++p) {
    if (*p >= '0' && *p <= '9') {
      shown = shown * 10 + (*p - '0');
    }
  }
  return shown;
}

}  // namespace

std::vector<PairAcceleration> RankPairsByTime(const AccelerationModel& model,
                                              const AccelerationQuestion& question,
                                              const TyreSpec& tyre, std::span<const double> pinions,
                                              std::span<const double> crowns) {
  std::vector<PairAcceleration> pairs;
  const std::vector<double> pinionCounts = DistinctToothCounts(pinions);
  const std::vector<double> crownCounts = DistinctToothCounts(crowns);
  pairs.reserve(pinionCounts.size() * crownCounts.size());
  // One tyre for every pair: its circumference, as Gearing computes it, once.
  const Quantity circumference = Gearing({.Tyre = tyre, .Gear = {}}).correctedCircumference();
  AccelerationWorkspace workspace;
  for (const double pinion : pinionCounts) {
    for (const double crown : crownCounts) {
      const GearSpec gear{pinion, crown};
      pairs.push_back(
          {gear, model.timeOverDistance(circumference, GearRatio(gear), question, workspace)});
    }
  }
  struct Ranked {
    const PairAcceleration* pair;
    std::int64_t hundredths;  // the largest where the pair has no run
    bool runs;
  };
  std::vector<Ranked> ranked;
  ranked.reserve(pairs.size());
  for (const PairAcceleration& pair : pairs) {
    const bool runs = pair.run.reached.isReached();
    ranked.push_back(
        {&pair, runs ? ShownHundredths(pair.run.time) : std::numeric_limits<std::int64_t>::max(),
         runs});
  }
  // The pairs' own order last, as a stable sort would keep it, without the buffer it takes.
  std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    if (a.runs != b.runs) {
      return a.runs;
    }
    if (a.runs) {
      if (a.hundredths != b.hundredths) {
        return a.hundredths < b.hundredths;
      }
      if (a.pair->gear.Pinion != b.pair->gear.Pinion) {
        return a.pair->gear.Pinion < b.pair->gear.Pinion;
      }
      if (a.pair->gear.Crown != b.pair->gear.Crown) {
        return a.pair->gear.Crown < b.pair->gear.Crown;
      }
    }
    return a.pair < b.pair;
  });
  std::vector<PairAcceleration> result;
  result.reserve(pairs.size());
  for (const Ranked& r : ranked) {
    result.push_back(*r.pair);
  }
  return result;
}

AccelerationTabAnswer AnswerAccelerationTab(const AccelerationTabQuestion& question) {
  AccelerationTabAnswer answer(question.bike);
  for (std::size_t i = 0; i < question.configurations.size(); ++i) {
    answer.gearings[i] = Gearing(question.configurations[i]);
  }
  answer.questionProblem = CheckQuestion(question.question);
  if (!answer.model.isUsable() || answer.questionProblem != QuestionProblem::None) {
    return answer;
  }
  for (std::size_t i = 0; i < question.configurations.size(); ++i) {
    answer.runs[i] = answer.model.accelerate(answer.gearings[i], question.question);
  }
  const std::size_t ranked = question.ranked == 2 ? 1 : 0;
  answer.pairs =
      RankPairsByTime(answer.model, question.question, question.configurations[ranked].Tyre,
                      question.pinions, question.crowns);
  return answer;
}

}  // namespace vorlix::core
