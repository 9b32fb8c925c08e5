#include "ui/analysis_window/chart/chart_tab.h"

#include <QChartView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <cmath>
#include <functional>
#include <optional>

#include "ui/analysis_window/chart/chart_texts.h"
#include "ui/charts/chart_pictures.h"
#include "ui/charts/speed_chart.h"
#include "ui/configuration/configuration_reader.h"
#include "ui/toolkit/field_text.h"
#include "ui/toolkit/message_label.h"

namespace vorlix::ui {
namespace {

// The readout's numbers as the rider reads them at a glance, the difference signed; for a speed
// the chart does not hold, the text a field shows for it.
QString ReadoutText(const FieldText& io, double engineSpeed, core::Quantity speed1,
                    core::Quantity speed2) {
  return QString::fromUtf8(analysis::kReadout)
      .arg(io.readable(engineSpeed, core::kEngineSpeedDecimals),
           io.readable(speed1, core::kSpeedDecimals), io.readable(speed2, core::kSpeedDecimals),
           io.readable(core::SpeedDifference(speed1, speed2), core::kSpeedDecimals,
                       core::Sign::Always));
}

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

}  // namespace

ChartTab::ChartTab(const ConfigurationReader& inputs, QWidget* parent)
    : AnalysisTab(parent),
      m_inputs(inputs),
      m_chart(new SpeedChart(m_inputs, SpeedChart::Look::Screen)) {
  m_view = new ChartView(m_chart, this);
  m_view->setObjectName(QStringLiteral("Chart"));
  m_view->setRenderHint(QPainter::Antialiasing);
  m_view->setMinimumSize(480, 320);
  m_view->setAccessibleName(QString::fromUtf8(analysis::kChartName));
  m_view->installEventFilter(this);
  m_view->viewport()->setMouseTracking(true);
  m_view->viewport()->installEventFilter(this);
  // The pictures leave out the readout's mark, which stands where the pointer is.
  new ChartPictures(m_view,
                    {.file = QStringLiteral("ChartImageFile"),
                     .proposed = QString::fromUtf8(analysis::kImageFileName)},
                    [this]() -> std::function<void()> {
                      const std::optional<double> reading = m_chart->reading();
                      m_chart->hideReading();
                      return [this, reading] {
                        if (reading) {
                          m_chart->showReading(*reading);
                        }
                      };
                    });

  m_readout = new MessageLabel(this);
  m_readout->setObjectName(QStringLiteral("ChartReadout"));
  m_readout->setWordWrap(false);
  showReadoutHint();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_view, 1);
  layout->addWidget(m_readout);
}

void ChartTab::refresh() {
  m_chart->refresh();
  showReadoutHint();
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
      showReadoutHint();
    }
  }
  return QWidget::eventFilter(watched, event);
}

void ChartTab::showReadout(const QPoint& viewPosition) {
  const QPointF inChart = m_chart->mapFromScene(m_view->mapToScene(viewPosition));
  if (!m_chart->plotArea().contains(inChart)) {
    showReadoutHint();
    return;
  }
  // A pixel is some 30 rev/min; the readout keeps to round engine speeds the rider can find
  // again.
  const double engineSpeed =
      std::round(m_chart->mapToValue(inChart, m_chart->curve(0)).x() / kPointerStep) * kPointerStep;
  showReadoutAt(engineSpeed);
}

void ChartTab::showReadoutAt(double engineSpeed) {
  m_readout->setQuietly(ReadoutText(m_inputs.io(), engineSpeed, drawnSpeed(0, engineSpeed),
                                    drawnSpeed(1, engineSpeed)));
  m_chart->showReading(engineSpeed);
}

void ChartTab::showReadoutHint() {
  m_readout->setQuietly(QString::fromUtf8(analysis::kReadoutHint));
  m_chart->hideReading();
}

bool ChartTab::moveReadout(int key) {
  constexpr double kLast = SpeedChart::kMaxEngineSpeed;
  switch (key) {
    case Qt::Key_Left:
      m_keyedEngineSpeed = std::max(0.0, m_keyedEngineSpeed - kKeyStep);
      break;
    case Qt::Key_Right:
      m_keyedEngineSpeed = std::min(kLast, m_keyedEngineSpeed + kKeyStep);
      break;
    case Qt::Key_Home:
      m_keyedEngineSpeed = 0;
      break;
    case Qt::Key_End:
      m_keyedEngineSpeed = kLast;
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
  const FieldText& io = m_inputs.io();
  const double customSpeed = m_inputs.customEngineSpeed();
  const double last = SpeedChart::kMaxEngineSpeed;
  QStringList sentences;
  for (std::size_t i = 0; i < 2; ++i) {
    sentences << QString::fromUtf8(analysis::kChartAlternative)
                     .arg(QString::number(i + 1),
                          io.readable(drawnSpeed(i, customSpeed), core::kSpeedDecimals),
                          io.readable(customSpeed, core::kEngineSpeedDecimals),
                          io.readable(drawnSpeed(i, last), core::kSpeedDecimals),
                          io.readable(last, core::kEngineSpeedDecimals));
  }
  sentences << QString::fromUtf8(analysis::kChartKeys);
  return sentences.join(QLatin1Char(' '));
}

core::Quantity ChartTab::drawnSpeed(std::size_t configuration, double engineSpeed) const {
  return m_chart->speedAt(configuration, engineSpeed);
}

}  // namespace vorlix::ui
