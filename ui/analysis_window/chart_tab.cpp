#include "chart_tab.h"

#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

#include "analysis_texts.h"
#include "speed_chart.h"
#include "transmission.h"

namespace vorlix::ui {
namespace {

// The readout's numbers as the rider reads them at a glance, the difference signed; for a speed
// the chart does not hold, the text a field shows for it.
QString ReadoutText(const AnalysisInputs& inputs, double engineSpeed, core::Quantity speed1,
                    core::Quantity speed2) {
  return QString::fromUtf8(analysis::kReadout)
      .arg(inputs.readable(engineSpeed, core::kEngineSpeedDecimals),
           inputs.readable(speed1, core::kSpeedDecimals),
           inputs.readable(speed2, core::kSpeedDecimals),
           inputs.readable(core::SpeedDifference(speed1, speed2), core::kSpeedDecimals,
                           core::Sign::Always));
}

}  // namespace

ChartTab::ChartTab(const AnalysisInputs& inputs, QWidget* parent)
    : QWidget(parent),
      m_inputs(inputs),
      m_chart(new SpeedChart(m_inputs, SpeedChart::Look::Screen)) {
  m_view = new QChartView(m_chart, this);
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
  m_chart->refresh();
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
  const QPointF inChart = m_chart->mapFromScene(m_view->mapToScene(viewPosition));
  if (!m_chart->plotArea().contains(inChart)) {
    m_readout->setText(QString::fromUtf8(analysis::kReadoutHint));
    return;
  }
  // A pixel is some 30 rev/min; the readout keeps to round engine speeds the rider can find
  // again.
  const double engineSpeed =
      std::round(m_chart->mapToValue(inChart, m_chart->curve(0)).x() / kPointerStep) * kPointerStep;
  m_readout->setText(
      ReadoutText(m_inputs, engineSpeed, drawnSpeed(0, engineSpeed), drawnSpeed(1, engineSpeed)));
}

core::Quantity ChartTab::drawnSpeed(std::size_t configuration, double engineSpeed) const {
  return m_chart->speedAt(configuration, engineSpeed);
}

}  // namespace vorlix::ui
