#pragma once

#include <QChart>
#include <optional>

#include "core/axis_ticks.h"
#include "core/ride_log_fit.h"

class QCategoryAxis;
class QLineSeries;
class QScatterSeries;

namespace vorlix::ui {

class FieldText;

// The chart of "Relevé" that tells the clutch's states apart: the logged speed (km/h) against the
// logged engine speed, a point a sample, over the configuration's line v = K·n / (60·R) in its
// colour, the samples of a launch's slip in a mark of their own, the line measured where the
// clutch is locked, dashed, and each lock-up of the clutch.
class RideLogLineChart : public QChart {
  Q_OBJECT

 public:
  explicit RideLogLineChart(const FieldText& io);

  // Draws what the fits read of the log for `configuration` (1 or 2); nothing where there is no
  // log. A long log is drawn a sample in so many, kMostPoints at most. The axes are set again
  // only when their ticks change.
  void refresh(const core::RideLogFits* fits, int configuration);

  QScatterSeries* samples() const { return m_samples; }
  QScatterSeries* slipping() const { return m_slipping; }
  QLineSeries* configuredLine() const { return m_configured; }
  QLineSeries* measuredLine() const { return m_measured; }
  QScatterSeries* locks() const { return m_locks; }

 private:
  // The highest engine speed and speed the chart draws, for the axes.
  struct Reach {
    double highestEngine = 0;
    double fastest = 0;
  };
  // The samples, those while the clutch slips apart, and the lock-ups found.
  void drawSamples(const core::RideLogFits* fits, Reach& reach);
  // The configuration's line and the measured one across the engine speed's axis, in the
  // configuration's colour.
  void drawLines(const core::RideLogFits* fits, const std::optional<core::AxisTicks>& engineTicks,
                 int configuration, Reach& reach);

  const FieldText& m_io;
  QCategoryAxis* m_engineAxis;
  QCategoryAxis* m_speedAxis;
  QScatterSeries* m_samples;
  QScatterSeries* m_slipping;
  QLineSeries* m_configured;
  QLineSeries* m_measured;
  QScatterSeries* m_locks;
  std::optional<core::AxisTicks> m_engineTicks;
  std::optional<core::AxisTicks> m_speedTicks;
};

// The most points a series of the ride log's charts holds: a series of a hundred thousand points
// takes the chart seconds to draw, and the screen has no more pixels across than this.
inline constexpr qsizetype kMostPoints = 2500;

// Every how many samples of `count` a chart draws one, to hold at most kMostPoints.
qsizetype DrawnEvery(std::size_t count);

}  // namespace vorlix::ui
