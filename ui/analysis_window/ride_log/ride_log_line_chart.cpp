/*
 * Draws the speed of a ride log against its engine speed, with the configured and measured lines
 * over the samples. The constructor makes the axes and the series once, and refresh then only
 * swaps their points, colours and ticks. Within refresh the order matters: drawSamples finds how
 * far the samples reach, the engine axis is derived from that, drawLines runs the lines to the end
 * of that axis and may raise the top speed, and the speed axis is set last.
 */
#include "ui/analysis_window/ride_log/ride_log_line_chart.h"

#include <QCategoryAxis>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <algorithm>
#include <vector>

#include "core/road_load.h"
#include "ui/analysis_window/ride_log/ride_log_texts.h"
#include "ui/charts/chart_axis.h"
#include "ui/configuration/configuration_colours.h"
#include "ui/configuration/configuration_texts.h"
#include "ui/toolkit/control_look.h"

namespace vorlix::ui {
namespace {

constexpr int kIntervals = 5;
// What the axes show before a log: a pocket bike's engine speeds and road speeds.
constexpr double kFirstEngineSpeed = 15000;  // rev/min
constexpr double kFirstSpeed = 80;           // km/h
constexpr qreal kSampleSize = 6;
constexpr qreal kLockSize = 12;
constexpr double kKmh = core::kKilometresPerHourPerMetrePerSecond;
const QColor kSampleColour(215, 215, 215);
const QColor kSlippingColour(255, 120, 110);

// The border takes the fill's colour, so a mark has no outline until a caller sets one. The series
// comes back without an owner; the chart takes it over in addSeries.
QScatterSeries* Marks(const QString& objectName, const QString& name,
                      QScatterSeries::MarkerShape shape, qreal size, const QColor& colour) {
  auto* marks = new QScatterSeries;
  marks->setObjectName(objectName);
  marks->setName(name);
  marks->setMarkerShape(shape);
  marks->setMarkerSize(size);
  marks->setColor(colour);
  marks->setBorderColor(colour);
  return marks;
}

// Which samples of the track lie in a launch, while the clutch slips.
std::vector<bool> SlippingSamples(const core::RideLogFits& fits) {
  // One flag for each sample of the track, so drawSamples can look it up by the same index. A
  // stretch includes its last sample, hence the <=, and the test against the size keeps a stretch
  // that runs past the track from writing outside the flags.
  std::vector<bool> slips(fits.track.samples.size(), false);
  for (const core::RideLogStretch& stretch : fits.phases.stretches) {
    if (stretch.phase == core::RideLogPhase::Slipping) {
      for (std::size_t i = stretch.samples.first; i <= stretch.samples.last && i < slips.size();
           ++i) {
        slips[i] = true;
      }
    }
  }
  return slips;
}

}  // namespace

// Divides by kMostPoints and rounds up: 2500 samples give 4999 / 2500 = 1, so each is drawn, while
// 2501 give 5000 / 2500 = 2 and 6000 give 3, which draws 2000 points. A count of 0 would give 0,
// and the step of the loop in drawSamples must not be 0, hence the lower bound of 1.
qsizetype DrawnEvery(std::size_t count) {
  const auto samples = static_cast<qsizetype>(count);
  return std::max<qsizetype>(1, (samples + kMostPoints - 1) / kMostPoints);
}

RideLogLineChart::RideLogLineChart(const FieldText& io) : m_io(io) {
  // The dark grey and the frame colours of the main window, as on the other charts.
  setTheme(QChart::ChartThemeDark);
  // Set after the theme, because setTheme replaces the brushes and colours chosen before it.
  setBackgroundBrush(ToQColor(kDarkGrey));
  setTitle(QString::fromUtf8(analysis::kLogLineChartTitle));
  legend()->setAlignment(Qt::AlignBottom);
  m_engineAxis = NumberAxis(configuration::kEngineSpeedAxis);
  m_speedAxis = NumberAxis(configuration::kRoadSpeedAxis);
  addAxis(m_engineAxis, Qt::AlignBottom);
  addAxis(m_speedAxis, Qt::AlignLeft);
  m_samples = Marks(QStringLiteral("Mesures"), QString::fromUtf8(analysis::kLogSamplesSeries),
                    QScatterSeries::MarkerShapeCircle, kSampleSize, kSampleColour);
  m_slipping = Marks(QStringLiteral("Patinage"), QString::fromUtf8(analysis::kLogSlippingSeries),
                     QScatterSeries::MarkerShapeRectangle, kSampleSize, kSlippingColour);
  m_configured = LineSeries(QStringLiteral("LigneConfiguration"), QString(),
                            QPen(ToQColor(ConfigurationColour(1)), 2));
  m_measured =
      LineSeries(QStringLiteral("LigneMesuree"), QString::fromUtf8(analysis::kLogMeasuredSeries),
                 QPen(Qt::white, 2, Qt::DashLine));
  m_locks = Marks(QStringLiteral("Blocage"), QString::fromUtf8(analysis::kLogLockSeries),
                  QScatterSeries::MarkerShapeCircle, kLockSize, ToQColor(ConfigurationColour(1)));
  // The lock-ups have the colour of the configured line they sit on; the white rim tells them from
  // it.
  m_locks->setBorderColor(Qt::white);
  // The samples under the lines, the lock-ups over them.
  for (QXYSeries* series :
       {static_cast<QXYSeries*>(m_samples), static_cast<QXYSeries*>(m_slipping),
        static_cast<QXYSeries*>(m_configured), static_cast<QXYSeries*>(m_measured),
        static_cast<QXYSeries*>(m_locks)}) {
    // A series can be attached only to axes of the chart it already belongs to, so the axes are
    // added further up and the series here, before attachAxis. The order of adding is also the
    // order of drawing.
    addSeries(series);
    series->attachAxis(m_engineAxis);
    series->attachAxis(m_speedAxis);
  }
  // The legend names the points and the lines; the lock-ups sit on them.
  ShowInLegend(this, m_locks, false);
  SetTicksAgain(m_engineAxis, m_engineTicks, core::RoundTicks(0, kFirstEngineSpeed, kIntervals),
                io);
  SetTicksAgain(m_speedAxis, m_speedTicks, core::RoundTicks(0, kFirstSpeed, kIntervals), io);
  UseDesktopFont(this);
  // Four names on one line of a window's first width.
  QFont smaller = legend()->font();
  smaller.setPointSizeF(smaller.pointSizeF() - 1);
  legend()->setFont(smaller);
}

void RideLogLineChart::refresh(const core::RideLogFits* fits, int configuration) {
  Reach reach;
  drawSamples(fits, reach);
  // Stays empty when no drawn sample has an engine speed above 0. drawLines then empties both
  // lines, and the axes are left alone.
  const std::optional<core::AxisTicks> engineTicks =
      reach.highestEngine > 0 ? core::RoundTicks(0, reach.highestEngine, kIntervals) : std::nullopt;
  drawLines(fits, engineTicks, configuration, reach);
  // With no engine speed the axes keep what they showed.
  if (engineTicks && reach.fastest > 0) {
    SetTicksAgain(m_engineAxis, m_engineTicks, engineTicks, m_io);
    SetTicksAgain(m_speedAxis, m_speedTicks, core::RoundTicks(0, reach.fastest, kIntervals), m_io);
  }
}

void RideLogLineChart::drawSamples(const core::RideLogFits* fits, Reach& reach) {
  QList<QPointF> samples;
  QList<QPointF> slipping;
  QList<QPointF> locks;
  if (fits != nullptr) {
    const std::vector<core::TrackSample>& track = fits->track.samples;
    const std::vector<bool> slips = SlippingSamples(*fits);
    const auto every = static_cast<std::size_t>(DrawnEvery(track.size()));
    for (std::size_t i = 0; i < track.size(); i += every) {
      const core::TrackSample& sample = track[i];
      // A sample logged without an engine speed has no place on the horizontal axis. It is skipped
      // rather than drawn at 0, where it would look like a stopped engine.
      if (!sample.engineSpeed) {
        continue;
      }
      const QPointF point(*sample.engineSpeed, sample.speed * kKmh);
      (slips[i] ? slipping : samples).append(point);
      reach.highestEngine = std::max(reach.highestEngine, point.x());
      reach.fastest = std::max(reach.fastest, point.y());
    }
    // The lock-ups are not thinned like the samples, and they do not widen the reach of the axes.
    for (const core::ClutchLock& lock : fits->phases.locks) {
      locks.append({lock.engineSpeed, lock.speed * kKmh});
    }
  }
  // Each series gets its whole list at once, which costs one update instead of one a point. With
  // no log the lists are empty, and this is what clears the chart.
  m_samples->replace(samples);
  m_slipping->replace(slipping);
  m_locks->replace(locks);
}

void RideLogLineChart::drawLines(const core::RideLogFits* fits,
                                 const std::optional<core::AxisTicks>& engineTicks,
                                 int configuration, Reach& reach) {
  QList<QPointF> configured;
  QList<QPointF> measured;
  if (engineTicks) {
    // Across the whole axis, each line from the origin.
    const double end = engineTicks->at(engineTicks->count - 1);
    // fits cannot be null here: engineTicks is set only after drawSamples found an engine speed in
    // the log.
    const core::CircumferenceFit& tyre = fits->circumference;
    if (tyre.configuredLine > 0) {
      // The line's factor is a speed in m/s for each rev/min. With 0.001 and an axis that ends at
      // 15000, the line ends at 15 m/s, drawn as 54 km/h.
      configured = {{0, 0}, {end, end * tyre.configuredLine * kKmh}};
      // The end of the line counts for the speed axis too, since the last tick can lie beyond the
      // fastest sample's engine speed and the line would otherwise leave the chart at the top.
      reach.fastest = std::max(reach.fastest, configured.back().y());
    }
    if (tyre.problem == core::RideLogFitProblem::None && tyre.measuredLine > 0) {
      measured = {{0, 0}, {end, end * tyre.measuredLine * kKmh}};
      reach.fastest = std::max(reach.fastest, measured.back().y());
    }
  }
  const QColor colour = ToQColor(ConfigurationColour(configuration));
  m_configured->setColor(colour);
  m_configured->setName(QString::fromUtf8(configuration::kConfiguration).arg(configuration));
  m_locks->setColor(colour);
  m_locks->setBorderColor(Qt::white);
  m_configured->replace(configured);
  m_measured->replace(measured);
  // Without a measured line its name leaves the legend, so that the legend does not promise a line
  // that is not drawn.
  ShowInLegend(this, m_measured, !measured.isEmpty());
  // A colour set shows the marker again.
  ShowInLegend(this, m_locks, false);
}

}  // namespace vorlix::ui
