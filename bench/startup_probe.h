#pragma once

// Start-up probes: a program that shows one window, and prints the wall-clock time (ns since
// the epoch) at which the window's first paint has ended, then quits. The runner script
// subtracts the time at which it started the process.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace vorlix::bench {

// Quits once the first paint of the window has ended: the window's own paint event comes first
// in a repaint, its children's follow in the same pass, and a zero timer runs after the pass.
class FirstPaintProbe : public QObject {
 public:
  explicit FirstPaintProbe(QWidget* window) : QObject(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint && !m_painted) {
      m_painted = true;
      QTimer::singleShot(0, [] {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::quit();
      });
    }
    return false;
  }

 private:
  bool m_painted = false;
};

}  // namespace vorlix::bench
