#pragma once

#include <QTableWidget>
#include <span>
#include <vector>

#include "core/power_curve.h"
#include "ui/toolkit/field_text.h"

namespace vorlix::ui {

// "Courbe de puissance": a point a row, its engine speed in the first column and its power in the
// second, each cell typed as a field is. The view edits a cell through the model's setData, which
// the table reports as a change of the curve.
class PowerCurveTable : public QTableWidget {
  Q_OBJECT

 public:
  PowerCurveTable(const FieldText& io, QWidget* parent);

  // The points as their cells read. A cell that is empty, or that does not read whole as a
  // number, is not a number (nan), so that CheckCurve names its point; the tab never shows it.
  std::vector<core::PowerPoint> points() const;
  // Shows the points as the fields write numbers, in place of the table's.
  void setPoints(std::span<const core::PowerPoint> points);
  // A new empty point after the current one (or last), its engine speed open for typing.
  void addPoint();
  // Takes out the current point.
  void removePoint();

 signals:
  // A cell, or the list of points, changed.
  void curveChanged();

 private:
  void modelChange();
  QTableWidgetItem* cell(const QString& text) const;
  double read(int row, int column) const;

  // A copy: the view commits an edit when the focus leaves it, which the windows being taken
  // down at the end of the program may do after the main window's own reading rules are gone.
  const FieldText m_io;
  bool m_filling = false;  // while setPoints fills the table, its changes are one
};

}  // namespace vorlix::ui
