/*
 * Draws two speed-over-distance curves, each with a scatter mark of its own, against one pair of
 * axes. The constructor creates the axes and the series once and joins them; refresh then only
 * swaps the points inside, so colours, names and attachments stay as they were set. The scale
 * comes from the farthest and the fastest point of both runs taken together, which keeps the
 * curves comparable. The ticks last shown are held beside each axis and handed over with it when
 * new ones are computed.
 */
#include "ui/analysis_window/acceleration/acceleration_chart.h"

#include <QCategoryAxis>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <algorithm>

#include "ui/analysis_window/acceleration/acceleration_texts.h"
#include "ui/charts/chart_axis.h"
#include "ui/configuration/configuration_colours.h"
#include "ui/configuration/configuration_texts.h"
#include "ui/toolkit/control_look.h"

namespace vorlix::ui {
namespace {

constexpr int kIntervals = 5;
constexpr qreal kMarkSize = 11;

}  // namespace

AccelerationChart::AccelerationChart(const FieldText& io) : m_io(io) {
  // The dark grey and the frame colours of the main window, as on the other charts.
  setTheme(QChart::ChartThemeDark);
  setBackgroundBrush(ToQColor(kDarkGrey));
  setTitle(QString::fromUtf8(analysis::kAccelChartTitle));
  legend()->setAlignment(Qt::AlignBottom);
  m_distanceAxis = NumberAxis(analysis::kDistanceAxis);
  m_speedAxis = NumberAxis(configuration::kRoadSpeedAxis);
  addAxis(m_distanceAxis, Qt::AlignBottom);
  addAxis(m_speedAxis, Qt::AlignLeft);
  for (std::size_t i = 0; i < m_runs.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const QColor colour = ToQColor(ConfigurationColour(number));
    m_runs[i] =
        LineSeries(QStringLiteral("Course%1").arg(number),
                   QString::fromUtf8(configuration::kConfiguration).arg(number), QPen(colour, 2));
    m_locks[i] = new QScatterSeries;
    m_locks[i]->setObjectName(QStringLiteral("Blocage%1").arg(number));
    m_locks[i]->setName(QString::fromUtf8(analysis::kLockSeries));
    m_locks[i]->setMarkerSize(kMarkSize);
    m_locks[i]->setColor(colour);
    m_locks[i]->setBorderColor(Qt::white);
  }
  // The curves go in before the marks so that the marks are drawn over them. A series can be
  // attached to an axis only once both belong to the chart, hence addAxis above and addSeries
  // first here.
  for (QXYSeries* series :
       {static_cast<QXYSeries*>(m_runs[0]), static_cast<QXYSeries*>(m_runs[1]),
        static_cast<QXYSeries*>(m_locks[0]), static_cast<QXYSeries*>(m_locks[1])}) {
    addSeries(series);
    series->attachAxis(m_distanceAxis);
    series->attachAxis(m_speedAxis);
  }
  // The legend names the curves; the marks sit on them, in their colours.
  for (QScatterSeries* mark : m_locks) {
    // The legend has markers only for series already added, so this has to follow the loop above.
    for (QLegendMarker* marker : legend()->markers(mark)) {
      marker->setVisible(false);
    }
  }
  UseDesktopFont(this);
}

void AccelerationChart::refresh(const core::AccelerationTabAnswer& answer) {
  double farthest = 0;
  double fastest = 0;
  for (std::size_t i = 0; i < m_runs.size(); ++i) {
    QList<QPointF> run;
    QList<QPointF> lock;
    const core::Acceleration& acceleration = answer.runs[i];
    if (acceleration.reached.isReached()) {
      run.reserve(static_cast<qsizetype>(acceleration.curve.size()));
      for (const core::CurvePoint& point : acceleration.curve) {
        run.append({point.distance, point.speed});
        fastest = std::max(fastest, point.speed);
      }
      if (!run.isEmpty()) {
        // The last point alone gives the distance, which relies on the curve being in order of
        // distance; the speed is compared at each point instead.
        farthest = std::max(farthest, run.back().x());
      }
      // lockPoint is an index into the curve; a value at or past its end means there is nothing to
      // mark, and lock stays empty.
      if (acceleration.lockPoint < acceleration.curve.size()) {
        const core::CurvePoint& at = acceleration.curve[acceleration.lockPoint];
        lock.append({at.distance, at.speed});
      }
    }
    // Done for a run that was not reached too: the empty lists wipe the curve and the mark of the
    // previous answer.
    m_runs[i]->replace(run);
    m_locks[i]->replace(lock);
  }
  // With no run the axes keep what they showed.
  if (farthest > 0 && fastest > 0) {
    SetTicksAgain(m_distanceAxis, m_distanceTicks, core::RoundTicks(0, farthest, kIntervals), m_io);
    SetTicksAgain(m_speedAxis, m_speedTicks, core::RoundTicks(0, fastest, kIntervals), m_io);
  }
}

}  // namespace vorlix::ui
