#pragma once

#include <QHash>
#include <QString>
#include <QWidget>
#include <span>
#include <string_view>

#include "ui/toolkit/control_table.h"

class QCompleter;

namespace vorlix::ui {

// The controls of one fixed window, created from its table and found by name.
class Form {
 public:
  explicit Form(QWidget* window);

  // Creates the controls in table order, each under its parent, with its name as objectName,
  // geometry, text, font, colours, cursor and locked state.
  void build(std::span<const ControlRow> controls);
  // Tab visits the named controls in this order.
  void setTabOrder(std::span<const std::string_view> names) const;

  // The named control; a name that is not in the window is a programming error and aborts.
  QWidget* widget(std::string_view name) const;
  template <typename Widget>
  Widget* get(std::string_view name) const {
    auto* typed = qobject_cast<Widget*>(widget(name));
    if (typed == nullptr) {
      qFatal("control %.*s is not a %s", static_cast<int>(name.size()), name.data(),
             Widget::staticMetaObject.className());
    }
    return typed;
  }
  // The text the named control shows: a label's, a text box's, a combo box's edit text.
  QString shown(std::string_view name) const;

 private:
  // A control made from its row, and whether it paints its own background (the others show
  // their parent's, or paint a base colour of their own).
  struct Created {
    QWidget* control;
    bool ownBackground;
  };

  QWidget* create(const ControlRow& row, QWidget* parent) const;
  static Created createControl(const ControlRow& row, QWidget* parent);
  Created createComboBox(const ControlRow& row, QWidget* parent) const;
  static void applyLook(const ControlRow& row, const Created& created);
  QCompleter* placeholderCompleter() const;

  QWidget* m_window;
  QHash<QString, QWidget*> m_widgets;
  mutable QCompleter* m_placeholderCompleter = nullptr;  // made for the first combo box
};

}  // namespace vorlix::ui
