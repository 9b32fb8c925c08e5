// The import of a ride log of half an hour at 25 Hz (45 000 rows), in two layouts, each against a
// floor that only splits the same bytes into lines and cells and reads every cell with
// std::from_chars. The ratio is what the reader adds to the least any reader of the text must
// do: telling the layout and the units, choosing the columns, checking each cell and the times,
// and keeping the samples.
//
// Then half an hour of launches and coasts, imported and fitted (the phases, the circumference,
// the stall speed, the coasts and the curve), against its import alone: what the fits add to
// reading the file.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>

#include "core/bike_inputs.h"
#include "core/ride_log.h"
#include "core/ride_log_csv.h"
#include "core/ride_log_fit.h"

namespace {

constexpr int kRows = 45'000;
constexpr double kRate = 25;  // samples a second

// A ride that speeds up and slows down, with the engine's speed following.
double SpeedAt(int row) {
  return 40 + 25 * std::sin(row / 400.0);  // km/h
}

std::string Formatted(const char* format, double a, double b, double c) {
  char line[96];
  const int length = std::snprintf(line, sizeof line, format, a, b, c);
  return std::string(line, static_cast<std::size_t>(length));
}

// Time, speed and engine speed, one row a sample.
std::string GenericLog() {
  std::string text = "Time (s),Speed (km/h),RPM\n";
  for (int row = 0; row < kRows; ++row) {
    const double speed = SpeedAt(row);
    text += Formatted("%.2f,%.2f,%.0f\n", row / kRate, speed, speed * 180);
  }
  return text;
}

// Lines before the header, ten columns of which two are speeds from two sources, the units and
// the sources, as RaceChrono writes them.
std::string RaceChronoLog() {
  std::string text =
      "This file is created using RaceChrono v8.0\nFormat,3\nSession title,\"Essai\"\n\n"
      "Timestamp,Elapsed time,Distance,Latitude,Longitude,Altitude,Speed,Bearing,Speed,RPM\n"
      "unix time,s,m,deg,deg,m,km/h,deg,km/h,rpm\n"
      ",,,100: gps,100: gps,100: gps,100: gps,100: gps,200: obd,200: obd\n";
  double distance = 0;
  for (int row = 0; row < kRows; ++row) {
    const double time = row / kRate;
    const double speed = SpeedAt(row);
    distance += speed / 3.6 / kRate;
    text += Formatted("%.2f,%.2f,%.1f,", 1715522602 + time, time, distance);
    text += Formatted("%.7f,%.7f,%.1f,", 43.9 + distance * 1e-6, 4.5 - distance * 1e-6, 120.0);
    text += Formatted("%.2f,%.1f,%.2f,", speed, 90.0, speed + 0.4);
    text += Formatted("%.0f\n", speed * 180, 0, 0);
  }
  return text;
}

// A pocket bike launched from rest again and again, its clutch slipping at 8000 rev/min up to
// 45 km/h, locked at full throttle to 65 km/h, then coasting to 7 km/h and braking, each cycle
// stepped at the log's rate, with a GPS's and a tachometer's noise.
struct Bike {
  double speed = 0;  // m/s
  double engineSpeed = 2500;
  double rest = 0;  // s left at rest
  enum { Rest, Slip, Locked, Coast, Brake } stage = Rest;

  void step(double dt) {
    constexpr double kLine = 0.917 / (60 * 62.0 / 6);  // m/s per rev/min, locked
    constexpr double kLock = 8000 * kLine;
    const double road = 0.147 + 0.003 * speed * speed;  // m/s², rolling and drag
    switch (stage) {
      case Rest:
        rest -= dt;
        stage = rest > 0 ? Rest : Slip;
        break;
      case Slip:
        speed += (1.4 - road) * dt;
        engineSpeed = 8000;
        stage = speed < kLock ? Slip : Locked;
        break;
      case Locked:
        speed += (1.6 - 0.02 * speed - road) * dt;
        engineSpeed = speed / kLine;
        stage = speed < 65 / 3.6 ? Locked : Coast;
        break;
      case Coast:
      case Brake:
        speed = std::max(0.0, speed - (road + (stage == Brake ? 3 : 0)) * dt);
        engineSpeed = 2500 + (engineSpeed - 2500) * std::exp(-dt / 0.3);
        stage = speed > 7 / 3.6 ? stage : Brake;
        if (speed == 0) {
          stage = Rest;
          rest = 5;
        }
        break;
    }
  }
};

// Launches and coasts, one row a sample: time, speed and engine speed.
std::string LaunchesAndCoasts() {
  std::mt19937 random(1);
  std::normal_distribution<double> normal(0, 1);
  Bike bike;
  bike.rest = 3;
  std::string text = "Time (s),Speed (km/h),RPM\n";
  for (int row = 0; row < kRows; ++row) {
    const double speed = std::max(0.0, bike.speed + 0.15 * normal(random)) * 3.6;
    text +=
        Formatted("%.2f,%.2f,%.0f\n", row / kRate, speed, bike.engineSpeed + 40 * normal(random));
    bike.step(1 / kRate);
  }
  return text;
}

void Read(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    const vorlix::core::RideLogRead read = vorlix::core::ReadRideLogText(text, std::nullopt);
    if (!read.log || read.log->samples.size() != kRows) {
      state.SkipWithError("the log was not read whole");
      break;
    }
    benchmark::DoNotOptimize(read.log->samples.data());
  }
  state.counters["rows/s"] =
      benchmark::Counter(kRows, benchmark::Counter::kIsIterationInvariantRate);
}

// Every line split at its commas, and every cell read as a double (the header's cells fail).
void Floor(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    double sum = 0;
    std::string_view rest = text;
    while (!rest.empty()) {
      const std::size_t end = rest.find('\n');
      std::string_view line = rest.substr(0, end);
      rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
      while (true) {
        const std::size_t comma = line.find(',');
        const std::string_view cell = line.substr(0, comma);
        double value = 0;
        std::from_chars(cell.data(), cell.data() + cell.size(), value);
        sum += value;
        if (comma == std::string_view::npos) {
          break;
        }
        line.remove_prefix(comma + 1);
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["rows/s"] =
      benchmark::Counter(kRows, benchmark::Counter::kIsIterationInvariantRate);
}

const std::string& Launches() {
  static const std::string text = LaunchesAndCoasts();
  return text;
}

const std::string& Generic() {
  static const std::string text = GenericLog();
  return text;
}

const std::string& RaceChrono() {
  static const std::string text = RaceChronoLog();
  return text;
}

void ReadGenericLog(benchmark::State& state) {
  Read(state, Generic());
}
BENCHMARK(ReadGenericLog)->Unit(benchmark::kMillisecond);

void GenericLogFloor(benchmark::State& state) {
  Floor(state, Generic());
}
BENCHMARK(GenericLogFloor)->Unit(benchmark::kMillisecond);

void ReadRaceChronoLog(benchmark::State& state) {
  Read(state, RaceChrono());
}
BENCHMARK(ReadRaceChronoLog)->Unit(benchmark::kMillisecond);

void RaceChronoLogFloor(benchmark::State& state) {
  Floor(state, RaceChrono());
}
BENCHMARK(RaceChronoLogFloor)->Unit(benchmark::kMillisecond);

// The same ride's import alone, the floor of the fits.
void ReadLaunchesAndCoasts(benchmark::State& state) {
  Read(state, Launches());
}
BENCHMARK(ReadLaunchesAndCoasts)->Unit(benchmark::kMillisecond);

// Its import and every fit, on 110/50-6.5 at -4 % with 6 × 62 and the example bike. A fit that
// finds nothing would be measured doing less than it does on a rider's log: the run stops.
void ReadAndFitLaunchesAndCoasts(benchmark::State& state) {
  using namespace vorlix::core;
  const Configuration configuration{.Tyre = {110, 50, 6.5, -4}, .Gear = {6, 62}};
  const BikeInputs bike = ExampleBikeInputs();
  for (auto _ : state) {
    const RideLogRead read = ReadRideLogText(Launches(), std::nullopt);
    if (!read.log) {
      state.SkipWithError("the log was not read");
      break;
    }
    const RideLogFits fits = FitRideLog(*read.log, configuration, bike);
    if (fits.circumference.problem != RideLogFitProblem::None ||
        fits.stallSpeed.problem != RideLogFitProblem::None ||
        fits.coast.problem != RideLogFitProblem::None ||
        fits.curve.problem != RideLogFitProblem::None) {
      state.SkipWithError("a fit found nothing");
      break;
    }
    benchmark::DoNotOptimize(fits.curve.curve.data());
  }
  state.counters["rows/s"] =
      benchmark::Counter(kRows, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(ReadAndFitLaunchesAndCoasts)->Unit(benchmark::kMillisecond);

}  // namespace
