#include "ui/analysis_window/top_speed/top_speed_chart.h"

#include <QCategoryAxis>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <algorithm>
#include <cmath>

#include "core/road_load.h"
#include "core/top_speed_answer.h"
#include "ui/analysis_window/bike/bike_texts.h"
#include "ui/analysis_window/bike/logged_curve.h"
#include "ui/analysis_window/top_speed/top_speed_texts.h"
#include "ui/charts/chart_axis.h"
#include "ui/configuration/configuration_colours.h"
#include "ui/configuration/configuration_texts.h"
#include "ui/toolkit/control_look.h"
#include "ui/toolkit/field_text.h"

namespace vorlix::ui {
namespace {

constexpr int kIntervals = 5;
// The road's power is a cubic of the speed: drawn as this many straight pieces across the axis.
constexpr int kRoadPieces = 48;
constexpr qreal kMarkSize = 11;

// Whether the answer has speeds for the configuration, reached or not: a bike that does not start
// still shows why, its power below the road's.
bool HasSpeeds(const core::TopSpeed& top) {
  return top.isReached() || top.limit == core::TopSpeedLimit::DoesNotStart;
}

}  // namespace

TopSpeedChart::TopSpeedChart(const FieldText& io) : m_io(io) {
  // The dark grey and the frame colours of the main window, as on the chart of "Graphique".
  setTheme(QChart::ChartThemeDark);
  setBackgroundBrush(ToQColor(kDarkGrey));
  setTitle(QString::fromUtf8(analysis::kPowerChartTitle));
  legend()->setAlignment(Qt::AlignBottom);

  m_speedAxis = NumberAxis(configuration::kRoadSpeedAxis);
  m_powerAxis = NumberAxis(analysis::kPowerAxis);
  addAxis(m_speedAxis, Qt::AlignBottom);
  addAxis(m_powerAxis, Qt::AlignLeft);

  for (std::size_t i = 0; i < m_wheel.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const QColor colour = ToQColor(ConfigurationColour(number));
    m_wheel[i] =
        LineSeries(QStringLiteral("Roue%1").arg(number),
                   QString::fromUtf8(configuration::kConfiguration).arg(number), QPen(colour, 2));
    m_marks[i] = new QScatterSeries;
    m_marks[i]->setObjectName(QStringLiteral("Pointe%1").arg(number));
    m_marks[i]->setMarkerSize(kMarkSize);
    m_marks[i]->setColor(colour);
    m_marks[i]->setBorderColor(Qt::white);
  }
  m_road = LineSeries(QStringLiteral("Route"), QString::fromUtf8(analysis::kRoadSeries),
                      QPen(Qt::white, 2, Qt::DashLine));
  m_logged = LineSeries(QStringLiteral("Releve"), QString(), QPen(Qt::white, 2, Qt::DotLine));
  for (QXYSeries* series :
       {static_cast<QXYSeries*>(m_wheel[0]), static_cast<QXYSeries*>(m_wheel[1]),
        static_cast<QXYSeries*>(m_road), static_cast<QXYSeries*>(m_logged),
        static_cast<QXYSeries*>(m_marks[0]), static_cast<QXYSeries*>(m_marks[1])}) {
    addSeries(series);
    series->attachAxis(m_speedAxis);
    series->attachAxis(m_powerAxis);
  }
  // The marks say where the curves they sit on end; the legend names the curves.
  for (QScatterSeries* mark : m_marks) {
    for (QLegendMarker* marker : legend()->markers(mark)) {
      marker->setVisible(false);
    }
  }
  // Named only while a ride log gives a curve.
  ShowInLegend(this, m_logged, false);
  UseDesktopFont(this);
  // The chart stands beside the ranked pairs, narrower than "Graphique": a legend a point smaller
  // keeps its three names whole on one line.
  QFont smaller = legend()->font();
  smaller.setPointSizeF(smaller.pointSizeF() - 1);
  legend()->setFont(smaller);
}

void TopSpeedChart::refresh(const core::TopSpeedAnswer& answer, core::PowerUnit unit,
                            const LoggedCurve* logged) {
  if (m_unit != unit) {
    m_unit = unit;
    m_powerAxis->setTitleText(QString::fromUtf8(analysis::kPowerAxis)
                                  .arg(QString::fromUtf8(analysis::PowerUnitName(unit))));
  }
  Extent extent;
  drawWheels(answer, unit, extent);
  drawLogged(answer, unit, logged, extent);
  const std::optional<core::AxisTicks> speedTicks =
      extent.fastest > 0 ? core::RoundTicks(0, extent.fastest, kIntervals) : std::nullopt;
  drawRoad(answer.model, unit, speedTicks, extent);
  // With no curve the axes keep what they showed.
  if (speedTicks && extent.highest > extent.lowest) {
    SetTicksAgain(m_speedAxis, m_speedTicks, speedTicks, m_io);
    SetTicksAgain(m_powerAxis, m_powerTicks,
                  core::RoundTicks(extent.lowest, extent.highest, kIntervals), m_io);
  }
}

void TopSpeedChart::drawWheels(const core::TopSpeedAnswer& answer, core::PowerUnit unit,
                               Extent& extent) {
  const core::TopSpeedModel& model = answer.model;
  for (std::size_t i = 0; i < m_wheel.size(); ++i) {
    QList<QPointF> wheel;
    QList<QPointF> mark;
    const core::TopSpeed& top = answer.topSpeeds[i];
    if (model.isUsable() && HasSpeeds(top)) {
      // While the clutch slips, the wheel's power grows with the speed from none at rest to the
      // stall speed's at the lock-up: a straight line, the force being the same all along.
      wheel.append({0.0, 0.0});
      for (const core::PowerPoint& point : model.wheelCurve()) {
        const double speed = answer.gearings[i].roadSpeed(point.engineSpeed).value();
        wheel.append({speed, core::FromWatts(point.power, unit)});
        extent.highest = std::max(extent.highest, wheel.back().y());
      }
      extent.fastest = std::max(extent.fastest, wheel.back().x());
      if (top.clutchLocks()) {
        mark.append(
            {top.speed, core::FromWatts(model.wheelPower(top.engineSpeed).value_or(0.0), unit)});
      } else if (top.isReached()) {
        const QPointF lockUp = wheel[1];
        mark.append({top.speed, lockUp.y() * top.speed / lockUp.x()});
      }
    }
    m_wheel[i]->replace(wheel);
    m_marks[i]->replace(mark);
  }
}

void TopSpeedChart::drawLogged(const core::TopSpeedAnswer& answer, core::PowerUnit unit,
                               const LoggedCurve* logged, Extent& extent) {
  QList<QPointF> measured;
  if (answer.model.isUsable() && logged != nullptr &&
      (logged->configuration == 1 || logged->configuration == 2)) {
    const core::Gearing& gearing =
        answer.gearings[static_cast<std::size_t>(logged->configuration - 1)];
    for (const core::PowerPoint& point : logged->points) {
      const core::Quantity speed = gearing.roadSpeed(point.engineSpeed);
      if (!speed.isDefined()) {
        break;
      }
      measured.append({speed.value(), core::FromWatts(core::ToWatts(point.power, logged->unit) *
                                                          logged->efficiencyPercent / 100,
                                                      unit)});
      extent.fastest = std::max(extent.fastest, measured.back().x());
      extent.highest = std::max(extent.highest, measured.back().y());
    }
  }
  if (logged != nullptr && !measured.isEmpty()) {
    m_logged->setName(QString::fromUtf8(analysis::kLoggedSeries).arg(logged->configuration));
    m_logged->setColor(ToQColor(ConfigurationColour(logged->configuration)));
  }
  m_logged->replace(measured);
  ShowInLegend(this, m_logged, !measured.isEmpty());
}

void TopSpeedChart::drawRoad(const core::TopSpeedModel& model, core::PowerUnit unit,
                             const std::optional<core::AxisTicks>& speedTicks, Extent& extent) {
  QList<QPointF> road;
  if (speedTicks) {
    const double end = speedTicks->at(speedTicks->count - 1);
    for (int piece = 0; piece <= kRoadPieces; ++piece) {
      const double speed = end * piece / kRoadPieces;
      road.append({speed, core::FromWatts(model.roadLoad().power(
                                              speed / core::kKilometresPerHourPerMetrePerSecond),
                                          unit)});
      // Downhill the road gives power at first; uphill it soon takes more than the engine has,
      // and the plot keeps to the engine's powers.
      extent.lowest = std::min(extent.lowest, road.back().y());
    }
  }
  m_road->replace(road);
}

}  // namespace vorlix::ui
