#pragma once

#include <QWidget>
#include <array>

#include "analysis_inputs.h"
#include "quantity.h"

class QCategoryAxis;
class QChartView;
class QLineSeries;

namespace vorlix::ui {

class MessageLabel;

// "Graphique": road speed against engine speed for both configurations, the table's custom
// engine speed marked, and under the chart the speeds and their difference at the pointer.
class ChartTab : public QWidget {
  Q_OBJECT

 public:
  // The curves run over the engine speeds the converter's slider offers, in steps of the table.
  static constexpr int kMaxEngineSpeed = 20000;
  static constexpr int kEngineSpeedStep = 1000;
  // The readout's engine speeds, rev/min: under the pointer, and moved by the keyboard.
  static constexpr double kPointerStep = 100;
  static constexpr double kKeyStep = 500;

  ChartTab(const AnalysisInputs& inputs, QWidget* parent);

  // Redraws the curves from the main window's current inputs.
  void refresh();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Transmission {
    core::Quantity correctedCircumference;
    core::Quantity ratio;
    // Why the configuration has no curve; None when it has one.
    core::Undefined missing = core::Undefined::None;
  };

  // A configuration's road speed as the chart shows it.
  core::Quantity drawnSpeed(std::size_t configuration, double engineSpeed) const;

  // Shows the speeds at the engine speed under a point of the chart view, or the hint when the
  // point is outside the plot.
  void showReadout(const QPoint& viewPosition);
  void showReadoutAt(double engineSpeed);
  // With the chart focused, Left and Right move the readout by kKeyStep, Home and End to the
  // ends of the engine speed axis, and the readout is what a screen reader says of the chart.
  // False for any other key.
  bool moveReadout(int key);
  // What the chart shows, for a screen reader: both configurations' speeds at the table's own
  // engine speed and at the end of the axis, and the keys that read it further.
  QString textAlternative() const;

  const AnalysisInputs& m_inputs;
  QChartView* m_view;
  MessageLabel* m_readout;
  QCategoryAxis* m_engineAxis;
  QCategoryAxis* m_speedAxis;
  std::array<QLineSeries*, 2> m_speeds{};
  QLineSeries* m_customSpeed;
  // What the curves were drawn from, so that the readout agrees with them until the next refresh.
  std::array<Transmission, 2> m_drawn{};
  double m_keyedEngineSpeed = 0;  // where the keys last put the readout
};

}  // namespace vorlix::ui
