// The program's own start-up (as in app/main.cpp), timed to the end of Form1's first paint.
#include "bench/startup_probe.h"
#include "ui/main_window/application.h"
#include "ui/main_window/main_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  vorlix::ui::SetUpApplication();
  vorlix::ui::MainWindow window;
  vorlix::bench::FirstPaintProbe probe(&window);
  window.show();
  return QApplication::exec();
}
