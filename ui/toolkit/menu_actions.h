#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QWidget>
#include <span>
#include <string_view>

namespace vorlix::ui {

// One entry of a window's menus, as a table row: its objectName, its text, a shortcut that works
// anywhere in the window it is added to (none when empty), and the handler that answers it.
template <typename Handler>
struct MenuAction {
  std::string_view name;
  std::string_view text;
  QKeyCombination shortcut;
  void (Handler::*handler)();
};

// Makes the table's entries in its order, each answered by `handler` and added to `window`, so
// that its shortcut works there.
template <typename Handler>
QList<QAction*> MakeMenuActions(std::span<const MenuAction<Handler>> rows, Handler* handler,
                                QWidget* window) {
  QList<QAction*> actions;
  for (const MenuAction<Handler>& row : rows) {
    auto* action = new QAction(QString::fromUtf8(row.text), window);
    action->setObjectName(QString::fromUtf8(row.name));
    if (row.shortcut.toCombined() != 0) {
      action->setShortcut(QKeySequence(row.shortcut));
    }
    QObject::connect(action, &QAction::triggered, handler, row.handler);
    window->addAction(action);
    actions << action;
  }
  return actions;
}

}  // namespace vorlix::ui
