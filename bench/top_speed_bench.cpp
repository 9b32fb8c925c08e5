// What a keystroke in the "Vitesse de pointe" tab recomputes in the core, with the tab's default
// inputs and the main window's default configurations: the inputs checked and turned into the
// model, both configurations' top speeds, both best ratios, and every pair of the lists (the
// finder's pinions 5 to 10 and crowns 58 to 78, the typed 6 and 68 among them: 126 pairs)
// ranked by top speed, and each of those parts on its own to show where the time goes. The figure,
// the same computation against the tab's chart refresh, is top_speed_tab_bench's.
//
// And the best ratio's search with a curve at the limit of its points, rising, with a tailwind
// (bench/curve_at_the_limit.h), against a floor measured in the same run: one walk over the
// points, the surplus of the wheel's power over the road's at each of them for one ratio, what
// any search that looked at every point once would take. A search that walked the points for
// each ratio it tried, as it once did, is some 2000 walks.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <span>
#include <vector>

#include "bench/curve_at_the_limit.h"
#include "core/bike_inputs.h"
#include "core/gearing.h"
#include "core/top_speed.h"
#include "core/top_speed_search.h"
#include "core/transmission.h"

namespace {

using namespace vorlix::core;

// Form1's defaults, the same for both configurations: 110/50-6.5 corrected by -4 %, 6/68.
const Configuration kConfiguration{.Tyre = {110, 50, 6.5, -4}, .Gear = {6, 68}};

std::vector<double> Counts(int from, int to) {
  std::vector<double> counts;
  for (int count = from; count <= to; ++count) {
    counts.push_back(count);
  }
  return counts;
}

const std::vector<double> kPinions = Counts(5, 10);
const std::vector<double> kCrowns = Counts(58, 78);

void TopSpeedKeystroke(benchmark::State& state) {
  const BikeInputs inputs = ExampleBikeInputs();
  for (auto _ : state) {
    const TopSpeedModel model(inputs);
    const TopSpeed top1 = model.topSpeed(Gearing(kConfiguration));
    const TopSpeed top2 = model.topSpeed(Gearing(kConfiguration));
    const BestRatio best1 = FindBestRatio(model, kConfiguration.Tyre);
    const BestRatio best2 = FindBestRatio(model, kConfiguration.Tyre);
    const std::vector<PairTopSpeed> pairs =
        RankPairs(model, kConfiguration.Tyre, kPinions, kCrowns);
    benchmark::DoNotOptimize(top1.speed);
    benchmark::DoNotOptimize(top2.speed);
    benchmark::DoNotOptimize(best1.ratio);
    benchmark::DoNotOptimize(best2.ratio);
    benchmark::DoNotOptimize(pairs.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(TopSpeedKeystroke)->Unit(benchmark::kMicrosecond);

void TopSpeedModelOnly(benchmark::State& state) {
  const BikeInputs inputs = ExampleBikeInputs();
  for (auto _ : state) {
    const TopSpeedModel model(inputs);
    benchmark::DoNotOptimize(model.airDensity());
  }
}
BENCHMARK(TopSpeedModelOnly)->Unit(benchmark::kMicrosecond);

void TopSpeedOneConfiguration(benchmark::State& state) {
  const TopSpeedModel model(ExampleBikeInputs());
  for (auto _ : state) {
    const TopSpeed top = model.topSpeed(Gearing(kConfiguration));
    benchmark::DoNotOptimize(top.speed);
  }
}
BENCHMARK(TopSpeedOneConfiguration)->Unit(benchmark::kMicrosecond);

void TopSpeedBestRatio(benchmark::State& state) {
  const TopSpeedModel model(ExampleBikeInputs());
  for (auto _ : state) {
    const BestRatio best = FindBestRatio(model, kConfiguration.Tyre);
    benchmark::DoNotOptimize(best.ratio);
  }
}
BENCHMARK(TopSpeedBestRatio)->Unit(benchmark::kMicrosecond);

void TopSpeedRankPairs(benchmark::State& state) {
  const TopSpeedModel model(ExampleBikeInputs());
  for (auto _ : state) {
    const std::vector<PairTopSpeed> pairs =
        RankPairs(model, kConfiguration.Tyre, kPinions, kCrowns);
    benchmark::DoNotOptimize(pairs.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(TopSpeedRankPairs)->Unit(benchmark::kMicrosecond);

// The tab's defaults with the curve at the limit and a 10 km/h tailwind.
BikeInputs InputsAtTheLimit() {
  BikeInputs inputs = ExampleBikeInputs();
  inputs.curve = vorlix::bench::RisingCurveAtTheLimit();
  // The clutch locking at the curve's first point: every point is used.
  inputs.stallSpeed = inputs.curve.front().engineSpeed;
  inputs.headwind = -10;
  return inputs;
}

void TopSpeedBestRatioAtTheLimit(benchmark::State& state) {
  const TopSpeedModel model(InputsAtTheLimit());
  for (auto _ : state) {
    const BestRatio best = FindBestRatio(model, kConfiguration.Tyre);
    benchmark::DoNotOptimize(best.ratio);
  }
}
BENCHMARK(TopSpeedBestRatioAtTheLimit)->Unit(benchmark::kMicrosecond);

void TopSpeedWalkAtTheLimit(benchmark::State& state) {
  const TopSpeedModel model(InputsAtTheLimit());
  const Gearing gearing(kConfiguration);
  // c = K / (60·R), m/s per rev/min.
  const double perEngineSpeed =
      gearing.correctedCircumference().value() / (kMinutesPerHour * gearing.ratio().value());
  const std::span<const PowerPoint> wheel = model.wheelCurve();
  const RoadLoad& road = model.roadLoad();
  for (auto _ : state) {
    std::size_t held = 0;
    for (const PowerPoint& point : wheel) {
      held += point.power - road.power(perEngineSpeed * point.engineSpeed) > 0 ? 1 : 0;
    }
    benchmark::DoNotOptimize(held);
  }
}
BENCHMARK(TopSpeedWalkAtTheLimit)->Unit(benchmark::kMicrosecond);

}  // namespace
