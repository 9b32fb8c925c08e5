#include <QtTest>

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "ui/toolkit/placement.h"

using vorlix::ui::PlaceWindow;

namespace {

// Frames as a window manager draws them, 10 pixels across and 40 down, around the main window
// (1011×655, fixed) and the analysis window (860×600, down to 524×407).
const QSize kMain(1021, 695);
const QSize kAnalysis(870, 640);
const QSize kAnalysisSmallest(534, 447);
// The main window's stored place, and the analysis window's wishes beside a main window at
// (93, 73): right of it, below it, right of its inputs, below its inputs.
const QList<QPoint> kStored = {{93, 178}};
const QList<QPoint> kBeside = {{1114, 73}, {93, 768}, {708, 73}, {93, 502}};

}  // namespace

class PlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void placeWindow_data();
  void placeWindow();
};

void PlacementTest::placeWindow_data() {
  QTest::addColumn<QRect>("screen");  // the area free of panels, in the screen's own pixels
  QTest::addColumn<double>("scale");  // device pixels per desktop pixel
  QTest::addColumn<QSize>("size");
  QTest::addColumn<QSize>("smallest");
  QTest::addColumn<QList<QPoint>>("wishes");
  QTest::addColumn<QRect>("placed");
  // clang-format off
  QTest::newRow("main, 1920×1080: stored place")
      << QRect(0, 0, 1920, 1080) << 1.0 << kMain << kMain << kStored << QRect({93, 178}, kMain);
  QTest::newRow("main, 3840×2160 at 200 %: stored place")
      << QRect(0, 0, 3840, 2160) << 2.0 << kMain << kMain << kStored << QRect({93, 178}, kMain);
  QTest::newRow("main, 2560×1440 at 150 %: stored place")
      << QRect(0, 0, 2560, 1440) << 1.5 << kMain << kMain << kStored << QRect({93, 178}, kMain);
  // The bottom row of buttons would be below the screen's edge: moved up, not across.
  QTest::newRow("main, 1366×768 under a 27-pixel panel")
      << QRect(0, 27, 1366, 741) << 1.0 << kMain << kMain << kStored << QRect({93, 73}, kMain);
  QTest::newRow("main, 1024×768: moved left and up")
      << QRect(0, 0, 1024, 768) << 1.0 << kMain << kMain << kStored << QRect({3, 73}, kMain);
  QTest::newRow("main, 1600×1000 at 200 %: top-left, too large")
      << QRect(0, 0, 1600, 1000) << 2.0 << kMain << kMain << kStored << QRect({0, 0}, kMain);
  QTest::newRow("main, 800×600 right of a 48-pixel dock: at the dock")
      << QRect(48, 0, 752, 600) << 1.0 << kMain << kMain << kStored << QRect({48, 0}, kMain);
  QTest::newRow("main, a screen left of the primary one: moved left")
      << QRect(-1280, 0, 1280, 1024) << 1.0 << kMain << kMain << QList<QPoint>{{-500, 178}}
      << QRect({-1021, 178}, kMain);
  QTest::newRow("no wish: top-left")
      << QRect(0, 0, 1920, 1080) << 1.0 << kMain << kMain << QList<QPoint>{} << QRect({0, 0}, kMain);

  QTest::newRow("analysis, 2560×1440: right of the main window")
      << QRect(0, 0, 2560, 1440) << 1.0 << kAnalysis << kAnalysisSmallest << kBeside
      << QRect({1114, 73}, kAnalysis);
  QTest::newRow("analysis, 1920×1080: right, narrowed to the room")
      << QRect(0, 0, 1920, 1080) << 1.0 << kAnalysis << kAnalysisSmallest << kBeside
      << QRect(1114, 73, 806, 640);
  QTest::newRow("analysis, 1600×1600: below the main window")
      << QRect(0, 0, 1600, 1600) << 1.0 << kAnalysis << kAnalysisSmallest << kBeside
      << QRect({93, 768}, kAnalysis);
  // No room beside the main window: beside its tyres and transmissions instead.
  QTest::newRow("analysis, 1366×768: right of the inputs")
      << QRect(0, 0, 1366, 768) << 1.0 << kAnalysis << kAnalysisSmallest << kBeside
      << QRect(708, 73, 658, 640);
  QTest::newRow("analysis, 1920×1200 at 150 %: right of the inputs, narrowed")
      << QRect(0, 0, 1920, 1200) << 1.5 << kAnalysis << kAnalysisSmallest << kBeside
      << QRect(708, 73, 572, 640);
  QTest::newRow("analysis, 1200×1000: below the inputs, lowered")
      << QRect(0, 0, 1200, 1000) << 1.0 << kAnalysis << kAnalysisSmallest << kBeside
      << QRect(93, 502, 870, 498);
  // Too small for any of that: as far right of the main window as the screen goes.
  QTest::newRow("analysis, 1024×768: inside, over the main window")
      << QRect(0, 0, 1024, 768) << 1.0 << kAnalysis << kAnalysisSmallest << kBeside
      << QRect({154, 73}, kAnalysis);
  QTest::newRow("analysis, 1600×1000 at 200 %: the whole screen")
      << QRect(0, 0, 1600, 1000) << 2.0 << kAnalysis << kAnalysisSmallest << kBeside
      << QRect(0, 0, 800, 500);
  QTest::newRow("analysis, 1280×720 at 200 %: the screen's width, its smallest height")
      << QRect(0, 0, 1280, 720) << 2.0 << kAnalysis << kAnalysisSmallest << kBeside
      << QRect(0, 0, 640, 447);
  // clang-format on
}

void PlacementTest::placeWindow() {
  QFETCH(QRect, screen);
  QFETCH(double, scale);
  QFETCH(QSize, size);
  QFETCH(QSize, smallest);
  QFETCH(QList<QPoint>, wishes);
  // Qt gives a screen's area in desktop pixels, the screen's own divided by the scale.
  const QRect available(qRound(screen.x() / scale), qRound(screen.y() / scale),
                        qRound(screen.width() / scale), qRound(screen.height() / scale));
  QTEST(PlaceWindow(size, smallest, wishes, available), "placed");
}

QTEST_APPLESS_MAIN(PlacementTest)
#include "placement_test.moc"
