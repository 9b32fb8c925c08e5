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
#include <QTextLayout>
#include <QValidator>

#include "ui/toolkit/decoration.h"
#include "ui/toolkit/frame.h"
#include "ui/toolkit/message_label.h"
#include "ui/toolkit/picture.h"
#include "ui/toolkit/whole_text_tip.h"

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

// A text box that shows its whole text when cut (ShowWholeTextWhenCut): a line edit as Qt
// describes one, whose description is the whole text while the text is cut, worked out when a
// reader asks for it rather than at each change of the text. Qt's own description of a line edit
// is not part of its public API, so it can be neither extended nor asked for the rest: its
// answers are given again here from the box's own API (the text and the caret as the box shows
// them, the selection, edits that set the whole text as Qt's do, the place of each character in
// the box's layout of its text), and a test holds them to Qt's.
class AccessibleWholeTextField : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
 public:
  explicit AccessibleWholeTextField(QWidget* field)
      : QAccessibleWidget(field, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(QString)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    switch (t) {
      case QAccessible::TextInterface:
        return static_cast<QAccessibleTextInterface*>(this);
      case QAccessible::EditableTextInterface:
        return static_cast<QAccessibleEditableTextInterface*>(this);
      default:
        return QAccessibleWidget::interface_cast(t);
    }
  }

  QString text(QAccessible::Text t) const override {
    QString text;
    if (t == QAccessible::Value) {
      text = field()->displayText();
    } else if (t == QAccessible::Description) {
      text = WholeTextWhenCut(field());
    }
    if (text.isEmpty()) {
      text = QAccessibleWidget::text(t);
    }
    if (text.isEmpty() && t == QAccessible::Description) {
      text = field()->placeholderText();
    }
    return text;
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (t != QAccessible::Value) {
      QAccessibleWidget::setText(t, text);
      return;
    }
    QString accepted = text;
    int position = 0;
    if (field()->validator() != nullptr &&
        field()->validator()->validate(accepted, position) != QValidator::Acceptable) {
      return;
    }
    field()->setText(accepted);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.readOnly = field()->isReadOnly();
    state.passwordEdit = field()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
  }

  // The text interface: what the box shows, its caret and its one selection.
  // Without a selection, the box's start of selection is -1, and so are both ends.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = 0;
    if (selectionIndex == 0) {
      *startOffset = field()->selectionStart();
      *endOffset = *startOffset + static_cast<int>(field()->selectedText().size());
    }
  }
  int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override {
    setSelection(0, startOffset, endOffset);
  }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex == 0) {
      field()->deselect();
    }
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex == 0) {
      field()->setSelection(startOffset, endOffset - startOffset);
    }
  }
  int cursorPosition() const override { return field()->cursorPosition(); }
  void setCursorPosition(int position) override { field()->setCursorPosition(position); }
  QString text(int startOffset, int endOffset) const override {
    if (startOffset > endOffset) {
      return {};
    }
    return field()->displayText().mid(startOffset, endOffset - startOffset);
  }
  // An offset of -2 stands for the caret's.
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override {
    return QAccessibleTextInterface::textBeforeOffset(atCaret(offset), boundaryType, startOffset,
                                                      endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override {
    return QAccessibleTextInterface::textAfterOffset(atCaret(offset), boundaryType, startOffset,
                                                     endOffset);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override {
    return QAccessibleTextInterface::textAtOffset(atCaret(offset), boundaryType, startOffset,
                                                  endOffset);
  }
  int characterCount() const override { return static_cast<int>(field()->displayText().size()); }
  // Where the character stands in the box's layout of its text, from the box's top-left corner
  // (neither the frame nor a scrolled text moves it, as in Qt's own description).
  QRect characterRect(int offset) const override {
    const QString character = text(offset, offset + 1);
    if (character.isEmpty()) {
      return {};
    }
    QTextLayout layout(field()->displayText(), field()->font());
    QTextOption option = layout.textOption();
    option.setTextDirection(field()->layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QFontMetrics metrics(field()->font());
    QRect place(static_cast<int>(line.cursorToX(offset)), field()->textMargins().top(),
                metrics.horizontalAdvance(character), metrics.height());
    place.moveTo(field()->mapToGlobal(place.topLeft()));
    return place;
  }
  int offsetAtPoint(const QPoint& point) const override {
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
  }
  void scrollToSubstring(int startIndex, int endIndex) override {
    field()->setCursorPosition(endIndex);
    field()->setCursorPosition(startIndex);
  }
  // A line edit's text has no attributes.
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = offset;
    *endOffset = offset;
    return {};
  }

  // The editable text interface: each edit sets the whole new text.
  void deleteText(int startOffset, int endOffset) override {
    field()->setText(field()->text().remove(startOffset, endOffset - startOffset));
  }
  void insertText(int offset, const QString& text) override {
    field()->setText(field()->text().insert(offset, text));
  }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    field()->setText(field()->text().replace(startOffset, endOffset - startOffset, text));
  }

 private:
  QLineEdit* field() const { return static_cast<QLineEdit*>(object()); }
  int atCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }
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
  if (Is(className, QLineEdit::staticMetaObject) &&
      ShowsWholeTextWhenCut(static_cast<QLineEdit*>(widget))) {
    return new AccessibleWholeTextField(widget);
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
