#include "ui/toolkit/accessible_interfaces.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFocusFrame>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include "ui/toolkit/decoration.h"
#include "ui/toolkit/frame.h"
#include "ui/toolkit/message_label.h"
#include "ui/toolkit/picture.h"

namespace vorlix::ui {
namespace {

// A widget whose children are its child widgets as Qt lists them (neither windows, such as a
// combo box's list, nor focus frames and menus), without the decorations among them.
class ListingWithoutDecorations : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;

  int childCount() const override { return static_cast<int>(listed().size()); }
  QAccessibleInterface* child(int index) const override {
    QWidget* child = listed().value(index);
    return child != nullptr ? QAccessible::queryAccessibleInterface(child) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return static_cast<int>(listed().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 protected:
  QList<QWidget*> listed() const {
    QList<QWidget*> children;
    for (QObject* child : object()->children()) {
      auto* widget = qobject_cast<QWidget*>(child);
      if (widget != nullptr && !widget->isWindow() &&
          qobject_cast<QFocusFrame*>(widget) == nullptr &&
          qobject_cast<QMenu*>(widget) == nullptr && qobject_cast<Decoration*>(widget) == nullptr) {
        children.append(widget);
      }
    }
    return children;
  }
};

// A top-level window made of plain widgets. Qt describes a plain widget as a client area, which
// the bus shows as a "filler"; a reader then neither says it is a window nor follows it as one.
class AccessibleWindow : public ListingWithoutDecorations {
 public:
  explicit AccessibleWindow(QWidget* window)
      : ListingWithoutDecorations(window, QAccessible::Window) {}
};

// A captioned frame, as Qt describes a group box: a grouping named by its caption, which labels
// the controls on it.
class AccessibleFrame : public ListingWithoutDecorations {
 public:
  explicit AccessibleFrame(QWidget* frame)
      : ListingWithoutDecorations(frame, QAccessible::Grouping) {}

  QString text(QAccessible::Text t) const override {
    QString text = ListingWithoutDecorations::text(t);
    if (t == QAccessible::Name && text.isEmpty()) {
      text = static_cast<const QGroupBox*>(object())->title();
    }
    return text;
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto relations = ListingWithoutDecorations::relations(match);
    if ((match & QAccessible::Labelled) != 0) {
      for (QWidget* child : listed()) {
        relations.append({QAccessible::queryAccessibleInterface(child), QAccessible::Labelled});
      }
    }
    return relations;
  }
};

// A decoration asked for directly, as the events of its showing name it: an invisible separator
// without a name (Qt would name it after the frame it stands on).
class AccessibleDecoration : public QAccessibleWidget {
 public:
  explicit AccessibleDecoration(QWidget* decoration)
      : QAccessibleWidget(decoration, QAccessible::Separator) {}

  QString text(QAccessible::Text /*t*/) const override { return {}; }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.invisible = true;
    return state;
  }
};

// An editable or fixed combo box, as Qt describes one, except for its name: its accessible name
// (or its label's text) when it has one, and its value only when it has none.
class AccessibleComboBox : public QAccessibleWidget {
 public:
  explicit AccessibleComboBox(QWidget* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

  // The list, then the edit field of an editable box.
  int childCount() const override { return comboBox()->isEditable() ? 2 : 1; }
  QAccessibleInterface* child(int index) const override {
    if (index == 0) {
      return QAccessible::queryAccessibleInterface(comboBox()->view());
    }
    if (index == 1 && comboBox()->isEditable()) {
      return QAccessible::queryAccessibleInterface(comboBox()->lineEdit());
    }
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child->object() == comboBox()->view()) {
      return 0;
    }
    if (comboBox()->isEditable() && child->object() == comboBox()->lineEdit()) {
      return 1;
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QLineEdit* edit = comboBox()->lineEdit();
    if (edit != nullptr && QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size()).contains(x, y)) {
      return child(1);
    }
    return nullptr;
  }
  // The box is its edit field's focus proxy: the field never has the focus itself, yet it is
  // where the typing goes.
  QAccessibleInterface* focusChild() const override {
    return comboBox()->isEditable() ? child(1) : nullptr;
  }

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name: {
        const QString name = QAccessibleWidget::text(t);
        return name.isEmpty() ? value() : name;
      }
      case QAccessible::Value:
        return value();
      case QAccessible::Accelerator:
        return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
      default:
        return QAccessibleWidget::text(t);
    }
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = comboBox()->view()->isVisible();
    state.editable = comboBox()->isEditable();
    return state;
  }

  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction()) {
      QAccessibleWidget::doAction(action);
    } else if (comboBox()->view()->isVisible()) {
      comboBox()->hidePopup();
    } else {
      comboBox()->showPopup();
    }
  }
  QStringList keyBindingsForAction(const QString& /*action*/) const override { return {}; }

 private:
  QComboBox* comboBox() const { return static_cast<QComboBox*>(object()); }
  QString value() const {
    return comboBox()->isEditable() ? comboBox()->lineEdit()->text() : comboBox()->currentText();
  }
};

// A picture that opens an address when clicked: a link that assistive tools can press, though
// the keyboard never stops on it.
class AccessibleLink : public QAccessibleWidget {
 public:
  explicit AccessibleLink(QWidget* picture) : QAccessibleWidget(picture, QAccessible::Link) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = true;
    return state;
  }
  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == pressAction()) {
      static_cast<Picture*>(object())->click();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }
};

// A window's message: a notification that reads as its text.
class AccessibleMessage : public QAccessibleWidget {
 public:
  explicit AccessibleMessage(QWidget* label)
      : QAccessibleWidget(label, QAccessible::Notification) {}

  QString text(QAccessible::Text t) const override {
    QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && text.isEmpty()) {
      text = static_cast<const QLabel*>(object())->text();
    }
    return text;
  }
};

bool Is(const QString& className, const QMetaObject& type) {
  return className == QLatin1String(type.className());
}

// Asked for each class of a control, from its own class up to QObject, before Qt's own
// descriptions of the same class.
QAccessibleInterface* Describe(const QString& className, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) {
    return nullptr;
  }
  auto* widget = static_cast<QWidget*>(object);
  if (Is(className, QComboBox::staticMetaObject)) {
    return new AccessibleComboBox(widget);
  }
  if (Is(className, Frame::staticMetaObject)) {
    return new AccessibleFrame(widget);
  }
  if (Is(className, Decoration::staticMetaObject)) {
    return new AccessibleDecoration(widget);
  }
  if (Is(className, Picture::staticMetaObject)) {
    return new AccessibleLink(widget);
  }
  if (Is(className, MessageLabel::staticMetaObject)) {
    return new AccessibleMessage(widget);
  }
  // Only a window of no kind of its own reaches QWidget: Qt describes dialogs and the like at
  // their own class.
  if (Is(className, QWidget::staticMetaObject) && widget->isWindow() &&
      widget->windowType() == Qt::Window) {
    return new AccessibleWindow(widget);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  // Factories installed last are asked first, so this one must come after Qt's, which the
  // application installs when it starts: the first window's controls call this.
  static const bool installed = [] {
    QAccessible::installFactory(&Describe);
    return true;
  }();
  Q_UNUSED(installed);
}

}  // namespace vorlix::ui
