// Reading a power curve's file ("Importer une courbe…", and the curve kept in the settings at
// each start), each against a floor that does only what any reader of the same bytes must:
// - a file of 1 MiB of blank lines with a point at each end, against finding its line ends;
// - a curve of kMaxCurvePoints points under a header, against finding its lines and reading
//   their two numbers with std::from_chars;
// - 1 MiB of points, far beyond the bound and refused for it, against finding its line ends.
// A reader that rescans the rest of the text for each line makes the first ratio grow with the
// file; a bounded one keeps all three flat.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "core/curve_text.h"
#include "core/power_curve.h"

namespace {

using namespace vorlix::core;

constexpr std::size_t kMebibyte = 1024 * 1024;

std::string BlankLines() {
  std::string text = "7000;1,3\n";
  text.append(kMebibyte - 2 * text.size(), '\n');
  text += "8500;2,1\n";
  return text;
}

// A dyno sheet's export at the bound: engine speeds every 10 rev/min, powers of a few digits.
std::string AtTheBound() {
  std::string text = "Tours moteur (tr/min);Puissance (kW)\n";
  for (std::size_t i = 0; i < kMaxCurvePoints; ++i) {
    text += std::to_string(3000 + 10 * i) + ";" + std::to_string(1 + i % 97) + "," +
            std::to_string(i % 1000) + "\n";
  }
  return text;
}

std::string MebibyteOfPoints() {
  std::string text;
  for (std::size_t i = 0; text.size() < kMebibyte; ++i) {
    text += std::to_string(3000 + i) + ";2,5\n";
  }
  return text;
}

const std::string kBlankLines = BlankLines();
const std::string kAtTheBound = AtTheBound();
const std::string kMebibyteOfPoints = MebibyteOfPoints();

void Read(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    const CurveText curve = ReadCurveText(text, ',');
    benchmark::DoNotOptimize(curve.points.data());
    benchmark::DoNotOptimize(curve.pointCount);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void CountLines(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::count(text.begin(), text.end(), '\n'));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void ReadCurveBlankLines(benchmark::State& state) {
  Read(state, kBlankLines);
}
BENCHMARK(ReadCurveBlankLines)->Unit(benchmark::kMicrosecond);

void ScanBlankLines(benchmark::State& state) {
  CountLines(state, kBlankLines);
}
BENCHMARK(ScanBlankLines)->Unit(benchmark::kMicrosecond);

void ReadCurveAtTheBound(benchmark::State& state) {
  Read(state, kAtTheBound);
}
BENCHMARK(ReadCurveAtTheBound)->Unit(benchmark::kMicrosecond);

// Each line's two numbers, read where the semicolon and the comma stand.
void FromCharsAtTheBound(benchmark::State& state) {
  for (auto _ : state) {
    std::string_view text = kAtTheBound;
    text.remove_prefix(text.find('\n') + 1);
    double sum = 0;
    while (!text.empty()) {
      const std::size_t end = text.find('\n');
      const std::string_view line = text.substr(0, end);
      const std::size_t semicolon = line.find(';');
      double engineSpeed = 0;
      std::from_chars(line.data(), line.data() + semicolon, engineSpeed);
      // The comma made a period, as a reader of the locale's decimals must.
      std::string power(line.substr(semicolon + 1));
      std::replace(power.begin(), power.end(), ',', '.');
      double value = 0;
      std::from_chars(power.data(), power.data() + power.size(), value);
      sum += engineSpeed + value;
      text.remove_prefix(std::min(text.size(), end + 1));
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kAtTheBound.size()));
}
BENCHMARK(FromCharsAtTheBound)->Unit(benchmark::kMicrosecond);

void ReadCurveMebibyteOfPoints(benchmark::State& state) {
  Read(state, kMebibyteOfPoints);
}
BENCHMARK(ReadCurveMebibyteOfPoints)->Unit(benchmark::kMicrosecond);

void ScanMebibyteOfPoints(benchmark::State& state) {
  CountLines(state, kMebibyteOfPoints);
}
BENCHMARK(ScanMebibyteOfPoints)->Unit(benchmark::kMicrosecond);

}  // namespace
