#pragma once

#include <QChart>
#include <array>
#include <optional>

#include "core/acceleration_search.h"
#include "core/axis_ticks.h"

class QCategoryAxis;
class QLineSeries;
class QScatterSeries;

namespace vorlix::ui {

class FieldText;

// The chart of "Accélération": the speed (km/h) against the distance (m) of each
// configuration's run, in the configuration's colour, from the start to the longer of the typed
// distance and the eighth of a mile, each lock-up of the clutch marked where it comes.
class AccelerationChart : public QChart {
  Q_OBJECT

 public:
  explicit AccelerationChart(const FieldText& io);

  // Draws both runs: a configuration with no run has no curve. The axes are set again only when
  // their ticks change, so that a keystroke costs the chart one layout.
  void refresh(const core::AccelerationTabAnswer& answer);

  QLineSeries* run(std::size_t configuration) const { return m_runs[configuration]; }
  QScatterSeries* lockUp(std::size_t configuration) const { return m_locks[configuration]; }

 private:
  const FieldText& m_io;
  QCategoryAxis* m_distanceAxis;
  QCategoryAxis* m_speedAxis;
  std::array<QLineSeries*, 2> m_runs{};
  std::array<QScatterSeries*, 2> m_locks{};
  std::optional<core::AxisTicks> m_distanceTicks;
  std::optional<core::AxisTicks> m_speedTicks;
};

}  // namespace vorlix::ui
