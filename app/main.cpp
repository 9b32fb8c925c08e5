#include <QApplication>

#include "application.h"
#include "main_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  vorlix::ui::SetUpApplication();
  vorlix::ui::MainWindow window;
  window.show();
  return QApplication::exec();
}
