#pragma once

#include <QWidget>

#include "analysis_inputs.h"
#include "quantity.h"

class QChartView;
class QLabel;

namespace vorlix::ui {

class SpeedChart;

// "Graphique": road speed against engine speed for both configurations, the table's custom
// engine speed marked, and under the chart the speeds and their difference at the pointer.
class ChartTab : public QWidget {
  Q_OBJECT

 public:
  // The readout's engine speeds, rev/min.
  static constexpr double kPointerStep = 100;

  ChartTab(const AnalysisInputs& inputs, QWidget* parent);

  // Redraws the curves from the main window's current inputs.
  void refresh();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A configuration's road speed as the chart shows it.
  core::Quantity drawnSpeed(std::size_t configuration, double engineSpeed) const;

  // Shows the speeds at the engine speed under a point of the chart view, or the hint when the
  // point is outside the plot.
  void showReadout(const QPoint& viewPosition);

  const AnalysisInputs& m_inputs;
  SpeedChart* m_chart;
  QChartView* m_view;
  QLabel* m_readout;
};

}  // namespace vorlix::ui
