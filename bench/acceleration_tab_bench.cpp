// A keystroke in the "Accélération" tab, against the tab's chart refresh that follows it, in
// Form1's analysis window shown offscreen with the tab's and Form1's defaults.
//
// The keystroke's computation is what the tab recomputes on every key (AnswerAccelerationTab,
// which the tab calls): the inputs checked and turned into the model, both configurations' runs
// from the start speed over the straight (the times to the speeds and over the distances, the
// lock-up and the heat, the speed reached) and the 126 pairs of the lists ranked by their time
// over the distance, from the configurations and the lists the tab reads of Form1. The floor is
// the tab's chart refresh from that answer (AccelerationTab::showChart): both runs' curves and
// lock-ups drawn again, the text alternative written again, and the repaint of the chart's view
// it schedules. Both sides alternate between two SCx, 0.50 and 0.55 m², as a key changes the
// answer.

#include <benchmark/benchmark.h>

#include <QChartView>
#include <array>

#include "bench/analysis_tab_scene.h"
#include "core/acceleration_search.h"
#include "ui/analysis_window/acceleration/acceleration_tab.h"

namespace {

using vorlix::bench::Find;
using vorlix::core::AccelerationTabAnswer;
using vorlix::core::AccelerationTabQuestion;
using vorlix::ui::AccelerationTab;

struct AccelerationScene {
  vorlix::ui::MainWindow form1;
  AccelerationTab* tab = nullptr;
  QChartView* view = nullptr;
  std::array<AccelerationTabQuestion, 2> questions;
  vorlix::bench::Paints paints;

  AccelerationScene() {
    tab = vorlix::bench::OpenAnalysisTab<AccelerationTab>(form1, "Acceleration");
    view = Find<QChartView>(*tab, "accelChart");
    // The chart stands below the bike's inputs.
    vorlix::bench::ScrollIntoView(*tab, "accelPage", view);
    questions[0] = tab->question();
    questions[1] = questions[0];
    questions[1].bike.dragArea = 0.55;
    const AccelerationTabAnswer answer = compute(0);
    if (answer.pairs.size() != 126 || !answer.runs[0].reached.isReached() ||
        !answer.runs[1].reached.isReached()) {
      qFatal("the tab does not answer its defaults");
    }
    view->viewport()->installEventFilter(&paints);
  }

  AccelerationTabAnswer compute(std::size_t i) const {
    return vorlix::core::AnswerAccelerationTab(questions[i]);
  }
};

// Made in main, after the application and before the first measurement, so that neither side is
// timed with it, and taken down before the application.
AccelerationScene* g_scene = nullptr;

void AccelerationTabKeystroke(benchmark::State& state) {
  const AccelerationScene& scene = *g_scene;
  std::size_t i = 0;
  for (auto _ : state) {
    const AccelerationTabAnswer answer = scene.compute(i);
    benchmark::DoNotOptimize(answer.pairs.data());
    benchmark::ClobberMemory();
    i = 1 - i;
  }
}

void AccelerationChartRefresh(benchmark::State& state) {
  AccelerationScene& scene = *g_scene;
  // Computed before the loop: only the chart's part is timed.
  const std::array<AccelerationTabAnswer, 2> answers = {scene.compute(0), scene.compute(1)};
  const int before = scene.paints.count;
  std::size_t i = 0;
  for (auto _ : state) {
    scene.tab->showChart(answers[i]);
    QCoreApplication::processEvents();
    i = 1 - i;
  }
  if (scene.paints.count - before < static_cast<int>(state.iterations())) {
    state.SkipWithError("the chart's view was not painted after every refresh");
  }
}

BENCHMARK(AccelerationTabKeystroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(AccelerationChartRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return vorlix::bench::RunTabBenchmarks(argc, argv, g_scene);
}
