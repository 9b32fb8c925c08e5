#include "ui/charts/chart_pictures.h"

#include <QApplication>
#include <QBuffer>
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QSvgGenerator>
#include <array>

#include "storage/whole_file.h"
#include "ui/charts/picture_texts.h"
#include "ui/toolkit/save_file.h"

namespace vorlix::ui {
namespace {

// The picture's kinds, the one proposed first.
constexpr std::array<SaveFile::Kind, 2> kImageKinds = {{
    {charts::kPngFilter, "png"},
    {charts::kSvgFilter, "svg"},
}};
constexpr std::size_t kSvg = 1;

QString Text(std::string_view text) {
  return QString::fromUtf8(text);
}

}  // namespace

ChartPictures::ChartPictures(QChartView* view, const Names& names, ScreenOnly screenOnly)
    : QObject(view),
      m_view(view),
      m_proposed(names.proposed),
      m_screenOnly(std::move(screenOnly)),
      m_file(
          new SaveFile(names.file, charts::kSaveImageTitle, kImageKinds, QDir::homePath(), this)) {
  m_view->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(m_view, &QWidget::customContextMenuRequested, this, &ChartPictures::showMenu);
}

void ChartPictures::showMenu(const QPoint& viewPosition) {
  QMenu menu(m_view);
  menu.setObjectName(QStringLiteral("ChartMenu"));
  QAction* save = menu.addAction(Text(charts::kSaveImage));
  save->setObjectName(QStringLiteral("SaveChartImage"));
  connect(save, &QAction::triggered, this, &ChartPictures::saveImageClick);
  QAction* copy = menu.addAction(Text(charts::kCopyImage));
  copy->setObjectName(QStringLiteral("CopyChartImage"));
  connect(copy, &QAction::triggered, this, &ChartPictures::copyImageClick);
  // The view maps a context menu to its viewport's coordinates.
  menu.exec(m_view->viewport()->mapToGlobal(viewPosition));
}

void ChartPictures::saveImageClick() {
  QWidget* over = m_view->window();
  m_file->save(
      m_proposed + QStringLiteral(".png"), over,
      [this](const QString& path) { return writeImage(path); },
      [this, over](const QString& path, const QString& problem) {
        if (!problem.isEmpty()) {
          m_file->warn(over, charts::kImageNotSaved, path, problem);
        }
      });
}

void ChartPictures::copyImageClick() {
  QImage image;
  image.loadFromData(picture(false), "PNG");
  QApplication::clipboard()->setImage(image);
}

QByteArray ChartPictures::picture(bool drawing) const {
  // A mark that follows the pointer would stand wherever the right click that asked for the
  // picture fell, or not at all, as the desktop leaves the pointer, with nothing beside it to
  // say what it reads.
  const std::function<void()> showAgain = m_screenOnly ? m_screenOnly() : nullptr;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (drawing) {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(m_view->size());
    svg.setViewBox(m_view->rect());
    // The drawing's printed size is the chart's size on the screen.
    svg.setResolution(m_view->logicalDpiX());
    svg.setTitle(m_view->chart()->title());
    QPainter painter(&svg);
    m_view->render(&painter);
  } else {
    // The view as it is on the screen, pixel for pixel at the screen's own pixel ratio.
    m_view->grab().save(&buffer, "PNG");
  }
  if (showAgain) {
    showAgain();
  }
  return bytes;
}

QString ChartPictures::writeImage(const QString& path) const {
  return storage::WriteWholeFile(path, picture(m_file->isOfKind(path, kSvg)));
}

}  // namespace vorlix::ui
