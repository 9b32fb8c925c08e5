#include "application.h"

#include <QApplication>

#include "form.h"
#include "vorlix_version.h"

namespace vorlix::ui {

void SetUpApplication() {
  QApplication::setApplicationName(QStringLiteral("Vorlix"));
  QApplication::setApplicationVersion(QLatin1String(kVersionText));
  // Lets the desktop match the windows to their menu entry.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.vorlix.Vorlix"));
  QApplication::setFont(ControlFont(false));
}

}  // namespace vorlix::ui
