#pragma once

#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <span>
#include <string_view>

#include "ui/toolkit/control_table.h"

class QComboBox;
class QLineEdit;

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

 private:
  QWidget* create(const ControlRow& row, QWidget* parent) const;
  QCompleter* placeholderCompleter() const;

  QWidget* m_window;
  QHash<QString, QWidget*> m_widgets;
  mutable QCompleter* m_placeholderCompleter = nullptr;  // made for the first combo box
};

// Names a fixed window, sets its caption, the program's icon and its back colour, fixes its
// client size and puts it at its stored place, or inside the screen where that place leaves it
// partly off the screen.
void SetUpFixedWindow(QWidget* window, const FixedWindow& fixed, const QString& caption);

QColor ToQColor(Rgb rgb);

// Reads one of the program's own PNG pictures. Naming the format keeps Qt from loading every
// image plugin installed to ask it whether it knows the file.
QPixmap LoadPng(const QString& path);

// The program's icon, for every window's title bar.
QIcon ProgramIcon();

// The font every control starts from; bold for the captions that ask for it.
QFont ControlFont(bool bold);

// Writes a text box's text; when the box has a change handler, it has run when this returns.
void WriteText(QLineEdit* field, const QString& text);

// Fills a widget's background with a colour of its own.
void SetBackColour(QWidget* widget, const QColor& colour);

// Appends an item to a combo box's list, leaving its edit text as it was and no item selected.
void AppendItem(QComboBox* combo, const QString& item);

// The decimal separator of the user's locale, '.' or ','.
char DecimalSeparator();

}  // namespace vorlix::ui
