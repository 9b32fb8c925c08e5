#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace vorlix::ui {

class MessageLabel;

// What the speed table's entries and the printed sheet's ask of the main window they are
// offered in, without reaching into it.
struct TableWindow {
  // The window the entries are added to, so that their shortcuts work there.
  QWidget* window;
  // "Calculez": run before a sheet or a file is made, so that the sheet, the file and the window
  // describe one state of the inputs.
  std::function<void()> calculate;
  // The line under the table where the entries say what they did.
  MessageLabel* message;

  // Says under the table, for a few seconds, what an entry did, announced to a screen reader;
  // an empty text takes back what was said, as a failure does before its message box.
  void confirm(const QString& text) const;
};

}  // namespace vorlix::ui
