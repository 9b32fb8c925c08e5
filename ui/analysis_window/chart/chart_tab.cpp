#include "ui/analysis_window/chart/chart_tab.h"

#include <QBuffer>
#include <QChartView>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

#include "storage/whole_file.h"
#include "ui/analysis_window/chart/chart_texts.h"
#include "ui/charts/speed_chart.h"
#include "ui/configuration/configuration_reader.h"
#include "ui/toolkit/field_text.h"
#include "ui/toolkit/message_label.h"
#include "ui/toolkit/save_file.h"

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

// The picture's kinds, the one proposed first.
constexpr std::array<SaveFile::Kind, 2> kImageKinds = {{
    {analysis::kPngFilter, "png"},
    {analysis::kSvgFilter, "svg"},
}};
constexpr std::size_t kSvg = 1;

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
      m_chart(new SpeedChart(m_inputs, SpeedChart::Look::Screen)),
      m_imageFile(new SaveFile(QStringLiteral("ChartImageFile"), analysis::kSaveImageTitle,
                               kImageKinds, QDir::homePath(), this)) {
  m_view = new ChartView(m_chart, this);
  m_view->setObjectName(QStringLiteral("Chart"));
  m_view->setRenderHint(QPainter::Antialiasing);
  m_view->setMinimumSize(480, 320);
  m_view->setAccessibleName(QString::fromUtf8(analysis::kChartName));
  m_view->installEventFilter(this);
  m_view->viewport()->setMouseTracking(true);
  m_view->viewport()->installEventFilter(this);
  m_view->setContextMenuPolicy(Qt::CustomContextMenu);

  m_readout = new MessageLabel(this);
  m_readout->setObjectName(QStringLiteral("ChartReadout"));
  m_readout->setWordWrap(false);
  showReadoutHint();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_view, 1);
  layout->addWidget(m_readout);

  connect(m_view, &QWidget::customContextMenuRequested, this, &ChartTab::showChartMenu);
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

void ChartTab::showChartMenu(const QPoint& viewPosition) {
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("ChartMenu"));
  QAction* saveImage = menu.addAction(QString::fromUtf8(analysis::kSaveImage));
  saveImage->setObjectName(QStringLiteral("SaveChartImage"));
  connect(saveImage, &QAction::triggered, this, &ChartTab::saveImageClick);
  // The view maps a context menu to its viewport's coordinates.
  menu.exec(m_view->viewport()->mapToGlobal(viewPosition));
}

void ChartTab::saveImageClick() {
  m_imageFile->save(
      QString::fromUtf8(analysis::kImageFileName) + QStringLiteral(".png"), this,
      [this](const QString& path) { return writeImage(path); },
      [this](const QString& path, const QString& problem) {
        if (!problem.isEmpty()) {
          m_imageFile->warn(this, analysis::kImageNotSaved, path, problem);
        }
      });
}

QString ChartTab::writeImage(const QString& path) const {
  // The picture is the chart without the readout's mark. The mark follows the pointer: it would
  // stand wherever the right click that asked for the picture fell, or not at all, as the desktop
  // leaves the pointer, with no readout beside it to say what it reads.
  const std::optional<double> reading = m_chart->reading();
  m_chart->hideReading();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (m_imageFile->isOfKind(path, kSvg)) {
    QSvgGenerator drawing;
    drawing.setOutputDevice(&buffer);
    drawing.setSize(m_view->size());
    drawing.setViewBox(m_view->rect());
    // The drawing's printed size is the chart's size on the screen.
    drawing.setResolution(m_view->logicalDpiX());
    drawing.setTitle(m_chart->title());
    QPainter painter(&drawing);
    m_view->render(&painter);
  } else {
    // The view as it is on the screen, pixel for pixel at the screen's own pixel ratio.
    m_view->grab().save(&buffer, "PNG");
  }
  if (reading) {
    m_chart->showReading(*reading);
  }
  return storage::WriteWholeFile(path, bytes);
}

}  // namespace vorlix::ui
