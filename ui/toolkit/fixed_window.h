#pragma once

#include <QIcon>
#include <QString>

#include "ui/toolkit/control_table.h"

class QWidget;

namespace vorlix::ui {

// Names a fixed window, sets its caption, the program's icon and its back colour, fixes its
// client size and puts it at its stored place, or inside the screen where that place leaves it
// partly off the screen.
void SetUpFixedWindow(QWidget* window, const FixedWindow& fixed, const QString& caption);

// The program's icon, for every window's title bar.
QIcon ProgramIcon();

}  // namespace vorlix::ui
