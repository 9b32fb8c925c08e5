#pragma once

#include <QChart>
#include <array>
#include <optional>

#include "core/quantity.h"
#include "ui/configuration/configuration_reader.h"

class QCategoryAxis;
class QLineSeries;
class QScatterSeries;
class QXYSeries;

namespace vorlix::ui {

class ConfigurationReader;

// Road speed against engine speed for both configurations, with the table's custom engine speed
// marked: the chart of "Graphique", and the same chart on the printed sheet. On screen it also
// marks where its readout reads: a line at that engine speed and a dot on each curve.
class SpeedChart : public QChart {
  Q_OBJECT

 public:
  // On screen the chart keeps the main window's dark grey and the configurations' frame
  // colours; on paper it is dark on white, the same colours deepened so that they print.
  enum class Look { Screen, Paper };

  // The curves run over the engine speeds the converter's slider offers, in steps of the table.
  static constexpr int kMaxEngineSpeed = 20000;
  static constexpr int kEngineSpeedStep = 1000;

  SpeedChart(const ConfigurationReader& inputs, Look look);

  // Draws the curves again from the main window's current inputs.
  void refresh();
  // A configuration's road speed as the curves last drawn show it, numbered from 0; undefined,
  // as the readout says, where that configuration has no curve.
  core::Quantity speedAt(std::size_t configuration, double engineSpeed) const;
  QLineSeries* curve(std::size_t configuration) const { return m_speeds[configuration]; }

  // Marks the reading at an engine speed, on the screen's chart: a line across the plot, and on
  // each curve drawn a dot in its configuration's colour. The paper's chart, which has no
  // readout, marks nothing.
  void showReading(double engineSpeed);
  void hideReading();
  // The engine speed marked; none while nothing is.
  std::optional<double> reading() const { return m_reading; }

 private:
  // Builders, in the order the chart is made.
  void setLook(Look look);
  void buildAxes();
  void buildCurves(Look look);
  void buildReadingMark();
  void addOnAxes(QXYSeries* series);

  // A configuration as the curves last drawn show it.
  struct Drawn {
    core::Gearing gearing;
    // Why the configuration has no curve; None when it has one.
    core::Undefined missing = core::Undefined::None;
  };

  const ConfigurationReader& m_inputs;
  QCategoryAxis* m_engineAxis;
  QCategoryAxis* m_speedAxis;
  std::array<QLineSeries*, 2> m_speeds{};
  QLineSeries* m_customSpeed;
  // The reading's mark, on screen only; empty series while nothing is marked, whose legend
  // entries never show.
  QLineSeries* m_readingLine = nullptr;
  std::array<QScatterSeries*, 2> m_readingDots{};
  std::optional<double> m_reading;
  // What the curves were drawn from, so that speedAt agrees with them until the next refresh.
  std::array<Drawn, 2> m_drawn{};
};

}  // namespace vorlix::ui
