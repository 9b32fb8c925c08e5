#include "ui/toolkit/control_text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace vorlix::ui {

QString ShownText(const QWidget* control) {
  if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
    return combo->currentText();
  }
  if (const auto* field = qobject_cast<const QLineEdit*>(control)) {
    return field->text();
  }
  if (const auto* label = qobject_cast<const QLabel*>(control)) {
    return label->text();
  }
  qFatal("control %s shows no text", qPrintable(control->objectName()));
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

void AppendItem(QComboBox* combo, const QString& item) {
  const QString editText = combo->currentText();
  combo->addItem(item);
  // A combo box selects the first item added to an empty list; this one keeps its text.
  if (combo->currentIndex() != -1) {
    combo->setCurrentIndex(-1);
    combo->setEditText(editText);
  }
}

}  // namespace vorlix::ui
