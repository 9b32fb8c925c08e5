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
#include <algorithm>

#include "form1_layout.h"
#include "startup_probe.h"

namespace {

using vorlix::ui::ControlKind;
using vorlix::ui::ControlRow;

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QWidget* Create(const ControlRow& row, QWidget* parent) {
  using vorlix::ui::TwipsToPixels;
  switch (row.kind) {
    case ControlKind::Frame:
      return new QGroupBox(Text(row.text), parent);
    case ControlKind::Label:
      return new QLabel(Text(row.text), parent);
    case ControlKind::TextBox:
      return new QLineEdit(Text(row.text), parent);
    case ControlKind::ComboBox: {
      auto* combo = new QComboBox(parent);
      combo->setEditable(true);
      combo->setEditText(Text(row.text));
      return combo;
    }
    case ControlKind::Button:
      return new QPushButton(Text(row.text), parent);
    case ControlKind::Slider:
      return new QSlider(Qt::Horizontal, parent);
    case ControlKind::Line: {
      auto* line = new QWidget(parent);
      line->setAutoFillBackground(true);
      const int x1 = TwipsToPixels(std::min(row.left, row.width));
      const int y1 = TwipsToPixels(std::min(row.top, row.height));
      line->setGeometry(x1, y1, std::max(1, TwipsToPixels(std::max(row.left, row.width)) - x1),
                        std::max(1, TwipsToPixels(std::max(row.top, row.height)) - y1));
      return line;
    }
    case ControlKind::Picture:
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
    if (row.kind != ControlKind::Line) {
      control->setGeometry(vorlix::ui::TwipsRect(row.left, row.top, row.width, row.height));
    }
    made.insert(row.name, control);
  }
  vorlix::bench::FirstPaintProbe probe(&window);
  window.show();
  return QApplication::exec();
}
