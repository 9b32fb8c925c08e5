// The first "Analyse": from the click on Form1's Command4 to the end of the analysis window's
// first paint, against the same click showing an empty window of the same size instead.
//
// A first Analyse happens once in a process, and much of what it costs is paid once: Qt Charts'
// code paged in, the chart's font loaded, its glyphs drawn, fresh memory touched. So every
// measurement is a process of its own: this binary starts itself again with --first-paint, the
// child shows Form1 as the program does, waits for its first paint, clicks, and prints how long
// the click took to the end of the new window's first paint; the benchmark takes that time as
// its own (manual time). Both sides start the same way and differ only in the window shown.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

#include "ui/main_window/application.h"
#include "ui/main_window/main_window.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kChildOption = "--first-paint=";
constexpr std::string_view kAnalyse = "analyse";
constexpr std::string_view kEmpty = "empty:";  // followed by WIDTHxHEIGHT

// Under callgrind (valgrind --tool=callgrind ... --first-paint=analyse), the counts start at the
// click and are written out at the end of the first paint, so that they cover what is timed.
void StartCounting() {
#ifdef CALLGRIND_ZERO_STATS
  CALLGRIND_ZERO_STATS;
#endif
}

void StopCounting() {
#ifdef CALLGRIND_DUMP_STATS_AT
  CALLGRIND_DUMP_STATS_AT("end of the first paint");
#endif
}

// The end of a window's first paint: the window's own paint event comes first in a repaint, its
// children's follow in the same pass, and a zero timer runs after the pass.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(bool counted) : m_counted(counted) {}

  void watch(QWidget* window) { window->installEventFilter(this); }

  // Runs the event loop until the first paint has ended, and returns when it ended.
  Clock::time_point wait() {
    while (!m_ended) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return m_end;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !m_painted) {
      m_painted = true;
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        m_end = Clock::now();
        m_ended = true;
        if (m_counted) {
          StopCounting();
        }
      });
    }
    return false;
  }

 private:
  bool m_counted;
  bool m_painted = false;
  bool m_ended = false;
  Clock::time_point m_end;
};

// The child: Form1 as the program starts it, painted, then one click on Command4, timed to the
// end of the first paint of the window it shows. Prints the nanoseconds and that window's size.
int RunChild(int argc, char** argv, std::string_view shown) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  vorlix::ui::SetUpApplication();
  vorlix::ui::MainWindow form1;
  FirstPaint form1Painted(false);
  form1Painted.watch(&form1);
  form1.show();
  form1Painted.wait();

  auto* command4 = form1.findChild<QPushButton*>(QStringLiteral("Command4"));
  if (command4 == nullptr) {
    qFatal("no Command4");
  }
  FirstPaint shownPainted(true);
  QWidget* window = nullptr;
  if (shown.starts_with(kEmpty)) {
    int width = 0;
    int height = 0;
    const std::string size(shown.substr(kEmpty.size()));
    if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2) {
      qFatal("no size in %s", size.c_str());
    }
    // The same button and click, whose only work is to show the empty window.
    QObject::disconnect(command4, &QPushButton::clicked, nullptr, nullptr);
    window = new QWidget(&form1, Qt::Window);
    window->resize(width, height);
    QObject::connect(command4, &QPushButton::clicked, window, &QWidget::show);
    shownPainted.watch(window);
  }

  StartCounting();
  const Clock::time_point clicked = Clock::now();
  QTest::mouseClick(command4, Qt::LeftButton);
  if (window == nullptr) {
    window = form1.findChild<QWidget*>(QStringLiteral("Analyse"));
    if (window == nullptr || !window->isVisible()) {
      qFatal("Analyse showed no window");
    }
    // Shown, but not painted yet: that waits for the window system to expose it.
    shownPainted.watch(window);
  }
  const Clock::time_point painted = shownPainted.wait();
  std::printf("%lld %d %d\n",
              static_cast<long long>(
                  std::chrono::duration_cast<std::chrono::nanoseconds>(painted - clicked).count()),
              window->width(), window->height());
  return 0;
}

// What one child measured, and its peak resident memory.
struct ChildRun {
  double seconds = 0;
  int width = 0;
  int height = 0;
  double peakMiB = 0;
};

[[noreturn]] void Fail(const char* what) {
  std::perror(what);
  std::exit(2);
}

ChildRun SpawnChild(const std::string& shown) {
  std::string self(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", self.data(), self.size());
  if (length <= 0) {
    Fail("/proc/self/exe");
  }
  self.resize(static_cast<std::size_t>(length));
  std::string option = std::string(kChildOption) + shown;
  char* arguments[] = {self.data(), option.data(), nullptr};

  int out[2];
  if (pipe(out) != 0) {
    Fail("pipe");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    Fail("posix_spawn");
  }
  std::string output;
  char buffer[256];
  for (ssize_t n = 0; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
    output.append(buffer, static_cast<std::size_t>(n));
  }
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  long long nanoseconds = 0;
  ChildRun run;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      std::sscanf(output.c_str(), "%lld %d %d", &nanoseconds, &run.width, &run.height) != 3) {
    std::fprintf(stderr, "the child showing %s failed (status %d)\n", shown.c_str(), status);
    std::exit(2);
  }
  run.seconds = static_cast<double>(nanoseconds) * 1e-9;
  run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return run;
}

// The analysis window's size, as its first showing has it, which the floor's window takes.
const std::string& AnalysisSize() {
  static const std::string size = [] {
    const ChildRun run = SpawnChild(std::string(kAnalyse));
    return std::to_string(run.width) + "x" + std::to_string(run.height);
  }();
  return size;
}

void Measure(benchmark::State& state, const std::string& shown) {
  double peakMiB = 0;
  for (auto _ : state) {
    const ChildRun run = SpawnChild(shown);
    state.SetIterationTime(run.seconds);
    peakMiB += run.peakMiB;
  }
  // The child's peak resident memory, Form1 included.
  state.counters["peak_MiB"] = peakMiB / static_cast<double>(state.iterations());
}

void FirstAnalyse(benchmark::State& state) {
  Measure(state, std::string(kAnalyse));
}

void FirstAnalyseEmptyWindow(benchmark::State& state) {
  Measure(state, std::string(kEmpty) + AnalysisSize());
}

// A child is some 150 ms, most of it Form1's start-up; a handful make one repetition.
BENCHMARK(FirstAnalyse)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstAnalyseEmptyWindow)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument(argv[i]);
    if (argument.starts_with(kChildOption)) {
      return RunChild(argc, argv, argument.substr(kChildOption.size()));
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  // Measured before the first repetition, so that neither side is timed with it.
  AnalysisSize();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
