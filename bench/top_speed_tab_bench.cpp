// A keystroke in the "Vitesse de pointe" tab, against the tab's chart refresh that follows it, in
// Form1's analysis window shown offscreen with the tab's and Form1's defaults.
//
// The keystroke's computation is what the tab recomputes on every key (AnswerTopSpeed, which the
// tab calls): the inputs checked and turned into the model, both configurations' top speeds, both
// best ratios and the 126 pairs of the lists ranked on the chosen tyre, from the configurations
// and the lists the tab reads of Form1. The floor is the tab's chart refresh from that answer
// (TopSpeedTab::showChart): the curves and the marks replaced, the chart's text alternative
// written again, and the repaint of the chart's view it schedules. Both sides alternate between two
// SCx, 0.50 and 0.55 m², so that every refresh draws other curves, as a key does; the axes keep
// their ticks, as they do for most keys.
//
// The same two at the limit of a curve's points: the tab's inputs with a curve of that many rising
// points and a 10 km/h tailwind (bench/curve_at_the_limit.h), configuration 2 on another tyre than
// configuration 1's, so that both best ratios are searched for, the chart drawing both wheel
// curves of all those points.

#include <benchmark/benchmark.h>

#include <QChartView>
#include <array>

#include "bench/analysis_tab_scene.h"
#include "bench/curve_at_the_limit.h"
#include "core/top_speed_answer.h"
#include "ui/analysis_window/top_speed/top_speed_tab.h"

namespace {

using vorlix::bench::Find;
using vorlix::core::TopSpeedAnswer;
using vorlix::core::TopSpeedQuestion;
using vorlix::ui::TopSpeedTab;

// Configuration 2's tyre at the limit: another than Form1's default, 90/65-6.5 with no
// correction.
const vorlix::core::TyreSpec kOtherTyre{90, 65, 6.5, 0};

using Questions = std::array<TopSpeedQuestion, 2>;

// Form1 and its analysis window on "Vitesse de pointe", painted, and what a keystroke computes
// from: the tab's inputs at two SCx, Form1's configurations and lists.
struct TopSpeedScene {
  vorlix::ui::MainWindow form1;
  TopSpeedTab* tab = nullptr;
  QChartView* view = nullptr;
  Questions questions;
  Questions questionsAtTheLimit;
  vorlix::bench::Paints paints;

  TopSpeedScene() {
    tab = vorlix::bench::OpenAnalysisTab<TopSpeedTab>(form1, "VitesseDePointe");
    view = Find<QChartView>(*tab, "topSpeedChart");
    // The chart stands below the bike's inputs.
    vorlix::bench::ScrollIntoView(*tab, "topSpeedPage", view);
    questions[0] = tab->question();
    questions[1] = questions[0];
    questions[1].bike.dragArea = 0.55;
    const TopSpeedAnswer answer = compute(questions[0]);
    if (answer.pairs.size() != 126 || !answer.topSpeeds[0].isReached()) {
      qFatal("the tab does not answer its defaults");
    }
    for (std::size_t i = 0; i < questions.size(); ++i) {
      questionsAtTheLimit[i] = questions[i];
      questionsAtTheLimit[i].bike.curve = vorlix::bench::RisingCurveAtTheLimit();
      // The clutch locking at the curve's first point: every point is used.
      questionsAtTheLimit[i].bike.stallSpeed =
          questionsAtTheLimit[i].bike.curve.front().engineSpeed;
      questionsAtTheLimit[i].bike.headwind = -10;
      questionsAtTheLimit[i].configurations[1].Tyre = kOtherTyre;
    }
    const TopSpeedAnswer atTheLimit = compute(questionsAtTheLimit[0]);
    if (!atTheLimit.topSpeeds[0].isReached() || !atTheLimit.topSpeeds[1].isReached() ||
        atTheLimit.model.wheelCurve().size() != vorlix::bench::kCurvePointsLimit ||
        atTheLimit.bestRatios[0].ratio == atTheLimit.bestRatios[1].ratio) {
      qFatal("the tab does not answer the curve at the limit");
    }
    view->viewport()->installEventFilter(&paints);
  }

  static TopSpeedAnswer compute(const TopSpeedQuestion& question) {
    return vorlix::core::AnswerTopSpeed(question);
  }
};

// Made in main, after the application and before the first measurement, so that neither side is
// timed with it, and taken down before the application.
TopSpeedScene* g_scene = nullptr;

TopSpeedScene& Scene() {
  return *g_scene;
}

void Keystrokes(benchmark::State& state, const Questions& questions) {
  std::size_t i = 0;
  for (auto _ : state) {
    const TopSpeedAnswer answer = TopSpeedScene::compute(questions[i]);
    benchmark::DoNotOptimize(answer.pairs.data());
    benchmark::ClobberMemory();
    i = 1 - i;
  }
}

void ChartRefreshes(benchmark::State& state, const Questions& questions) {
  TopSpeedScene& scene = Scene();
  // Computed before the loop: only the chart's part is timed.
  const std::array<TopSpeedAnswer, 2> answers = {TopSpeedScene::compute(questions[0]),
                                                 TopSpeedScene::compute(questions[1])};
  const int before = scene.paints.count;
  std::size_t i = 0;
  for (auto _ : state) {
    scene.tab->showChart(answers[i], questions[i].bike.powerUnit);
    QCoreApplication::processEvents();
    i = 1 - i;
  }
  if (scene.paints.count - before < static_cast<int>(state.iterations())) {
    state.SkipWithError("the chart's view was not painted after every refresh");
  }
}

void TopSpeedTabKeystroke(benchmark::State& state) {
  Keystrokes(state, Scene().questions);
}

void TopSpeedChartRefresh(benchmark::State& state) {
  ChartRefreshes(state, Scene().questions);
}

void TopSpeedTabKeystrokeAtTheLimit(benchmark::State& state) {
  Keystrokes(state, Scene().questionsAtTheLimit);
}

void TopSpeedChartRefreshAtTheLimit(benchmark::State& state) {
  ChartRefreshes(state, Scene().questionsAtTheLimit);
}

BENCHMARK(TopSpeedTabKeystroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(TopSpeedChartRefresh)->Unit(benchmark::kMicrosecond);
BENCHMARK(TopSpeedTabKeystrokeAtTheLimit)->Unit(benchmark::kMicrosecond);
BENCHMARK(TopSpeedChartRefreshAtTheLimit)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return vorlix::bench::RunTabBenchmarks(argc, argv, g_scene);
}
