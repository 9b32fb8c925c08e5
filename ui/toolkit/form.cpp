#include "ui/toolkit/form.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFontDatabase>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <array>

#include "ui/toolkit/accessible_interfaces.h"
#include "ui/toolkit/decoration.h"
#include "ui/toolkit/frame.h"
#include "ui/toolkit/list_combo_box.h"
#include "ui/toolkit/picture.h"
#include "ui/toolkit/placement.h"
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
  const QString text = QString::fromUtf8(row.text);
  const QRect geometry = TwipsRect(row.left, row.top, row.width, row.height);
  QWidget* control = nullptr;
  bool ownBackground = true;
  switch (row.kind) {
    case ControlKind::Frame: {
      auto* frame = new Frame(text, parent);
      if ((row.flags & kBold) != 0) {
        frame->setCaptionFont(ControlFont(true));
      }
      control = frame;
      break;
    }
    case ControlKind::Label: {
      auto* label = new QLabel(text, parent);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setWordWrap((row.flags & kAutoSize) == 0);
      control = label;
      break;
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
      control = box;
      ownBackground = false;
      break;
    }
    case ControlKind::ComboBox: {
      auto* combo = new ListComboBox(parent);
      // The lists are fixed: a typed text is used but never added to them, and what the user
      // types is what is read, without completion from the list. The edit field comes with a
      // placeholder completer, so that the combo box does not build its own over the list only
      // to have it removed; the field then drops the placeholder, which all the combo boxes
      // share. The list popup is built when first opened, at the item the edit text names.
      auto* edit = new QLineEdit(combo);
      edit->setCompleter(placeholderCompleter());
      combo->setLineEdit(edit);
      combo->setCompleter(nullptr);
      combo->setInsertPolicy(QComboBox::NoInsert);
      combo->setEditText(text);
      control = combo;
      ownBackground = false;
      break;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(text, parent);
      // Enter presses a button only while it has the focus.
      button->setAutoDefault(true);
      control = button;
      break;
    }
    case ControlKind::Slider:
      control = new Slider(parent);
      ownBackground = false;
      break;
    case ControlKind::Picture:
      control = new Picture(parent);
      ownBackground = false;
      break;
    case ControlKind::Line:
      break;
  }
  // A control inherits its parent's font; setting an equal one would only make every control
  // relayout and notify its own children once more.
  const QFont font = ControlFont((row.flags & kBold) != 0 && row.kind != ControlKind::Frame);
  if (control->font() != font) {
    control->setFont(font);
  }
  if (ownBackground) {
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
  control->setGeometry(geometry);
  if ((row.flags & kAutoSize) != 0) {
    control->adjustSize();
  }
  return control;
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

void SetUpFixedWindow(QWidget* window, const FixedWindow& fixed, const QString& caption) {
  window->setObjectName(QString::fromUtf8(fixed.name));
  window->setWindowTitle(caption);
  window->setWindowIcon(ProgramIcon());
  SetBackColour(window, ToQColor(fixed.back));
  window->setFixedSize(TwipsToPixels(fixed.clientWidth), TwipsToPixels(fixed.clientHeight));
  // The stored place was chosen on a large screen; on a smaller one the window comes inside.
  const std::array<QPoint, 1> stored = {
      QPoint(TwipsToPixels(fixed.storedLeft), TwipsToPixels(fixed.storedTop))};
  const QScreen* screen = QGuiApplication::screenAt(stored[0]);
  PlaceOnScreen(window, stored, screen != nullptr ? screen : QGuiApplication::primaryScreen());
}

QColor ToQColor(Rgb rgb) {
  return {rgb.red, rgb.green, rgb.blue};
}

QPixmap LoadPng(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

QIcon ProgramIcon() {
  return QIcon(LoadPng(QStringLiteral(":/vorlix/icon.png")));
}

QFont ControlFont(bool bold) {
  // The window was drawn in MS Sans Serif; Microsoft Sans Serif shares its metrics, Liberation
  // Sans (Debian's fonts-liberation2) comes close to them, DejaVu Sans is always there. The
  // family is chosen once: a list of families would be matched anew, missing ones included,
  // for every control.
  // The families are looked up in the installed list: hasFamily() would run fontconfig's
  // alias rules for every missing one, which costs more than building the whole window.
  static const QString family = [] {
    const QStringList installed = QFontDatabase::families();
    for (const char* name :
         {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial", "DejaVu Sans"}) {
      const QString wanted = QString::fromLatin1(name);
      if (installed.contains(wanted, Qt::CaseInsensitive)) {
        return wanted;
      }
    }
    return QFont().defaultFamily();
  }();
  QFont font(family);
  font.setPointSizeF(8.25);
  // Whole-pixel advances: Liberation Sans then measures the texts within a pixel of the widths
  // the layout tables were drawn for ("Rapport L/ hauteur" 91 px, "17 000" 33 px).
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setBold(bold);
  return font;
}

void WriteText(QLineEdit* field, const QString& text) {
  // An equal text raises no change either way; skipping it spares the field a new layout and a
  // repaint when "Calculez" is clicked again on the same inputs.
  if (field->text() != text) {
    field->setText(text);
  }
  // A narrow field shows the first characters of a long number, not its last ones.
  field->setCursorPosition(0);
}

void SetBackColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

void AppendItem(QComboBox* combo, const QString& item) {
  const QString editText = combo->currentText();
  combo->addItem(item);
  // A combo box selects the first item added to an empty list; this one keeps its text.
  if (combo->currentIndex() != -1) {
    combo->setCurrentIndex(-1);
    combo->setEditText(editText);
  }
}

char DecimalSeparator() {
  return QLocale::system().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

}  // namespace vorlix::ui
