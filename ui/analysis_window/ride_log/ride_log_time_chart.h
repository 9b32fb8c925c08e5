#pragma once

#include <QChart>
#include <array>
#include <optional>
#include <vector>

#include "core/axis_ticks.h"
#include "core/ride_log_fit.h"

class QAreaSeries;
class QCategoryAxis;
class QLineSeries;

namespace vorlix::ui {

class FieldText;

// The chart of "Relevé" against the time: the logged speed (km/h, on the left) and engine speed
// (rev/min, on the right) from the log's first sample, over bands where the fits found the clutch
// slipping, locked at full throttle after a launch, and the bike coasting, and the stretch the
// rider marked as a coast.
class RideLogTimeChart : public QChart {
  Q_OBJECT

 public:
  // The bands, in the order they are drawn and named.
  enum Band { kSlipping, kFullThrottle, kCoasting, kMarked, kBands };

  explicit RideLogTimeChart(const FieldText& io);

  // Draws what the fits read of the log, in the colour of `configuration` (1 or 2); where the
  // rider marked a coast, the coast is the one fitted in it. Nothing where there is no log.
  void refresh(const core::RideLogFits* fits, const std::optional<core::MarkedStretch>& marked,
               int configuration);

  QLineSeries* speed() const { return m_speed; }
  QLineSeries* engineSpeed() const { return m_engineSpeed; }
  QAreaSeries* band(Band band) const { return m_bands[band]; }

 private:
  const FieldText& m_io;
  QCategoryAxis* m_timeAxis;
  QCategoryAxis* m_speedAxis;
  QCategoryAxis* m_engineAxis;
  std::array<QAreaSeries*, kBands> m_bands{};
  QLineSeries* m_speed;
  QLineSeries* m_engineSpeed;
  std::optional<core::AxisTicks> m_timeTicks;
  std::optional<core::AxisTicks> m_speedTicks;
  std::optional<core::AxisTicks> m_engineTicks;
};

// The stretches the chart shows as bands, a list for each: those the fits found where the clutch
// slips and where it is locked at full throttle, the coasts found, or, where the rider marked
// one, the coast fitted in the mark, and the mark, within the log.
std::array<std::vector<core::RideLogStretch>, RideLogTimeChart::kBands> RideLogBands(
    const core::RideLogFits& fits, const std::optional<core::MarkedStretch>& marked);

}  // namespace vorlix::ui
