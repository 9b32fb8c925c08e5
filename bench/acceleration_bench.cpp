// What a keystroke in the "Accélération" tab recomputes in the core, with the top speed tab's
// default bike, the default clutch and the tab's own defaults (a standing start, 50 km/h, 100 m,
// no cap), on the main window's default configurations: both configurations' runs with their
// charts' curves and every pair of the lists (the finder's pinions 5 to 10 and crowns 58 to 78:
// 126 pairs) ranked by the time over the distance. Each part on its own shows where the time
// goes, and the hostile curve of 1000 points (rising, a 10 km/h tailwind, two tyres) what a
// curve at the points' bound costs; the same up a 4 % slope from 20 km/h over 1000 m, with a cap
// on the acceleration that splits every piece where it starts or stops binding. The tab's figure
// against its chart refresh is acceleration_tab_bench's.

#include <benchmark/benchmark.h>

#include <vector>

#include "core/acceleration.h"
#include "core/acceleration_inputs.h"
#include "core/acceleration_search.h"
#include "core/bike_inputs.h"
#include "core/gearing.h"
#include "core/top_speed.h"
#include "core/top_speed_search.h"
#include "core/transmission.h"

namespace {

using namespace vorlix::core;

// Form1's defaults, the same for both configurations: 110/50-6.5 corrected by -4 %, 6/68.
const Configuration kConfiguration{.Tyre = {110, 50, 6.5, -4}, .Gear = {6, 68}};
// The worked example's configuration, on another tyre.
const Configuration kWorkedExample{.Tyre = {90, 65, 6.5, 0}, .Gear = {7, 58}};
// The curve's points as the import will bound them.
constexpr int kMaxCurvePoints = 1000;

std::vector<double> Counts(int from, int to) {
  std::vector<double> counts;
  for (int count = from; count <= to; ++count) {
    counts.push_back(count);
  }
  return counts;
}

const std::vector<double> kPinions = Counts(5, 10);
const std::vector<double> kCrowns = Counts(58, 78);

AccelerationTabQuestion DefaultQuestion() {
  AccelerationTabQuestion question;
  question.bike = ExampleBikeInputs();
  question.configurations = {kConfiguration, kConfiguration};
  question.pinions = kPinions;
  question.crowns = kCrowns;
  return question;
}

AccelerationTabQuestion HostileQuestion() {
  AccelerationTabQuestion question = DefaultQuestion();
  question.bike.curve.clear();
  for (int i = 0; i < kMaxCurvePoints; ++i) {
    question.bike.curve.push_back({7000.0 + 6.0 * i, 1.3 + 1.8 * i / (kMaxCurvePoints - 1)});
  }
  question.bike.headwind = -10;
  question.configurations = {kConfiguration, kWorkedExample};
  return question;
}

void AccelerationKeystroke(benchmark::State& state) {
  const AccelerationTabQuestion question = DefaultQuestion();
  for (auto _ : state) {
    const AccelerationTabAnswer answer = AnswerAccelerationTab(question);
    benchmark::DoNotOptimize(answer.pairs.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(AccelerationKeystroke)->Unit(benchmark::kMicrosecond);

void AccelerationOneConfiguration(benchmark::State& state) {
  const AccelerationModel model(ExampleBikeInputs());
  const AccelerationQuestion question;
  for (auto _ : state) {
    const Acceleration run = model.accelerate(Gearing(kConfiguration), question);
    benchmark::DoNotOptimize(run.curve.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(AccelerationOneConfiguration)->Unit(benchmark::kMicrosecond);

void AccelerationRankPairs(benchmark::State& state) {
  const AccelerationModel model(ExampleBikeInputs());
  const AccelerationQuestion question;
  for (auto _ : state) {
    const std::vector<PairAcceleration> pairs =
        RankPairsByTime(model, question, kConfiguration.Tyre, kPinions, kCrowns);
    benchmark::DoNotOptimize(pairs.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(AccelerationRankPairs)->Unit(benchmark::kMicrosecond);

void AccelerationSpeedReached(benchmark::State& state) {
  const AccelerationModel model(ExampleBikeInputs());
  for (auto _ : state) {
    const SpeedReached reached = model.speedReached(Gearing(kConfiguration));
    benchmark::DoNotOptimize(reached.speed);
  }
}
BENCHMARK(AccelerationSpeedReached)->Unit(benchmark::kMicrosecond);

void AccelerationHostileKeystroke(benchmark::State& state) {
  const AccelerationTabQuestion question = HostileQuestion();
  for (auto _ : state) {
    const AccelerationTabAnswer answer = AnswerAccelerationTab(question);
    benchmark::DoNotOptimize(answer.pairs.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(AccelerationHostileKeystroke)->Unit(benchmark::kMillisecond);

void AccelerationHostileCappedKeystroke(benchmark::State& state) {
  AccelerationTabQuestion question = HostileQuestion();
  question.bike.slopePercent = 4;
  question.question.maxAcceleration = 0.12;
  question.question.startSpeed = 20;
  question.question.distance = 1000;
  for (auto _ : state) {
    const AccelerationTabAnswer answer = AnswerAccelerationTab(question);
    benchmark::DoNotOptimize(answer.pairs.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(AccelerationHostileCappedKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace
