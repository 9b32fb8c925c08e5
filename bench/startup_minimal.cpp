// The floor: a Qt Widgets program showing one empty window of Form1's size.
#include "bench/startup_probe.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(1011, 655);
  vorlix::bench::FirstPaintProbe probe(&window);
  window.show();
  return QApplication::exec();
}
