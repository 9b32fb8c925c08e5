#include "ui/analysis_window/chart_tab.h"

#include <QBuffer>
#include <QChartView>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

#include "core/transmission.h"
#include "ui/analysis_window/analysis_texts.h"
#include "ui/analysis_window/speed_chart.h"
#include "ui/toolkit/message_label.h"
#include "ui/toolkit/whole_file.h"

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

bool IsSvgName(const QString& path) {
  return QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
}

}  // namespace

ChartTab::ChartTab(const AnalysisInputs& inputs, QWidget* parent)
    : QWidget(parent),
      m_inputs(inputs),
      m_chart(new SpeedChart(m_inputs, SpeedChart::Look::Screen)),
      m_imageFolder(QDir::homePath()) {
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
  m_readout->setText(QString::fromUtf8(analysis::kReadoutHint));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_view, 1);
  layout->addWidget(m_readout);

  m_askImagePath = [this](const QString& proposed) {
    const QString png = QString::fromUtf8(analysis::kPngFilter);
    const QString svg = QString::fromUtf8(analysis::kSvgFilter);
    QFileDialog dialog(this, QString::fromUtf8(analysis::kSaveImageTitle), proposed,
                       png + QStringLiteral(";;") + svg);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension takes the one of the kind chosen in the dialog.
    dialog.setDefaultSuffix(QStringLiteral("png"));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, svg](const QString& filter) {
      dialog.setDefaultSuffix(filter == svg ? QStringLiteral("svg") : QStringLiteral("png"));
    });
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
  };
  connect(m_view, &QWidget::customContextMenuRequested, this, &ChartTab::showChartMenu);
}

void ChartTab::refresh() {
  m_chart->refresh();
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
  const QPointF inChart = m_chart->mapFromScene(m_view->mapToScene(viewPosition));
  if (!m_chart->plotArea().contains(inChart)) {
    m_readout->setText(QString::fromUtf8(analysis::kReadoutHint));
    return;
  }
  // A pixel is some 30 rev/min; the readout keeps to round engine speeds the rider can find
  // again.
  const double engineSpeed =
      std::round(m_chart->mapToValue(inChart, m_chart->curve(0)).x() / kPointerStep) * kPointerStep;
  showReadoutAt(engineSpeed);
}

void ChartTab::showReadoutAt(double engineSpeed) {
  m_readout->setText(
      ReadoutText(m_inputs, engineSpeed, drawnSpeed(0, engineSpeed), drawnSpeed(1, engineSpeed)));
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
  const double customSpeed = m_inputs.customEngineSpeed();
  const double last = SpeedChart::kMaxEngineSpeed;
  QStringList sentences;
  for (std::size_t i = 0; i < 2; ++i) {
    sentences << QString::fromUtf8(analysis::kChartAlternative)
                     .arg(QString::number(i + 1),
                          m_inputs.readable(drawnSpeed(i, customSpeed), core::kSpeedDecimals),
                          m_inputs.readable(customSpeed, core::kEngineSpeedDecimals),
                          m_inputs.readable(drawnSpeed(i, last), core::kSpeedDecimals),
                          m_inputs.readable(last, core::kEngineSpeedDecimals));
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
  QString path = m_askImagePath(
      QDir(m_imageFolder)
          .filePath(QString::fromUtf8(analysis::kImageFileName) + QStringLiteral(".png")));
  if (path.isEmpty()) {
    return;
  }
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix != QLatin1String("png") && suffix != QLatin1String("svg")) {
    path += QStringLiteral(".png");
  }
  m_imageFolder = QFileInfo(path).absolutePath();
  const QString problem = writeImage(path);
  if (!problem.isEmpty()) {
    QMessageBox::warning(
        this, QString::fromUtf8(analysis::kSaveImageTitle),
        QString::fromUtf8(analysis::kImageNotSaved).arg(QDir::toNativeSeparators(path), problem));
  }
}

QString ChartTab::writeImage(const QString& path) const {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (IsSvgName(path)) {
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
  return WriteWholeFile(path, bytes);
}

}  // namespace vorlix::ui
