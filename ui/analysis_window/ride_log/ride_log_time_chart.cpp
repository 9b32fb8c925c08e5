/*
 * Draws a ride log against time as two lines, speed and engine speed, over see-through bands for
 * the phases found in it. The constructor builds the axes, series and look once and gives the axes
 * a first scale; refresh then only swaps the points, legend entries and ticks, so it can be called
 * again for each new fit or mark. RideLogBands turns the fits and the rider's mark into one list
 * of stretches per band, and Bands turns such a list into the points of an area's upper edge. The
 * band lists, the band series and their looks share the Band enum as index.
 */
#include "ui/analysis_window/ride_log/ride_log_time_chart.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <algorithm>
#include <string_view>
#include <vector>

#include "core/road_load.h"
#include "ui/analysis_window/ride_log/ride_log_line_chart.h"
#include "ui/analysis_window/ride_log/ride_log_texts.h"
#include "ui/charts/chart_axis.h"
#include "ui/configuration/configuration_colours.h"
#include "ui/configuration/configuration_texts.h"
#include "ui/toolkit/control_look.h"

namespace vorlix::ui {
namespace {

// The number of intervals asked of RoundTicks for each of the three axes, so that their scales are
// about equally fine.
constexpr int kIntervals = 5;
// What the axes show before a log: a launch and a coast, on a pocket bike.
constexpr double kFirstTime = 60;            // s
constexpr double kFirstSpeed = 80;           // km/h
constexpr double kFirstEngineSpeed = 15000;  // rev/min
// Samples hold metres per second and the axis shows km/h: 20 m/s is drawn at 72.
constexpr double kKmh = core::kKilometresPerHourPerMetrePerSecond;
const QColor kEngineColour(140, 200, 255);

// What sets one band apart from the others; the rest of a band's set-up is the same for all in the
// constructor.
struct BandLook {
  std::string_view name;  // the series' objectName
  std::string_view legend;
  QColor colour;  // see-through, over the plot
};
// Indexed by RideLogTimeChart::Band, so the rows must stay in the order of that enum. The last
// value of each colour is its opacity out of 255, low enough for the grid and overlapping bands to
// show through.
const std::array<BandLook, RideLogTimeChart::kBands> kBandLooks = {{
    {"BandePatinage", analysis::kLogSlippingPhase, QColor(255, 110, 100, 80)},
    {"BandePleinsGaz", analysis::kLogFullThrottlePhase, QColor(110, 220, 110, 70)},
    {"BandeRoueLibre", analysis::kLogCoastingPhase, QColor(110, 160, 255, 80)},
    {"BandeMarquee", analysis::kLogMarkedPhase, QColor(255, 255, 255, 45)},
}};

// The stretches as bands from the axis up to `top`: each a rectangle, nothing between them.
QList<QPointF> Bands(const std::vector<core::RideLogStretch>& stretches, double top) {
  // Four points a stretch, in order of time. With top 80, stretches of 2 to 5 s and 9 to 12 s give
  // (2,0) (2,80) (5,80) (5,0) (9,0) (9,80) (12,80) (12,0): from 5 to 9 s the edge runs along zero,
  // so the area has no height there.
  QList<QPointF> outline;
  outline.reserve(static_cast<qsizetype>(4 * stretches.size()));
  for (const core::RideLogStretch& stretch : stretches) {
    outline.append({stretch.start, 0});
    outline.append({stretch.start, top});
    outline.append({stretch.end, top});
    outline.append({stretch.end, 0});
  }
  return outline;
}

}  // namespace

// With a mark, `fits` must have been made with that same mark, or the coasting band would not
// belong to the marked one. A band with nothing to show keeps an empty list.
std::array<std::vector<core::RideLogStretch>, RideLogTimeChart::kBands> RideLogBands(
    const core::RideLogFits& fits, const std::optional<core::MarkedStretch>& marked) {
  std::array<std::vector<core::RideLogStretch>, RideLogTimeChart::kBands> bands;
  bands[RideLogTimeChart::kSlipping] = fits.phases.of(core::RideLogPhase::Slipping);
  bands[RideLogTimeChart::kFullThrottle] = fits.phases.of(core::RideLogPhase::LockedFullThrottle);
  bands[RideLogTimeChart::kCoasting] =
      marked ? fits.coast.stretches : fits.phases.of(core::RideLogPhase::Coasting);
  // The mark where it lies within the log: a time typed may be any number.
  const std::vector<core::TrackSample>& track = fits.track.samples;
  // front() and back() need at least one sample. On a log from 0 to 60 s, a mark of 10 to 500 is
  // cut to 10 to 60; one of 70 to 90 becomes 70 to 60 and is dropped by the test below, as is a
  // mark typed back to front.
  if (marked && !track.empty()) {
    const double start = std::max(marked->start, track.front().time);
    const double end = std::min(marked->end, track.back().time);
    if (start < end) {
      bands[RideLogTimeChart::kMarked] = {
          {.phase = core::RideLogPhase::Coasting, .samples = {}, .start = start, .end = end}};
    }
  }
  return bands;
}

RideLogTimeChart::RideLogTimeChart(const FieldText& io) : m_io(io) {
  // The dark grey and the frame colours of the main window, as on the other charts.
  setTheme(QChart::ChartThemeDark);
  // Set after the theme, since choosing a theme overwrites colours set before it.
  setBackgroundBrush(ToQColor(kDarkGrey));
  setTitle(QString::fromUtf8(analysis::kLogTimeChartTitle));
  legend()->setAlignment(Qt::AlignBottom);
  m_timeAxis = NumberAxis(analysis::kLogTimeAxis);
  m_speedAxis = NumberAxis(configuration::kRoadSpeedAxis);
  m_engineAxis = NumberAxis(analysis::kLogEngineAxis);
  // The chart takes ownership of the axes here, and of the series in addSeries, so nothing deletes
  // them by hand. A series can be attached to an axis only once both are in the chart.
  addAxis(m_timeAxis, Qt::AlignBottom);
  addAxis(m_speedAxis, Qt::AlignLeft);
  addAxis(m_engineAxis, Qt::AlignRight);
  // The speed's grid is the plot's; the engine speed's would cross it.
  m_engineAxis->setGridLineVisible(false);
  // The bands first, under the lines.
  for (std::size_t i = 0; i < m_bands.size(); ++i) {
    const BandLook& look = kBandLooks[i];
    auto* band = new QAreaSeries;
    // An area series does not own its upper edge, so the edge is made a child of the band and goes
    // with it. No lower edge is set: the fill reaches down to the bottom of the plot.
    band->setUpperSeries(new QLineSeries(band));
    band->setObjectName(QString::fromUtf8(look.name));
    band->setName(QString::fromUtf8(look.legend));
    band->setColor(look.colour);
    band->setBorderColor(Qt::transparent);
    addSeries(band);
    band->attachAxis(m_timeAxis);
    band->attachAxis(m_speedAxis);
    m_bands[i] = band;
  }
  // After the loop, whose transparent border would otherwise hide this outline.
  m_bands[kMarked]->setPen(QPen(Qt::white, 1, Qt::DashLine));
  m_speed = LineSeries(QStringLiteral("Vitesse"), QString::fromUtf8(analysis::kLogSpeedSeries),
                       QPen(ToQColor(ConfigurationColour(1)), 2));
  m_engineSpeed = LineSeries(QStringLiteral("Regime"),
                             QString::fromUtf8(analysis::kLogEngineSeries), QPen(kEngineColour, 1));
  addSeries(m_speed);
  m_speed->attachAxis(m_timeAxis);
  m_speed->attachAxis(m_speedAxis);
  addSeries(m_engineSpeed);
  m_engineSpeed->attachAxis(m_timeAxis);
  m_engineSpeed->attachAxis(m_engineAxis);
  SetTicksAgain(m_timeAxis, m_timeTicks, core::RoundTicks(0, kFirstTime, kIntervals), io);
  SetTicksAgain(m_speedAxis, m_speedTicks, core::RoundTicks(0, kFirstSpeed, kIntervals), io);
  SetTicksAgain(m_engineAxis, m_engineTicks, core::RoundTicks(0, kFirstEngineSpeed, kIntervals),
                io);
  UseDesktopFont(this);
  // Six names on one line of a window's first width.
  QFont smaller = legend()->font();
  smaller.setPointSizeF(smaller.pointSizeF() - 1);
  legend()->setFont(smaller);
}

void RideLogTimeChart::refresh(const core::RideLogFits* fits,
                               const std::optional<core::MarkedStretch>& marked,
                               int configuration) {
  QList<QPointF> speeds;
  QList<QPointF> engineSpeeds;
  double latest = 0;
  double fastest = 0;
  double highestEngine = 0;
  if (fits != nullptr) {
    const std::vector<core::TrackSample>& track = fits->track.samples;
    // A long log is thinned: one sample in `every` is drawn. The step must be at least 1, as it
    // divides below and moves the loop on. With 10 samples and a step of 4, samples 0, 4 and 8 are
    // drawn, and 10 / 4 + 1 = 3 places are reserved.
    const auto every = static_cast<std::size_t>(DrawnEvery(track.size()));
    speeds.reserve(static_cast<qsizetype>(track.size() / every + 1));
    for (std::size_t i = 0; i < track.size(); i += every) {
      const core::TrackSample& sample = track[i];
      speeds.append({sample.time, sample.speed * kKmh});
      fastest = std::max(fastest, speeds.back().y());
      // A sample without an engine speed adds no point, so the line joins its neighbours straight
      // across the gap.
      if (sample.engineSpeed) {
        engineSpeeds.append({sample.time, *sample.engineSpeed});
        highestEngine = std::max(highestEngine, *sample.engineSpeed);
      }
    }
    // From the last sample and not the last one drawn, which thinning may leave earlier.
    if (!track.empty()) {
      latest = track.back().time;
    }
  }
  const std::optional<core::AxisTicks> timeTicks =
      latest > 0 ? core::RoundTicks(0, latest, kIntervals) : std::nullopt;
  const std::optional<core::AxisTicks> speedTicks =
      fastest > 0 ? core::RoundTicks(0, fastest, kIntervals) : std::nullopt;
  std::array<std::vector<core::RideLogStretch>, kBands> stretches;
  // The bands take their height from the speed scale; without one they stay empty, and the loop
  // below clears them and their names.
  if (fits != nullptr && speedTicks) {
    stretches = RideLogBands(*fits, marked);
  }
  // The last tick of the speed axis, so a band fills the plot's whole height rather than stopping
  // at the fastest point.
  const double top = speedTicks ? speedTicks->at(speedTicks->count - 1) : 0;
  for (std::size_t i = 0; i < m_bands.size(); ++i) {
    // All points are replaced in one call, which redraws once and keeps the series, its look and
    // its axes.
    m_bands[i]->upperSeries()->replace(Bands(stretches[i], top));
    // A band is named while it shows.
    ShowInLegend(this, m_bands[i], !stretches[i].empty());
  }
  m_speed->setColor(ToQColor(ConfigurationColour(configuration)));
  m_speed->replace(speeds);
  m_engineSpeed->replace(engineSpeeds);
  ShowInLegend(this, m_engineSpeed, !engineSpeeds.isEmpty());
  // With no log the axes keep what they showed.
  if (timeTicks && speedTicks) {
    SetTicksAgain(m_timeAxis, m_timeTicks, timeTicks, m_io);
    SetTicksAgain(m_speedAxis, m_speedTicks, speedTicks, m_io);
  }
  // On its own, as a log may have speeds but no engine speeds: the right-hand axis then keeps its
  // former scale.
  if (highestEngine > 0) {
    SetTicksAgain(m_engineAxis, m_engineTicks, core::RoundTicks(0, highestEngine, kIntervals),
                  m_io);
  }
}

}  // namespace vorlix::ui
