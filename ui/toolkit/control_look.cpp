#include "ui/toolkit/control_look.h"

#include <QFontDatabase>
#include <QPalette>
#include <QStringList>
#include <QWidget>

namespace vorlix::ui {

QFont ControlFont(bool bold) {
  // The window was drawn in MS Sans Serif; Microsoft Sans Serif shares its metrics, Liberation
  // Sans (Debian's fonts-liberation2) comes close to them, DejaVu Sans is always there. The
  // family is chosen once: a list of families would be matched anew, missing ones included,
  // for every control.
  // The families are looked up in the installed list: hasFamily() would run fontconfig's
  // alias rules for every missing one, which costs more than building the whole window.
  static const QString family = [] {
    const QStringList installed = QFontDatabase::families();
    for (const char* name :
         {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial", "DejaVu Sans"}) {
      const QString wanted = QString::fromLatin1(name);
      if (installed.contains(wanted, Qt::CaseInsensitive)) {
        return wanted;
      }
    }
    return QFont().defaultFamily();
  }();
  QFont font(family);
  font.setPointSizeF(8.25);
  // Whole-pixel advances: Liberation Sans then measures the texts within a pixel of the widths
  // the layout tables were drawn for ("Rapport L/ hauteur" 91 px, "17 000" 33 px).
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setBold(bold);
  return font;
}

QColor ToQColor(Rgb rgb) {
  return {rgb.red, rgb.green, rgb.blue};
}

void SetBackColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

}  // namespace vorlix::ui
