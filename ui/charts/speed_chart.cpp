#include "ui/charts/speed_chart.h"

#include <QCategoryAxis>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/axis_ticks.h"
#include "core/readable_number.h"
#include "ui/charts/chart_axis.h"
#include "ui/configuration/configuration_colours.h"
#include "ui/configuration/configuration_reader.h"
#include "ui/configuration/configuration_texts.h"
#include "ui/toolkit/control_look.h"
#include "ui/toolkit/field_text.h"

namespace vorlix::ui {
namespace {

// The curves of both configurations share one axis with zero, rounded out to its ticks. Speeds
// up to 1E+307 km/h either way keep that axis in the range of a double; a configuration whose
// speeds go beyond has no curve.
constexpr double kLargestDrawnSpeed = 1e307;
// Qt places a point by the plot's height over the axis's span, which a span below 1E-300 would
// carry beyond a double; speeds all that close to zero are drawn flat on an axis from 0 to 1.
constexpr double kSmallestSpan = 1e-300;
constexpr int kSpeedIntervals = 5;
// Labels every 5000 rev/min stay whole on the narrowest chart, the window at its smallest.
constexpr int kEngineTickStep = 5000;
constexpr core::AxisTicks kFlatTicks{0, 0.2, 6};
// Room beside the plot for the half of an axis label that stands past its end, pixels.
constexpr int kLabelRoom = 12;
// The readout's mark: a thin white line, solid where the table's engine speed is dashed, and dots
// wider than the curves they sit on.
constexpr Rgb kReadingLine{255, 255, 255};
constexpr qreal kReadingDotSize = 11;

// A configuration's colour as the curve shows it.
QColor CurveColour(Rgb frame, SpeedChart::Look look) {
  const QColor colour = ToQColor(frame);
  // On white, the light frame colours would hardly show: the same hue, full and deeper.
  return look == SpeedChart::Look::Screen ? colour : QColor::fromHsv(colour.hue(), 255, 190);
}

// On paper the chart's letters stay letters, "fi" as two rather than one ligature, so that a
// PDF's text holds the words as written and a search finds "Configuration".
void KeepLettersApart(QChart* chart) {
  ChangeFonts(chart, [](QFont font) {
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
  });
}

}  // namespace

SpeedChart::SpeedChart(const ConfigurationReader& inputs, Look look) : m_inputs(inputs) {
  setLook(look);
  buildAxes();
  buildCurves(look);
  if (look == Look::Screen) {
    buildReadingMark();
  }
  UseDesktopFont(this);
  if (look == Look::Paper) {
    KeepLettersApart(this);
  }
}

void SpeedChart::setLook(Look look) {
  if (look == Look::Screen) {
    // On the main window's dark grey the configurations keep the exact colours of their frames.
    setTheme(QChart::ChartThemeDark);
    setBackgroundBrush(ToQColor(kDarkGrey));
  } else {
    setTheme(QChart::ChartThemeLight);
    setBackgroundBrush(Qt::white);
    setBackgroundRoundness(0);
  }
  setTitle(QString::fromUtf8(configuration::kChartTitle));
  legend()->setAlignment(Qt::AlignBottom);
  // The last engine speed's label, "20 000", is centred on the plot's right end: the margin
  // leaves room for its right half inside the chart.
  QMargins room = margins();
  room.setRight(room.right() + kLabelRoom);
  setMargins(room);
}

void SpeedChart::buildAxes() {
  m_engineAxis = NumberAxis(configuration::kEngineSpeedAxis);
  SetTicks(m_engineAxis, {0, kEngineTickStep, kMaxEngineSpeed / kEngineTickStep + 1},
           m_inputs.io());
  m_speedAxis = NumberAxis(configuration::kRoadSpeedAxis);
  addAxis(m_engineAxis, Qt::AlignBottom);
  addAxis(m_speedAxis, Qt::AlignLeft);
}

void SpeedChart::addOnAxes(QXYSeries* series) {
  addSeries(series);
  series->attachAxis(m_engineAxis);
  series->attachAxis(m_speedAxis);
}

void SpeedChart::buildCurves(Look look) {
  for (std::size_t i = 0; i < m_speeds.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    m_speeds[i] = LineSeries(QStringLiteral("Vitesse%1").arg(number),
                             QString::fromUtf8(configuration::kConfiguration).arg(number),
                             QPen(CurveColour(ConfigurationColour(number), look), 2));
  }
  m_customSpeed = LineSeries(QStringLiteral("ToursMoteurTableau"), QString(),
                             QPen(look == Look::Screen ? Qt::white : Qt::black, 1, Qt::DashLine));
  for (QLineSeries* series : {m_speeds[0], m_speeds[1], m_customSpeed}) {
    addOnAxes(series);
  }
}

// Added last, drawn over the curves; its series have no entry in the legend.
void SpeedChart::buildReadingMark() {
  m_readingLine =
      LineSeries(QStringLiteral("LectureToursMoteur"), QString(), QPen(ToQColor(kReadingLine), 1));
  addOnAxes(m_readingLine);
  for (std::size_t i = 0; i < m_readingDots.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    auto* dot = new QScatterSeries;
    dot->setObjectName(QStringLiteral("LectureVitesse%1").arg(number));
    dot->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    dot->setMarkerSize(kReadingDotSize);
    dot->setColor(CurveColour(ConfigurationColour(number), Look::Screen));
    dot->setBorderColor(ToQColor(kDarkGrey));
    m_readingDots[i] = dot;
    addOnAxes(dot);
  }
  for (QXYSeries* mark :
       {static_cast<QXYSeries*>(m_readingLine), static_cast<QXYSeries*>(m_readingDots[0]),
        static_cast<QXYSeries*>(m_readingDots[1])}) {
    for (QLegendMarker* entry : legend()->markers(mark)) {
      entry->setVisible(false);
    }
  }
}

void SpeedChart::refresh() {
  // A reading of the curves drawn before is no reading of the new ones.
  hideReading();
  double lowest = 0;
  double highest = 0;
  for (std::size_t i = 0; i < m_speeds.size(); ++i) {
    m_drawn[i] = {.gearing = m_inputs.gearing(static_cast<int>(i) + 1)};
    QList<QPointF> points;
    for (int engineSpeed = 0; engineSpeed <= kMaxEngineSpeed; engineSpeed += kEngineSpeedStep) {
      const core::Quantity speed = speedAt(i, engineSpeed);
      // A configuration that divides by zero has no curve, nor one whose speeds the axis cannot
      // hold; the readout says why.
      if (!speed.isDefined() || !(std::fabs(speed.value()) <= kLargestDrawnSpeed)) {
        m_drawn[i].missing = speed.isDefined() ? core::Undefined::TooLarge : speed.undefined();
        points.clear();
        break;
      }
      points.append({static_cast<double>(engineSpeed), speed.value()});
    }
    for (const QPointF& point : points) {
      lowest = std::min(lowest, point.y());
      highest = std::max(highest, point.y());
    }
    m_speeds[i]->replace(points);
  }
  const bool flat = !(highest - lowest >= kSmallestSpan);
  SetTicks(
      m_speedAxis,
      core::RoundTicks(flat ? 0 : lowest, flat ? 1 : highest, kSpeedIntervals).value_or(kFlatTicks),
      m_inputs.io());

  const double customSpeed = m_inputs.customEngineSpeed();
  m_customSpeed->setName(QString::fromUtf8(configuration::kCustomSpeedSeries)
                             .arg(m_inputs.io().readable(customSpeed, core::kEngineSpeedDecimals)));
  if (core::Quantity(customSpeed).isDefined()) {
    m_customSpeed->replace({{customSpeed, m_speedAxis->min()}, {customSpeed, m_speedAxis->max()}});
  } else {
    m_customSpeed->clear();
  }
}

void SpeedChart::showReading(double engineSpeed) {
  if (m_readingLine == nullptr) {
    return;
  }
  m_reading = engineSpeed;
  m_readingLine->replace({{engineSpeed, m_speedAxis->min()}, {engineSpeed, m_speedAxis->max()}});
  for (std::size_t i = 0; i < m_readingDots.size(); ++i) {
    // A configuration without a curve has no dot: the readout says why.
    const core::Quantity speed = speedAt(i, engineSpeed);
    if (m_speeds[i]->count() > 0 && speed.isDefined()) {
      m_readingDots[i]->replace({{engineSpeed, speed.value()}});
    } else {
      m_readingDots[i]->clear();
    }
  }
}

void SpeedChart::hideReading() {
  if (m_readingLine == nullptr) {
    return;
  }
  m_reading.reset();
  m_readingLine->clear();
  for (QScatterSeries* dot : m_readingDots) {
    dot->clear();
  }
}

core::Quantity SpeedChart::speedAt(std::size_t configuration, double engineSpeed) const {
  const Drawn& drawn = m_drawn[configuration];
  // A curve left out stands for every speed of its configuration.
  if (drawn.missing != core::Undefined::None) {
    return core::Quantity::undefinedBy(drawn.missing);
  }
  return drawn.gearing.roadSpeed(engineSpeed);
}

}  // namespace vorlix::ui
