/*
 * Builds the analysis tabs' widgets and handles row height and row choice in their tables. The
 * widgets get a parent, which owns them, while a cell has none until it is put into a table.
 * CompactRows sets the default row height that RowsHeight later reads, so it has to run first.
 */
#include "ui/analysis_window/tab_kit/analysis_controls.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "ui/analysis_window/tab_kit/analysis_texts.h"
#include "ui/toolkit/message_label.h"
#include "ui/toolkit/reserved_label.h"

namespace vorlix::ui {
namespace {

constexpr int kRowMargin = 8;  // px above and below a row's text

}  // namespace

QString Text(std::string_view text) {
  return QString::fromUtf8(text);
}

// No validator is set: the field accepts any text, and whoever reads it has to deal with what is
// not a number.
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

ReservedLabel* ReservedLine(const QString& name, const QStringList& reserved, QWidget* parent) {
  auto* line = new ReservedLabel(parent);
  line->setObjectName(name);
  line->setWordWrap(true);
  line->setTextInteractionFlags(Qt::TextSelectableByMouse);
  line->reserveRoomFor(reserved);
  // sizePolicy() returns a copy, so the change counts only once set back. Without the retain flag
  // a layout would close the gap whenever the line is hidden.
  QSizePolicy policy = line->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  line->setSizePolicy(policy);
  return line;
}

MessageLabel* Message(const QString& name, QWidget* parent) {
  auto* message = new MessageLabel(parent);
  message->setObjectName(name);
  return message;
}

QPushButton* Button(const QString& name, const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

QPushButton* ApplyButton(const QString& name, QWidget* parent) {
  return Button(name, Text(analysis::kApply), parent);
}

QTableWidgetItem* Cell(const QString& text, bool words) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment((words ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
  return item;
}

void CompactRows(QTableView* table) {
  // The margin is added once: text 16 px high gives rows of 24 px.
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + kRowMargin);
}

int RowsHeight(const QTableView* table, int rows) {
  // With a 25 px header, five rows of 24 px and a 1 px frame this gives 25 + 120 + 2 = 147. Rows
  // resized one by one are not taken into account.
  return table->horizontalHeader()->sizeHint().height() +
         rows * table->verticalHeader()->defaultSectionSize() + 2 * table->frameWidth();
}

void ChooseFirstRow(QTableWidget* table) {
  table->selectionModel()->clearCurrentIndex();
  if (table->rowCount() > 0) {
    // select() leaves the current index alone, which setCurrentIndex() or selectRow() would move.
    // An empty table skips this, and ChosenRow then gives -1.
    table->selectionModel()->select(
        table->model()->index(0, 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
}

int ChosenRow(const QTableWidget* table) {
  const QList<QTableWidgetSelectionRange> selected = table->selectedRanges();
  // Only the first selected range counts: rows 2 to 4 chosen as one block give 2.
  return selected.isEmpty() ? -1 : selected.first().topRow();
}

}  // namespace vorlix::ui
