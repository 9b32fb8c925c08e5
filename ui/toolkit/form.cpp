#include "ui/toolkit/form.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/toolkit/accessible_interfaces.h"
#include "ui/toolkit/control_look.h"
#include "ui/toolkit/control_text.h"
#include "ui/toolkit/decoration.h"
#include "ui/toolkit/frame.h"
#include "ui/toolkit/list_combo_box.h"
#include "ui/toolkit/message_label.h"
#include "ui/toolkit/picture.h"
#include "ui/toolkit/slider.h"

namespace vorlix::ui {
namespace {

// The desktop's colour behind frames, labels and buttons.
QColor ButtonFace() {
  return QApplication::palette().color(QPalette::Button);
}

QWidget* CreateLine(const ControlRow& row, QWidget* parent) {
  if (row.startX() != row.endX() && row.startY() != row.endY()) {
    qFatal("line %.*s is neither horizontal nor vertical", static_cast<int>(row.name.size()),
           row.name.data());
  }
  auto* line = new Decoration(parent);
  line->setGeometry(LineRect(row));
  SetBackColour(line, QApplication::palette().color(QPalette::WindowText));
  return line;
}

}  // namespace

Form::Form(QWidget* window) : m_window(window) {
  InstallAccessibleInterfaces();
  m_window->setFont(ControlFont(false));
}

void Form::build(std::span<const ControlRow> controls) {
  for (const ControlRow& row : controls) {
    QWidget* parent = row.parent.empty() ? m_window : widget(row.parent);
    QWidget* control = create(row, parent);
    control->setObjectName(QString::fromUtf8(row.name));
    m_widgets.insert(control->objectName(), control);
  }
}

QWidget* Form::create(const ControlRow& row, QWidget* parent) const {
  if (row.kind == ControlKind::Line) {
    return CreateLine(row, parent);
  }
  const Created created =
      row.kind == ControlKind::ComboBox ? createComboBox(row, parent) : createControl(row, parent);
  applyLook(row, created);
  created.control->setGeometry(TwipsRect(row.left, row.top, row.width, row.height));
  if ((row.flags & kAutoSize) != 0) {
    created.control->adjustSize();
  }
  return created.control;
}

Form::Created Form::createControl(const ControlRow& row, QWidget* parent) {
  const QString text = QString::fromUtf8(row.text);
  switch (row.kind) {
    case ControlKind::Frame: {
      auto* frame = new Frame(text, parent);
      if ((row.flags & kBold) != 0) {
        frame->setCaptionFont(ControlFont(true));
      }
      return {frame, true};
    }
    case ControlKind::Label: {
      auto* label = new QLabel(text, parent);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setWordWrap((row.flags & kAutoSize) == 0);
      return {label, true};
    }
    case ControlKind::TextBox: {
      auto* box = new QLineEdit(text, parent);
      box->setReadOnly((row.flags & kLocked) != 0);
      box->setCursorPosition(0);
      if ((row.flags & kButtonFace) != 0) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, ButtonFace());
        box->setPalette(palette);
      }
      return {box, false};
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(text, parent);
      // Enter presses a button only while it has the focus.
      button->setAutoDefault(true);
      return {button, true};
    }
    case ControlKind::Slider:
      return {new Slider(parent), false};
    case ControlKind::Picture:
      return {new Picture(parent), false};
    case ControlKind::Message: {
      // On the window's own background: an empty line shows nothing.
      auto* message = new MessageLabel(parent);
      message->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      return {message, false};
    }
    case ControlKind::ComboBox:
    case ControlKind::Line:
      break;
  }
  qFatal("control %.*s has no kind the form makes", static_cast<int>(row.name.size()),
         row.name.data());
}

Form::Created Form::createComboBox(const ControlRow& row, QWidget* parent) const {
  auto* combo = new ListComboBox(parent);
  // The lists are fixed: a typed text is used but never added to them, and what the user types
  // is what is read, without completion from the list. The edit field comes with a placeholder
  // completer, so that the combo box does not build its own over the list only to have it
  // removed; the field then drops the placeholder, which all the combo boxes share. The list
  // popup is built when first opened, at the item the edit text names.
  auto* edit = new QLineEdit(combo);
  edit->setCompleter(placeholderCompleter());
  combo->setLineEdit(edit);
  combo->setCompleter(nullptr);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setEditText(QString::fromUtf8(row.text));
  return {combo, false};
}

void Form::applyLook(const ControlRow& row, const Created& created) {
  QWidget* control = created.control;
  // A control inherits its parent's font; setting an equal one would only make every control
  // relayout and notify its own children once more.
  const QFont font = ControlFont((row.flags & kBold) != 0 && row.kind != ControlKind::Frame);
  if (control->font() != font) {
    control->setFont(font);
  }
  if (created.ownBackground) {
    SetBackColour(control, row.back.isSet() ? ToQColor(row.back) : ButtonFace());
  }
  if (row.fore.isSet()) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, ToQColor(row.fore));
    control->setPalette(palette);
  }
  if ((row.flags & kHandCursor) != 0) {
    control->setCursor(Qt::PointingHandCursor);
  }
}

QCompleter* Form::placeholderCompleter() const {
  if (m_placeholderCompleter == nullptr) {
    m_placeholderCompleter = new QCompleter(m_window);
  }
  return m_placeholderCompleter;
}

void Form::setTabOrder(std::span<const std::string_view> names) const {
  for (std::size_t i = 1; i < names.size(); ++i) {
    QWidget::setTabOrder(widget(names[i - 1]), widget(names[i]));
  }
}

QWidget* Form::widget(std::string_view name) const {
  QWidget* control = m_widgets.value(QString::fromUtf8(name));
  if (control == nullptr) {
    qFatal("no control named %.*s", static_cast<int>(name.size()), name.data());
  }
  return control;
}

QString Form::shown(std::string_view name) const {
  return ShownText(widget(name));
}

}  // namespace vorlix::ui
