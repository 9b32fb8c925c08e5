// Arbitrary bytes as the samples of a ride log, fitted for the program's example bike on
// 110/50-6.5 at -4 % with 6 × 62. The first byte chooses a coast to mark and whether the curve
// takes the coast's numbers; then five bytes a sample: the time step (ms, 0 to 255), the speed
// (cm/s, 0xFFFF for none) and the engine speed (rev/min, 0xFFFF for none). Besides the
// sanitizers' checks (and libFuzzer's timeout on a slow input), it aborts when
// - a number of any fit, given or not, is not finite;
// - a fit gives a number no bike has: a circumference or a stall speed not above 0, a rolling
//   coefficient or an SCx below 0, a curve that CheckCurve refuses or whose points are not
//   kCurveStep apart (but for a first one at the stall speed found);
// - a phase's stretch lies outside the track, ends before it starts, or the stretches are out of
//   order;
// - a refusal has no words for the rider.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <vector>

#include "core/bike_inputs.h"
#include "core/power_curve.h"
#include "core/ride_log.h"
#include "core/ride_log_fit.h"
#include "core/transmission.h"

namespace {

using namespace vorlix::core;

constexpr std::size_t kSampleBytes = 5;
constexpr unsigned kNone = 0xFFFF;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

void CheckFinite(std::initializer_list<double> values, const char* what) {
  for (const double value : values) {
    if (!std::isfinite(value)) {
      Fail(what);
    }
  }
}

RideLog LogOf(const std::uint8_t* data, std::size_t size) {
  RideLog log;
  double time = 0;
  for (std::size_t at = 1; at + kSampleBytes <= size; at += kSampleBytes) {
    time += data[at] / 1000.0;
    const unsigned speed = data[at + 1] | (data[at + 2] << 8);
    const unsigned engineSpeed = data[at + 3] | (data[at + 4] << 8);
    RideSample sample{.time = time, .speed = std::nullopt, .engineSpeed = std::nullopt};
    if (speed != kNone) {
      sample.speed = speed / 100.0;
      ++log.speedSamples;
    }
    if (engineSpeed != kNone) {
      sample.engineSpeed = engineSpeed;
      ++log.engineSpeedSamples;
    }
    log.samples.push_back(sample);
  }
  log.duration = time;
  return log;
}

void CheckPhases(const RideLogFits& fits) {
  double start = -INFINITY;
  for (const RideLogStretch& stretch : fits.phases.stretches) {
    CheckFinite({stretch.start, stretch.end}, "a stretch's time is not finite");
    if (stretch.samples.first > stretch.samples.last ||
        stretch.samples.last >= fits.track.samples.size() || stretch.end < stretch.start ||
        stretch.start < start) {
      Fail("a stretch lies outside the track, ends before it starts, or out of order");
    }
    start = stretch.start;
  }
}

void CheckFits(const RideLogFits& fits) {
  const CircumferenceFit& c = fits.circumference;
  CheckFinite({c.lockedLine, c.measured, c.measuredLine, c.differencePercent, c.correctionPercent},
              "a number of the circumference is not finite");
  CheckFinite({fits.stallSpeed.stallSpeed}, "the stall speed is not finite");
  const CoastFit& coast = fits.coast;
  CheckFinite({coast.rolling, coast.dragArea, coast.rollingError, coast.dragAreaError},
              "a number of the coast is not finite");
  using P = RideLogFitProblem;
  if ((c.problem == P::None && !(c.measured > 0)) ||
      (fits.stallSpeed.problem == P::None && !(fits.stallSpeed.stallSpeed > 0)) ||
      (coast.problem == P::None && (coast.rolling < 0 || coast.dragArea < 0))) {
    Fail("a fit gives a number no bike has");
  }
  // The curve may start at the stall speed found, below its first step; its points are a step
  // apart from there.
  const std::vector<PowerPoint>& curve = fits.curve.curve;
  const bool startsAtStall = !curve.empty() && fits.stallSpeed.problem == P::None &&
                             curve.front().engineSpeed == std::floor(fits.stallSpeed.stallSpeed);
  for (std::size_t i = 0; i < curve.size(); ++i) {
    CheckFinite({curve[i].engineSpeed, curve[i].power}, "a point of the curve is not finite");
    const double gap = i > 0 ? curve[i].engineSpeed - curve[i - 1].engineSpeed : kCurveStep;
    if (i == 1 && startsAtStall ? !(gap > 0) : gap != kCurveStep) {
      Fail("the curve's points are not a step apart, after the stall speed's");
    }
  }
  if (fits.curve.problem == P::None && CheckCurve(curve).problem != CurveProblem::None) {
    Fail("a curve is given that CheckCurve refuses");
  }
  for (const P problem : {c.problem, fits.stallSpeed.problem, coast.problem, fits.curve.problem}) {
    if (problem != P::None && RideLogFitRefusalText(problem).empty()) {
      Fail("a refusal has no words");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const RideLog log = LogOf(data, size);
  RideLogFitRequest request;
  if (data[0] & 1) {
    request.coast = MarkedStretch{(data[0] >> 2) * 0.5, log.duration};
  }
  request.curveFromCoast = (data[0] & 2) != 0;
  const Configuration configuration{.Tyre = {110, 50, 6.5, -4}, .Gear = {6, 62}};
  const RideLogFits fits = FitRideLog(log, configuration, ExampleBikeInputs(), request);
  CheckPhases(fits);
  CheckFits(fits);
  return 0;
}
