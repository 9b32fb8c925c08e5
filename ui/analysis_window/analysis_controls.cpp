#include "ui/analysis_window/analysis_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/analysis_window/analysis_texts.h"
#include "ui/toolkit/message_label.h"

namespace vorlix::ui {

QLineEdit* NumberField(const QString& name, const QString& text, QWidget* parent) {
  auto* field = new QLineEdit(text, parent);
  field->setObjectName(name);
  field->setMaximumWidth(160);
  return field;
}

QLabel* WrappedLabel(const QString& name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

MessageLabel* Message(const QString& name, QWidget* parent) {
  auto* message = new MessageLabel(parent);
  message->setObjectName(name);
  return message;
}

QPushButton* ApplyButton(const QString& name, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(analysis::kApply), parent);
  button->setObjectName(name);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

}  // namespace vorlix::ui
