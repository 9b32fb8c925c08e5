#pragma once

#include <QList>
#include <QString>

class QAction;
class QWidget;

namespace vorlix::ui {

class Form;

// The speed table of Frame3 as a spreadsheet reads a paste: one line for the engine speeds, one
// for each speed row and one for the differences, each starting with its row label, cells
// separated by tabs, every cell the text the window shows.
QString SpeedTableText(const Form& form);

// Puts "Copier le tableau" (Ctrl+Shift+C anywhere in the window), then the entries of `more`,
// into the context menus of the speed table's frame and of its fields, after the fields' own
// edit entries.
void InstallSpeedTableCopy(const Form& form, QWidget* window, const QList<QAction*>& more);

}  // namespace vorlix::ui
