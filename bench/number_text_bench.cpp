// Each figure is a pair: the core's conversion, and the standard library's conversion of the
// same values as its floor. bench/run.sh prints the ratio of the two.

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "core/number_text.h"

namespace {

using vorlix::core::FormatNumber;
using vorlix::core::ParseNumber;

// What the fields show: circumferences, ratios and road speeds of the default configurations,
// whole engine speeds, the zero differences, and a few values written in exponent form.
constexpr auto kValues = std::to_array<double>({
    0.8642521391154,
    0.898822224680016,
    68.0 / 6.0,
    4.75847060124714,
    23.7923530062357,
    85.6524708224486,
    90.4109414236957,
    -0.820425965732267,
    5000.0,
    19000.0,
    0.0,
    0.0,
    1e20 / 3.0,
    -1.5e-5,
    9.27139216689933e-305,
});

// What the handlers read: the defaults of the input fields, the program's own results read
// back, and a few texts in exponent form.
constexpr auto kTexts = std::to_array<std::string_view>({
    "6.5",
    "19000",
    "-4",
    "110",
    "50",
    "68",
    "6",
    "0.898822224680016",
    "11.3333333333333",
    "4.75847060124714",
    "85.6524708224486",
    "0",
    "1000",
    "1.5E-05",
    "3.33333333333333E+19",
});

void FormatNumberMix(benchmark::State& state) {
  for (auto _ : state) {
    for (double value : kValues) {
      std::string text = FormatNumber(value, '.');
      benchmark::DoNotOptimize(text.data());
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kValues.size()));
}
BENCHMARK(FormatNumberMix);

// The same digits from the library: 15 significant digits in general form, on the stack.
void ToCharsMix(benchmark::State& state) {
  for (auto _ : state) {
    for (double value : kValues) {
      std::array<char, 32> text;
      const auto written = std::to_chars(text.data(), text.data() + text.size(), value,
                                         std::chars_format::general, 15);
      benchmark::DoNotOptimize(written.ptr);
      benchmark::DoNotOptimize(text.data());
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kValues.size()));
}
BENCHMARK(ToCharsMix);

void ParseNumberMix(benchmark::State& state) {
  for (auto _ : state) {
    for (std::string_view text : kTexts) {
      benchmark::DoNotOptimize(text.data());
      double value = ParseNumber(text, '.');
      benchmark::DoNotOptimize(value);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTexts.size()));
}
BENCHMARK(ParseNumberMix);

void FromCharsMix(benchmark::State& state) {
  for (auto _ : state) {
    for (std::string_view text : kTexts) {
      benchmark::DoNotOptimize(text.data());
      double value = 0.0;
      std::from_chars(text.data(), text.data() + text.size(), value);
      benchmark::DoNotOptimize(value);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTexts.size()));
}
BENCHMARK(FromCharsMix);

}  // namespace
