#pragma once

#include <functional>

class QWidget;

namespace vorlix::ui {

// What the speed table's entries and the printed sheet's ask of the main window they are
// offered in, without reaching into it.
struct TableWindow {
  // The window the entries are added to, so that their shortcuts work there.
  QWidget* window;
  // "Calculez": run before a sheet or a file is made, so that the sheet, the file and the window
  // describe one state of the inputs.
  std::function<void()> calculate;
};

}  // namespace vorlix::ui
