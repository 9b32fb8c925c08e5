#include <QApplication>

#include "main_window.h"
#include "vorlix_version.h"

int main(int argc, char* argv[]) {
  QApplication::setApplicationName(QStringLiteral("Vorlix"));
  QApplication::setApplicationVersion(QLatin1String(kVersionText));
  // Lets the desktop match the window to its menu entry.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.vorlix.Vorlix"));
  QApplication application(argc, argv);
  vorlix::ui::MainWindow window;
  window.show();
  return QApplication::exec();
}
