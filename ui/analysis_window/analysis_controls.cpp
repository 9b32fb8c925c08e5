/*
 * Builds the small widgets the analysis tabs share, chooses and reads back a table's row, and
 * writes a gear into a configuration. Each builder passes the given parent to its widget, and a
 * parent that is not null owns and deletes it. ChooseFirstRow follows the filling of a table,
 * ChosenRow finds the row to apply, and ApplyGear writes that row's gear.
 */
#include "ui/analysis_window/analysis_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "ui/analysis_window/analysis_texts.h"
#include "ui/configuration/configuration_writer.h"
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

void ChooseFirstRow(QTableWidget* table) {
  // Without this, an earlier current cell would stay where it was while the selection moved to row
  // 0.
  table->selectionModel()->clearCurrentIndex();
  if (table->rowCount() > 0) {
    table->selectionModel()->select(
        table->model()->index(0, 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
}

int ChosenRow(const QTableWidget* table) {
  const QList<QTableWidgetSelectionRange> selected = table->selectedRanges();
  // Test for -1 before using the result as an index. A first range over rows 4 to 6 gives 4.
  return selected.isEmpty() ? -1 : selected.first().topRow();
}

QString ApplyGear(const ConfigurationWriter& writer, int configuration,
                  const core::GearSpec& gear) {
  const QString pinion =
      writer.writeNumber(configuration, core::ConfigurationField::Pinion, gear.Pinion);
  const QString crown =
      writer.writeNumber(configuration, core::ConfigurationField::Crown, gear.Crown);
  // The first arg fills %1 and %2 together, which leaves %3 for the configuration's number.
  return QString::fromUtf8(analysis::kSearchApplied).arg(pinion, crown).arg(configuration);
}

}  // namespace vorlix::ui
