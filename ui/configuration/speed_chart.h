#pragma once

#include <QChart>
#include <array>

#include "core/quantity.h"
#include "ui/configuration/configuration_reader.h"

class QCategoryAxis;
class QLineSeries;

namespace vorlix::ui {

class ConfigurationReader;

// Road speed against engine speed for both configurations, with the table's custom engine speed
// marked: the chart of "Graphique", and the same chart on the printed sheet.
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

 private:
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
  // What the curves were drawn from, so that speedAt agrees with them until the next refresh.
  std::array<Drawn, 2> m_drawn{};
};

}  // namespace vorlix::ui
