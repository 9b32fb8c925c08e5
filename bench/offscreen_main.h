#pragma once

// The main of a benchmark binary that measures Qt widgets.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>

namespace vorlix::bench {

// Reads the benchmarks' arguments, makes the application on the offscreen platform (unless the
// environment names one) and runs `body` in it, which makes what the benchmarks measure, so
// that none of them is timed with it, and runs them; what it made goes before the application.
template <typename Body>
int InOffscreenApplication(int argc, char** argv, Body&& body) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  body();
  benchmark::Shutdown();
  return 0;
}

}  // namespace vorlix::bench
