#include "ui/main_window/table_window.h"

#include <chrono>

#include "ui/toolkit/message_label.h"

namespace vorlix::ui {
namespace {

// Long enough to be read, and spoken, after a copy or a save; gone before it could be taken for
// what a later action did.
constexpr std::chrono::seconds kConfirmationShownFor{4};

}  // namespace

void TableWindow::confirm(const QString& text) const {
  if (text.isEmpty()) {
    message->setMessage(text);
  } else {
    message->showFor(text, kConfirmationShownFor);
  }
}

}  // namespace vorlix::ui
