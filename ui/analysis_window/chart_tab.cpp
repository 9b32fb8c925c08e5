#include "chart_tab.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QFontDatabase>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPen>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "analysis_texts.h"
#include "colours.h"
#include "form.h"
#include "transmission.h"

namespace vorlix::ui {
namespace {

// The chart's view. Qt's view lays its chart out at each size it is given, and a layout measures
// and sets every text of the chart. When the window is first shown, the tab widget gives its page
// the page's size hint before placing it at its real size, so the chart would be laid out at both
// before its first paint: a size given before the viewport is on screen only reaches the chart
// through a queued call, which the real size, given on screen and laid out at once, makes
// unneeded. The scene shows its items through a queued call of its own, and showing the legend
// lays the chart out again; after the first layout both are done at once, so that the first
// paint is the chart's only one.
class ChartView : public QChartView {
 public:
  using QChartView::QChartView;

 protected:
  void resizeEvent(QResizeEvent* event) override {
    // A scroll area's handler runs for its viewport's sizes.
    if (viewport()->isVisible()) {
      layOutChart(event);
      return;
    }
    QGraphicsView::resizeEvent(event);
    if (!m_layoutQueued) {
      m_layoutQueued = true;
      QMetaObject::invokeMethod(
          this,
          [this] {
            if (m_layoutQueued) {
              QResizeEvent resize(viewport()->size(), viewport()->size());
              layOutChart(&resize);
            }
          },
          Qt::QueuedConnection);
    }
  }

 private:
  void layOutChart(QResizeEvent* event) {
    m_layoutQueued = false;
    QChartView::resizeEvent(event);
    if (!m_laidOut) {
      m_laidOut = true;
      QCoreApplication::sendPostedEvents(scene(), QEvent::MetaCall);
      QCoreApplication::sendPostedEvents(chart(), QEvent::LayoutRequest);
    }
  }

  bool m_layoutQueued = false;
  bool m_laidOut = false;
};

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

}  // namespace

ChartTab::ChartTab(const AnalysisInputs& inputs, QWidget* parent)
    : QWidget(parent), m_inputs(inputs) {
  auto* chart = new QChart;
  // On the main window's dark grey the configurations keep the exact colours of their frames.
  chart->setTheme(QChart::ChartThemeDark);
  chart->setBackgroundBrush(ToQColor(kDarkGrey));
  chart->setTitle(QString::fromUtf8(analysis::kChartTitle));
  chart->setLocalizeNumbers(true);
  chart->legend()->setAlignment(Qt::AlignBottom);

  m_engineAxis = new QValueAxis;
  m_engineAxis->setTitleText(QString::fromUtf8(analysis::kEngineSpeedAxis));
  m_engineAxis->setRange(0, kMaxEngineSpeed);
  m_engineAxis->setTickCount(kMaxEngineSpeed / (2 * kEngineSpeedStep) + 1);
  m_engineAxis->setLabelFormat(QStringLiteral("%.0f"));
  m_speedAxis = new QValueAxis;
  m_speedAxis->setTitleText(QString::fromUtf8(analysis::kRoadSpeedAxis));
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

  m_view = new ChartView(chart, this);
  m_view->setObjectName(QStringLiteral("Chart"));
  m_view->setRenderHint(QPainter::Antialiasing);
  m_view->setMinimumSize(480, 320);
  m_view->viewport()->setMouseTracking(true);
  m_view->viewport()->installEventFilter(this);

  m_readout = new QLabel(QString::fromUtf8(analysis::kReadoutHint), this);
  m_readout->setObjectName(QStringLiteral("ChartReadout"));
  m_readout->setTextInteractionFlags(Qt::TextSelectableByMouse);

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
      const core::Quantity speed =
          core::RoadSpeed(m_drawn[i].correctedCircumference, m_drawn[i].ratio, engineSpeed);
      // A configuration that divides by zero has no curve; the readout says why.
      if (speed.isDefined()) {
        points.append({static_cast<double>(engineSpeed), speed.value()});
        lowest = std::min(lowest, speed.value());
        highest = std::max(highest, speed.value());
      }
    }
    m_speeds[i]->replace(points);
  }
  m_speedAxis->setRange(lowest, highest > lowest ? highest : lowest + 1);
  m_speedAxis->applyNiceNumbers();
  // As many decimals as the ticks' spacing needs, so that no two labels read the same.
  const double spacing = (m_speedAxis->max() - m_speedAxis->min()) / (m_speedAxis->tickCount() - 1);
  const int decimals = std::clamp(-static_cast<int>(std::floor(std::log10(spacing))), 0, 15);
  m_speedAxis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));

  const double customSpeed = m_inputs.customEngineSpeed();
  m_customSpeed->setName(
      QString::fromUtf8(analysis::kCustomSpeedSeries).arg(m_inputs.format(customSpeed)));
  if (core::Quantity(customSpeed).isDefined()) {
    m_customSpeed->replace({{customSpeed, m_speedAxis->min()}, {customSpeed, m_speedAxis->max()}});
  } else {
    m_customSpeed->clear();
  }
  m_readout->setText(QString::fromUtf8(analysis::kReadoutHint));
}

bool ChartTab::eventFilter(QObject* watched, QEvent* event) {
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
  const core::Quantity speed1 =
      core::RoadSpeed(m_drawn[0].correctedCircumference, m_drawn[0].ratio, engineSpeed);
  const core::Quantity speed2 =
      core::RoadSpeed(m_drawn[1].correctedCircumference, m_drawn[1].ratio, engineSpeed);
  m_readout->setText(QString::fromUtf8(analysis::kReadout)
                         .arg(m_inputs.format(engineSpeed), m_inputs.format(speed1),
                              m_inputs.format(speed2),
                              m_inputs.format(core::SpeedDifference(speed1, speed2))));
}

}  // namespace vorlix::ui
