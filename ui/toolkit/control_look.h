#pragma once

#include <QColor>
#include <QFont>

#include "ui/toolkit/control_table.h"

class QWidget;

namespace vorlix::ui {

// The font every control starts from; bold for the captions that ask for it.
QFont ControlFont(bool bold);

QColor ToQColor(Rgb rgb);

// Fills a widget's background with a colour of its own.
void SetBackColour(QWidget* widget, const QColor& colour);

}  // namespace vorlix::ui
