#include <QApplication>

#include "application.h"
#include "main_window.h"
#include "open_application.h"

int main(int argc, char* argv[]) {
  const auto application = vorlix::app::OpenApplication(argc, argv);
  vorlix::ui::SetUpApplication();
  vorlix::ui::MainWindow window;
  window.show();
  return QApplication::exec();
}
