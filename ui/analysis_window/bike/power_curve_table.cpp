#include "ui/analysis_window/bike/power_curve_table.h"

#include <QHeaderView>
#include <limits>

#include "ui/analysis_window/bike/bike_texts.h"
#include "ui/analysis_window/tab_kit/analysis_texts.h"

namespace vorlix::ui {
namespace {

enum Column { kEngineSpeed, kPower, kColumns };

}  // namespace

PowerCurveTable::PowerCurveTable(const FieldText& io, QWidget* parent)
    : QTableWidget(0, kColumns, parent), m_io(io) {
  setHorizontalHeaderLabels({QString::fromUtf8(analysis::kEngineSpeedLabel),
                             QString::fromUtf8(analysis::kCurvePowerColumn)});
  horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Every change of a cell, a point added or taken out, is a new curve.
  connect(model(), &QAbstractItemModel::dataChanged, this, &PowerCurveTable::modelChange);
  connect(model(), &QAbstractItemModel::rowsInserted, this, &PowerCurveTable::modelChange);
  connect(model(), &QAbstractItemModel::rowsRemoved, this, &PowerCurveTable::modelChange);
}

void PowerCurveTable::modelChange() {
  if (!m_filling) {
    emit curveChanged();
  }
}

QTableWidgetItem* PowerCurveTable::cell(const QString& text) const {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

double PowerCurveTable::read(int row, int column) const {
  const QTableWidgetItem* item = this->item(row, column);
  const QString text = item == nullptr ? QString() : item->text();
  if (text.trimmed().isEmpty() || !m_io.readingNote(text).isEmpty()) {
    return std::numeric_limits<double>::quiet_NaN();
  }
  return m_io.read(text);
}

std::vector<core::PowerPoint> PowerCurveTable::points() const {
  std::vector<core::PowerPoint> points;
  points.reserve(static_cast<std::size_t>(rowCount()));
  for (int row = 0; row < rowCount(); ++row) {
    points.push_back({.engineSpeed = read(row, kEngineSpeed), .power = read(row, kPower)});
  }
  return points;
}

void PowerCurveTable::setPoints(std::span<const core::PowerPoint> points) {
  m_filling = true;
  setRowCount(static_cast<int>(points.size()));
  for (int row = 0; row < rowCount(); ++row) {
    const core::PowerPoint& point = points[static_cast<std::size_t>(row)];
    setItem(row, kEngineSpeed, cell(m_io.format(point.engineSpeed)));
    setItem(row, kPower, cell(m_io.format(point.power)));
  }
  m_filling = false;
  emit curveChanged();
}

void PowerCurveTable::addPoint() {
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
    removeRow(row);
  }
}

}  // namespace vorlix::ui
