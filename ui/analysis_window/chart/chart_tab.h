#pragma once

#include <QWidget>

#include "core/quantity.h"
#include "ui/analysis_window/tab_kit/analysis_tab.h"

class QChartView;

namespace vorlix::ui {

class ConfigurationReader;
class MessageLabel;
class SpeedChart;

// "Graphique": road speed against engine speed for both configurations, the table's custom
// engine speed marked, and under the chart the speeds and their difference at the pointer, or
// where the keys put it when the chart has the focus. Its context menu saves or copies the chart
// as a picture.
class ChartTab : public AnalysisTab {
  Q_OBJECT

 public:
  // The readout's engine speeds, rev/min: under the pointer, and moved by the keyboard.
  static constexpr double kPointerStep = 100;
  static constexpr double kKeyStep = 500;

  ChartTab(const ConfigurationReader& inputs, QWidget* parent);

  // Redraws the curves from the main window's current inputs.
  void refresh() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A configuration's road speed as the chart shows it.
  core::Quantity drawnSpeed(std::size_t configuration, double engineSpeed) const;

  // Shows the speeds at the engine speed under a point of the chart view, or the hint when the
  // point is outside the plot.
  void showReadout(const QPoint& viewPosition);
  // The speeds at an engine speed, in the readout and marked on the chart.
  void showReadoutAt(double engineSpeed);
  // The hint in the readout, and no mark on the chart.
  void showReadoutHint();
  // With the chart focused, Left and Right move the readout by kKeyStep, Home and End to the
  // ends of the engine speed axis, and the readout is what a screen reader says of the chart.
  // False for any other key.
  bool moveReadout(int key);
  // What the chart shows, for a screen reader: both configurations' speeds at the table's own
  // engine speed and at the end of the axis, and the keys that read it further.
  QString textAlternative() const;

  const ConfigurationReader& m_inputs;
  SpeedChart* m_chart;
  QChartView* m_view;
  MessageLabel* m_readout;
  double m_keyedEngineSpeed = 0;  // where the keys last put the readout
};

}  // namespace vorlix::ui
