/*
 * Shows a power curve as an editable table and gives it back as typed points. Changes made cell by
 * cell or by taking out a row reach modelChange through the model's signals, while the methods
 * that fill several cells hold m_filling up and emit curveChanged themselves, once, when the table
 * is whole. Reading goes the other way: rows calls read for each cell, which tells a blank from a
 * text that is no number. Both directions go through the same m_io.
 */
#include "ui/analysis_window/bike/power_curve_table.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <limits>

#include "ui/analysis_window/bike/bike_texts.h"
#include "ui/analysis_window/tab_kit/analysis_texts.h"

namespace vorlix::ui {

PowerCurveTable::PowerCurveTable(const FieldText& io, QWidget* parent)
    : QTableWidget(0, kColumns, parent), m_io(io) {
  setHorizontalHeaderLabels({QString::fromUtf8(analysis::kEngineSpeedLabel),
                             QString::fromUtf8(analysis::kCurvePowerColumn)});
  // The engine speeds as wide as their header, the powers across the rest.
  horizontalHeader()->setSectionResizeMode(kEngineSpeed, QHeaderView::ResizeToContents);
  horizontalHeader()->setSectionResizeMode(kPower, QHeaderView::Stretch);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Every change of a cell, a point added or taken out, is a new curve.
  connect(model(), &QAbstractItemModel::dataChanged, this, &PowerCurveTable::modelChange);
  connect(model(), &QAbstractItemModel::rowsInserted, this, &PowerCurveTable::modelChange);
  connect(model(), &QAbstractItemModel::rowsRemoved, this, &PowerCurveTable::modelChange);
}

// Qt calls this for each setItem and inserted row, so one added point would otherwise be reported
// three times, twice while half filled.
void PowerCurveTable::modelChange() {
  if (!m_filling) {
    emit curveChanged();
  }
}

void PowerCurveTable::keyPressEvent(QKeyEvent* event) {
  // An open cell is a field, which pastes into itself.
  if (event->matches(QKeySequence::Paste) && state() != QAbstractItemView::EditingState) {
    emit pasteAsked();
    return;
  }
  QTableWidget::keyPressEvent(event);
}

// The item has no owner until setItem hands it to the table, so each result must be put into a
// cell.
QTableWidgetItem* PowerCurveTable::cell(const QString& text) const {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

bool PowerCurveTable::isBlank(int row, int column) const {
  const QTableWidgetItem* item = this->item(row, column);
  return item == nullptr || item->text().trimmed().isEmpty();
}

// The blank test also covers a cell with no item, so item() is not null below it. A blank gives
// nullopt and "abc" gives nan, which lets the reader of the rows tell an unfinished row from a
// wrong one.
std::optional<double> PowerCurveTable::read(int row, int column) const {
  if (isBlank(row, column)) {
    return std::nullopt;
  }
  return m_io.number(item(row, column)->text()).value_or(std::numeric_limits<double>::quiet_NaN());
}

std::vector<core::TypedPoint> PowerCurveTable::rows() const {
  std::vector<core::TypedPoint> rows;
  rows.reserve(static_cast<std::size_t>(rowCount()));
  for (int row = 0; row < rowCount(); ++row) {
    rows.push_back({.engineSpeed = read(row, kEngineSpeed), .power = read(row, kPower)});
  }
  return rows;
}

void PowerCurveTable::setPoints(std::span<const core::PowerPoint> points) {
  m_filling = true;
  setRowCount(static_cast<int>(points.size()));
  for (int row = 0; row < rowCount(); ++row) {
    const core::PowerPoint& point = points[static_cast<std::size_t>(row)];
    setItem(row, kEngineSpeed, cell(m_io.format(point.engineSpeed)));
    setItem(row, kPower, cell(m_io.format(point.power)));
  }
  // Lowered before the signal, so that a cell changed by a listener is reported in its turn.
  m_filling = false;
  emit curveChanged();
}

void PowerCurveTable::addPoint() {
  // With row 1 current the new point is row 2; with no current row, currentRow() is -1 and the
  // point goes last.
  const int row = currentRow() >= 0 ? currentRow() + 1 : rowCount();
  m_filling = true;
  insertRow(row);
  setItem(row, kEngineSpeed, cell(QString()));
  setItem(row, kPower, cell(QString()));
  m_filling = false;
  emit curveChanged();
  const QModelIndex engineSpeed = model()->index(row, kEngineSpeed);
  setCurrentIndex(engineSpeed);
  edit(engineSpeed);
}

void PowerCurveTable::removePoint() {
  const int row = currentRow();
  if (row >= 0) {
    // Reported through rowsRemoved, so no signal is emitted here.
    removeRow(row);
  }
}

int PowerCurveTable::insertPoints(std::span<const core::PowerPoint> points) {
  const int current = currentRow();
  const bool blank = current >= 0 && isBlank(current, kEngineSpeed) && isBlank(current, kPower);
  // Worked out before the blank row goes, since removing it changes the current row. For three
  // points with row 2 current: a blank row 2 is replaced and they take rows 2 to 4; a filled one
  // stays and they take rows 3 to 5.
  const int first = current < 0 ? rowCount() : blank ? current : current + 1;
  m_filling = true;
  if (blank) {
    removeRow(current);
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    const int row = first + static_cast<int>(i);
    insertRow(row);
    setItem(row, kEngineSpeed, cell(m_io.format(points[i].engineSpeed)));
    setItem(row, kPower, cell(m_io.format(points[i].power)));
  }
  m_filling = false;
  emit curveChanged();
  setCurrentCell(first, kEngineSpeed);
  const int last = first + static_cast<int>(points.size()) - 1;
  // Selected after setCurrentCell, which would otherwise cut the selection back to its own cell.
  setRangeSelected(QTableWidgetSelectionRange(first, kEngineSpeed, last, kPower), true);
  return first;
}

// Only the header changes: the numbers are not converted, and curveChanged is not emitted, as a
// header has its own signal in the model.
void PowerCurveTable::setPowerUnitName(const QString& unit) {
  setHorizontalHeaderItem(
      kPower, new QTableWidgetItem(QString::fromUtf8(analysis::kCurvePowerColumn).arg(unit)));
  // The table is never so narrow as to cut the headers, while its points fit in it.
  int width = 2 * frameWidth() + verticalHeader()->sizeHint().width();
  for (int column = 0; column < kColumns; ++column) {
    width += horizontalHeader()->sectionSizeHint(column);
  }
  setMinimumWidth(width);
}

}  // namespace vorlix::ui
