#pragma once

#include <QTableWidget>
#include <span>
#include <vector>

#include "core/power_curve.h"
#include "ui/toolkit/field_text.h"

namespace vorlix::ui {

// "Courbe de puissance": a point a row, its engine speed in the first column and its power in the
// second, each cell typed and read as a field is. The view edits a cell through the model's
// setData, which the table reports as a change of the curve.
class PowerCurveTable : public QTableWidget {
  Q_OBJECT

 public:
  enum Column { kEngineSpeed, kPower, kColumns };

  PowerCurveTable(const FieldText& io, QWidget* parent);

  // The rows as their cells read: none for a blank cell, the number a cell's text begins with
  // ("0,9 kW" is 0.9), nan for a text that holds none.
  std::vector<core::TypedPoint> rows() const;
  // Shows the points as the fields write numbers, in place of the table's.
  void setPoints(std::span<const core::PowerPoint> points);
  // A new empty point after the current one (or last), its engine speed open for typing.
  void addPoint();
  // Takes out the current point.
  void removePoint();
  // Puts the points in after the current row, or in its place where it is still blank, or after
  // the last; they are chosen, the first current. The row of the first.
  int insertPoints(std::span<const core::PowerPoint> points);
  // Names the powers' unit in the power column's header.
  void setPowerUnitName(const QString& unit);

 signals:
  // A cell, or the list of points, changed.
  void curveChanged();
  // The desktop's Paste, while no cell is open: the panel reads the clipboard.
  void pasteAsked();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void modelChange();
  QTableWidgetItem* cell(const QString& text) const;
  bool isBlank(int row, int column) const;
  std::optional<double> read(int row, int column) const;

  // A copy: the view commits an edit when the focus leaves it, which the windows being taken
  // down at the end of the program may do after the main window's own reading rules are gone.
  const FieldText m_io;
  bool m_filling = false;  // while setPoints fills the table, its changes are one
};

}  // namespace vorlix::ui
