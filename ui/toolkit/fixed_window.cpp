/*
 * Gives a window the fixed look, size and place its table entry describes, and supplies the
 * program's icon.
 */
#include "ui/toolkit/fixed_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <array>

#include "ui/toolkit/control_look.h"
#include "ui/toolkit/picture.h"
#include "ui/toolkit/placement.h"

namespace vorlix::ui {

void SetUpFixedWindow(QWidget* window, const FixedWindow& fixed, const QString& caption) {
  window->setObjectName(QString::fromUtf8(fixed.name));
  window->setWindowTitle(caption);
  window->setWindowIcon(ProgramIcon());
  SetBackColour(window, ToQColor(fixed.back));
  // Must come before the placing, which starts from the window's current and minimum sizes: with
  // the two equal, PlaceOnScreen can move the window but not shrink it.
  window->setFixedSize(TwipsToPixels(fixed.clientWidth), TwipsToPixels(fixed.clientHeight));
  // The stored place was chosen on a large screen; on a smaller one the window comes inside.
  const std::array<QPoint, 1> stored = {
      QPoint(TwipsToPixels(fixed.storedLeft), TwipsToPixels(fixed.storedTop))};
  // Null when the stored corner lies on no connected screen; the primary screen then takes the
  // window.
  const QScreen* screen = QGuiApplication::screenAt(stored[0]);
  PlaceOnScreen(window, stored, screen != nullptr ? screen : QGuiApplication::primaryScreen());
}

QIcon ProgramIcon() {
  return QIcon(LoadPng(QStringLiteral(":/vorlix/icon.png")));
}

}  // namespace vorlix::ui
