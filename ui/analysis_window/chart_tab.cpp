#include "chart_tab.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "analysis_texts.h"
#include "axis_ticks.h"
#include "colours.h"
#include "form.h"
#include "message_label.h"
#include "readable_number.h"
#include "transmission.h"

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

// Labels an axis at its ticks in the fields' own number form. Qt would write them in the
// desktop's locale, with its grouping and digits ("2,000" reads 2 in a field), and a huge
// value digit by digit.
void SetTicks(QCategoryAxis* axis, const core::AxisTicks& ticks, const AnalysisInputs& inputs) {
  for (const QString& label : axis->categoriesLabels()) {
    axis->remove(label);
  }
  // Each label marks the upper end of its category; the first category is the lowest tick alone.
  axis->setStartValue(ticks.at(0));
  for (int i = 0; i < ticks.count; ++i) {
    axis->append(inputs.format(ticks.at(i)), ticks.at(i));
  }
  axis->setRange(ticks.at(0), ticks.at(ticks.count - 1));
}

// A value axis whose labels are written by SetTicks.
QCategoryAxis* NumberAxis(std::string_view title) {
  auto* axis = new QCategoryAxis;
  axis->setTitleText(QString::fromUtf8(title));
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  return axis;
}

QLineSeries* SpeedSeries(const QString& objectName, const QString& name, const QPen& pen) {
  auto* series = new QLineSeries;
  series->setObjectName(objectName);
  series->setName(name);
  series->setPen(pen);
  return series;
}

// The chart's theme takes its texts' font from the application's, which the program sets to the
// controls' small one; the chart keeps the desktop's font, which reads better on a plot.
void UseDesktopFont(QChart* chart) {
  const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  const QFont application = QApplication::font();
  if (desktop == application || desktop.pointSizeF() <= 0 || application.pointSizeF() <= 0) {
    return;
  }
  const auto moved = [&](const QFont& font) {
    QFont result = desktop;
    result.setWeight(font.weight());
    result.setItalic(font.italic());
    if (font.pointSizeF() > 0) {
      result.setPointSizeF(font.pointSizeF() * desktop.pointSizeF() / application.pointSizeF());
    }
    return result;
  };
  chart->setTitleFont(moved(chart->titleFont()));
  chart->legend()->setFont(moved(chart->legend()->font()));
  for (QAbstractAxis* axis : chart->axes()) {
    axis->setLabelsFont(moved(axis->labelsFont()));
    axis->setTitleFont(moved(axis->titleFont()));
  }
}

// A number as the chart's text alternative writes it, to be heard at once.
QString Readable(core::Quantity value, int decimals, char separator) {
  return QString::fromStdString(core::FormatReadable(value, decimals, separator));
}

}  // namespace

ChartTab::ChartTab(const AnalysisInputs& inputs, QWidget* parent)
    : QWidget(parent), m_inputs(inputs) {
  auto* chart = new QChart;
  // On the main window's dark grey the configurations keep the exact colours of their frames.
  chart->setTheme(QChart::ChartThemeDark);
  chart->setBackgroundBrush(ToQColor(kDarkGrey));
  chart->setTitle(QString::fromUtf8(analysis::kChartTitle));
  chart->legend()->setAlignment(Qt::AlignBottom);

  m_engineAxis = NumberAxis(analysis::kEngineSpeedAxis);
  SetTicks(m_engineAxis, {0, kEngineTickStep, kMaxEngineSpeed / kEngineTickStep + 1}, m_inputs);
  m_speedAxis = NumberAxis(analysis::kRoadSpeedAxis);
  chart->addAxis(m_engineAxis, Qt::AlignBottom);
  chart->addAxis(m_speedAxis, Qt::AlignLeft);

  const std::array<Rgb, 2> colours = {kLightYellow, kLightOrange};
  for (std::size_t i = 0; i < m_speeds.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    m_speeds[i] = SpeedSeries(QStringLiteral("Vitesse%1").arg(number),
                              QString::fromUtf8(analysis::kConfiguration).arg(number),
                              QPen(ToQColor(colours[i]), 2));
  }
  m_customSpeed = SpeedSeries(QStringLiteral("ToursMoteurTableau"), QString(),
                              QPen(Qt::white, 1, Qt::DashLine));
  for (QLineSeries* series : {m_speeds[0], m_speeds[1], m_customSpeed}) {
    chart->addSeries(series);
    series->attachAxis(m_engineAxis);
    series->attachAxis(m_speedAxis);
  }
  UseDesktopFont(chart);

  m_view = new QChartView(chart, this);
  m_view->setObjectName(QStringLiteral("Chart"));
  m_view->setRenderHint(QPainter::Antialiasing);
  m_view->setMinimumSize(480, 320);
  m_view->setAccessibleName(QString::fromUtf8(analysis::kChartName));
  m_view->installEventFilter(this);
  m_view->viewport()->setMouseTracking(true);
  m_view->viewport()->installEventFilter(this);

  m_readout = new MessageLabel(this);
  m_readout->setObjectName(QStringLiteral("ChartReadout"));
  m_readout->setWordWrap(false);
  m_readout->setText(QString::fromUtf8(analysis::kReadoutHint));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_view, 1);
  layout->addWidget(m_readout);
}

void ChartTab::refresh() {
  double lowest = 0;
  double highest = 0;
  for (std::size_t i = 0; i < m_speeds.size(); ++i) {
    const core::Configuration configuration = m_inputs.read(static_cast<int>(i) + 1);
    m_drawn[i] = {core::CorrectedCircumference(configuration.Tyre),
                  core::GearRatio(configuration.Gear)};
    QList<QPointF> points;
    for (int engineSpeed = 0; engineSpeed <= kMaxEngineSpeed; engineSpeed += kEngineSpeedStep) {
      const core::Quantity speed = drawnSpeed(i, engineSpeed);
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
      m_inputs);

  const double customSpeed = m_inputs.customEngineSpeed();
  m_customSpeed->setName(
      QString::fromUtf8(analysis::kCustomSpeedSeries).arg(m_inputs.format(customSpeed)));
  if (core::Quantity(customSpeed).isDefined()) {
    m_customSpeed->replace({{customSpeed, m_speedAxis->min()}, {customSpeed, m_speedAxis->max()}});
  } else {
    m_customSpeed->clear();
  }
  m_readout->setText(QString::fromUtf8(analysis::kReadoutHint));
  m_view->setAccessibleDescription(textAlternative());
}

bool ChartTab::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_view && event->type() == QEvent::KeyPress &&
      moveReadout(static_cast<QKeyEvent*>(event)->key())) {
    return true;
  }
  if (watched == m_view->viewport()) {
    if (event->type() == QEvent::MouseMove) {
      showReadout(static_cast<QMouseEvent*>(event)->position().toPoint());
    } else if (event->type() == QEvent::Leave) {
      m_readout->setText(QString::fromUtf8(analysis::kReadoutHint));
    }
  }
  return QWidget::eventFilter(watched, event);
}

void ChartTab::showReadout(const QPoint& viewPosition) {
  QChart* chart = m_view->chart();
  const QPointF inChart = chart->mapFromScene(m_view->mapToScene(viewPosition));
  if (!chart->plotArea().contains(inChart)) {
    m_readout->setText(QString::fromUtf8(analysis::kReadoutHint));
    return;
  }
  // A pixel is some 30 rev/min; the readout keeps to round engine speeds the rider can find
  // again.
  const double engineSpeed =
      std::round(chart->mapToValue(inChart, m_speeds[0]).x() / kPointerStep) * kPointerStep;
  showReadoutAt(engineSpeed);
}

void ChartTab::showReadoutAt(double engineSpeed) {
  const core::Quantity speed1 = drawnSpeed(0, engineSpeed);
  const core::Quantity speed2 = drawnSpeed(1, engineSpeed);
  m_readout->setText(QString::fromUtf8(analysis::kReadout)
                         .arg(m_inputs.format(engineSpeed), m_inputs.format(speed1),
                              m_inputs.format(speed2),
                              m_inputs.format(core::SpeedDifference(speed1, speed2))));
}

bool ChartTab::moveReadout(int key) {
  switch (key) {
    case Qt::Key_Left:
      m_keyedEngineSpeed = std::max(0.0, m_keyedEngineSpeed - kKeyStep);
      break;
    case Qt::Key_Right:
      m_keyedEngineSpeed = std::min<double>(kMaxEngineSpeed, m_keyedEngineSpeed + kKeyStep);
      break;
    case Qt::Key_Home:
      m_keyedEngineSpeed = 0;
      break;
    case Qt::Key_End:
      m_keyedEngineSpeed = kMaxEngineSpeed;
      break;
    default:
      return false;
  }
  showReadoutAt(m_keyedEngineSpeed);
  // What a reader says of the focused chart, and what it speaks at once: the readout is a
  // notification, which readers speak when shown.
  m_view->setAccessibleDescription(m_readout->text());
  m_readout->announce();
  return true;
}

QString ChartTab::textAlternative() const {
  const char separator = m_inputs.io().decimalSeparator();
  const double customSpeed = m_inputs.customEngineSpeed();
  QStringList sentences;
  for (std::size_t i = 0; i < m_drawn.size(); ++i) {
    sentences << QString::fromUtf8(analysis::kChartAlternative)
                     .arg(QString::number(i + 1),
                          Readable(drawnSpeed(i, customSpeed), 2, separator),
                          Readable(customSpeed, 0, separator),
                          Readable(drawnSpeed(i, kMaxEngineSpeed), 2, separator),
                          Readable(kMaxEngineSpeed, 0, separator));
  }
  sentences << QString::fromUtf8(analysis::kChartKeys);
  return sentences.join(QLatin1Char(' '));
}

core::Quantity ChartTab::drawnSpeed(std::size_t configuration, double engineSpeed) const {
  const Transmission& drawn = m_drawn[configuration];
  // A curve left out stands for every speed of its configuration.
  if (drawn.missing != core::Undefined::None) {
    return core::Quantity::undefinedBy(drawn.missing);
  }
  return core::RoadSpeed(drawn.correctedCircumference, drawn.ratio, engineSpeed);
}

}  // namespace vorlix::ui
