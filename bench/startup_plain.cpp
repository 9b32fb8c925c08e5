// A reference for the start-up figure: Form1's controls, of the same kinds, places and texts,
// made with bare Qt widgets and shown, with no font, colour, picture, handler or start-up of
// the program's own. It measures what the toolkit alone costs for such a window.
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "bench/startup_probe.h"
#include "ui/main_window/form1_layout.h"

namespace {

using vorlix::ui::ControlKind;
using vorlix::ui::ControlRow;

QWidget* Create(const ControlRow& row, QWidget* parent) {
  switch (row.kind) {
    case ControlKind::Frame:
      return new QGroupBox(QString::fromUtf8(row.text), parent);
    case ControlKind::Label:
      return new QLabel(QString::fromUtf8(row.text), parent);
    case ControlKind::TextBox:
      return new QLineEdit(QString::fromUtf8(row.text), parent);
    case ControlKind::ComboBox: {
      auto* combo = new QComboBox(parent);
      combo->setEditable(true);
      combo->setEditText(QString::fromUtf8(row.text));
      return combo;
    }
    case ControlKind::Button:
      return new QPushButton(QString::fromUtf8(row.text), parent);
    case ControlKind::Slider:
      return new QSlider(Qt::Horizontal, parent);
    case ControlKind::Line: {
      auto* line = new QWidget(parent);
      line->setAutoFillBackground(true);
      return line;
    }
    case ControlKind::Picture:
    case ControlKind::Message:
      return new QLabel(parent);
  }
  return nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setFixedSize(1011, 655);
  QHash<std::string_view, QWidget*> made;
  for (const ControlRow& row : vorlix::ui::form1::kAllControls) {
    QWidget* control = Create(row, row.parent.empty() ? &window : made.value(row.parent));
    control->setGeometry(row.kind == ControlKind::Line
                             ? vorlix::ui::LineRect(row)
                             : vorlix::ui::TwipsRect(row.left, row.top, row.width, row.height));
    made.insert(row.name, control);
  }
  vorlix::bench::FirstPaintProbe probe(&window);
  window.show();
  return QApplication::exec();
}
