#include <QApplication>

#include "app/open_application.h"
#include "ui/main_window/application.h"
#include "ui/main_window/main_window.h"

int main(int argc, char* argv[]) {
  const auto application = vorlix::app::OpenApplication(argc, argv);
  vorlix::ui::SetUpApplication();
  vorlix::ui::MainWindow window;
  window.show();
  // Opening a .vorlix file from the file manager starts the program with it.
  if (const QStringList arguments = QApplication::arguments(); arguments.size() > 1) {
    window.offerSetupImport(arguments.at(1));
  }
  return QApplication::exec();
}
