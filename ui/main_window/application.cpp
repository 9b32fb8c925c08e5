#include "ui/main_window/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/toolkit/control_look.h"
#include "ui/vorlix_version.h"

namespace vorlix::ui {

void SetUpApplication() {
  QApplication::setApplicationName(QStringLiteral("Vorlix"));
  QApplication::setApplicationVersion(QLatin1String(kVersionText));
  // Lets the desktop match the windows to their menu entry.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.vorlix.Vorlix"));
  QApplication::setFont(ControlFont(false));
  // Qt's own texts (a field's context menu, the file dialog, message box buttons) in the user's
  // language, as Debian's qt6-translations-l10n has them; in English where it has none.
  auto* translator = new QTranslator(qApp);
  if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace vorlix::ui
