#pragma once

// What the benchmarks of an analysis tab share: Form1 shown offscreen with its analysis window
// open on a tab, and a count of the paints of the tab's chart.

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "bench/offscreen_main.h"
#include "ui/main_window/main_window.h"

namespace vorlix::bench {

template <typename Widget>
Widget* Find(const QObject& parent, const char* name) {
  auto* widget = parent.findChild<Widget*>(QLatin1String(name));
  if (widget == nullptr) {
    qFatal("no %s", name);
  }
  return widget;
}

// Counts the paints of a widget.
class Paints : public QObject {
 public:
  int count = 0;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++count;
    }
    return false;
  }
};

// Shows Form1, opens its analysis window with "Analyse" and shows the tab whose page is named
// "Page" and `tab`; returns the tab, made as the window makes it when the rider shows it.
template <typename Tab>
Tab* OpenAnalysisTab(ui::MainWindow& form1, const char* tab) {
  form1.show();
  if (!QTest::qWaitForWindowExposed(&form1)) {
    qFatal("Form1 was never shown");
  }
  QTest::mouseClick(Find<QPushButton>(form1, "Command4"), Qt::LeftButton);
  QWidget* analysis = Find<QWidget>(form1, "Analyse");
  if (!QTest::qWaitForWindowExposed(analysis)) {
    qFatal("the analysis window was never shown");
  }
  auto* tabs = Find<QTabWidget>(*analysis, "Onglets");
  const QByteArray page = QByteArray("Page") + tab;
  tabs->setCurrentWidget(Find<QWidget>(*tabs, page.constData()));
  QCoreApplication::processEvents();
  return Find<Tab>(*analysis, tab);
}

// Scrolls the tab's page (the QScrollArea named `page`) to `control`, as a rider scrolls to look
// at it: a control out of the page's view is not painted.
inline void ScrollIntoView(const QWidget& tab, const char* page, QWidget* control) {
  Find<QScrollArea>(tab, page)->ensureWidgetVisible(control);
  QCoreApplication::processEvents();
}

// The main of a tab's benchmarks: the scene, Form1 with its analysis window on the tab, made
// from the tab's defaults whatever the user's settings keep (in a settings folder of the run's
// own), reached by the benchmarks through `scene` while they run.
template <typename Scene>
int RunTabBenchmarks(int argc, char** argv, Scene*& scene) {
  return InOffscreenApplication(argc, argv, [&scene] {
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    Scene made;
    scene = &made;
    benchmark::RunSpecifiedBenchmarks();
    scene = nullptr;
  });
}

}  // namespace vorlix::bench
