#include "ui/toolkit/frame.h"

#include <QPainter>

namespace vorlix::ui {

namespace {
constexpr int kCaptionLeft = 8;
constexpr int kCaptionPadding = 2;

// Fills a strip of the frame, clipped to the strip itself. The frame's paint region has a
// hole for every control on it; filling under that region directly makes the raster engine
// build clip spans for all of it (over a megabyte for the speed table's frame), where the
// strip alone clips to one rectangle.
void FillStrip(QPainter& painter, const QRect& strip, const QColor& colour) {
  painter.setClipRect(strip);
  painter.fillRect(strip, colour);
}

// Fills the pixels a one-pixel pen draws around a rectangle (its size plus the pen), edge by
// edge: the line stroker behind drawRect costs more than the whole caption.
void DrawOutline(QPainter& painter, const QRect& r, const QColor& colour) {
  FillStrip(painter, QRect(r.left(), r.top(), r.width() + 1, 1), colour);
  FillStrip(painter, QRect(r.left(), r.top() + r.height(), r.width() + 1, 1), colour);
  FillStrip(painter, QRect(r.left(), r.top(), 1, r.height() + 1), colour);
  FillStrip(painter, QRect(r.left() + r.width(), r.top(), 1, r.height() + 1), colour);
}
}  // namespace

Frame::Frame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void Frame::setCaptionFont(const QFont& font) {
  m_captionFont = font;
  update();
}

void Frame::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QFont caption = captionFont();
  painter.setFont(caption);
  const QFontMetrics metrics(caption);
  const QRect border = rect().adjusted(0, metrics.height() / 2, -1, -1);
  DrawOutline(painter, border.adjusted(0, 0, -1, -1), palette().color(QPalette::Dark));
  DrawOutline(painter, border.adjusted(1, 1, 0, 0), palette().color(QPalette::Light));

  const QRect place(kCaptionLeft, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionPadding,
                    metrics.height());
  FillStrip(painter, place, palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(place, Qt::AlignCenter, title());
}

}  // namespace vorlix::ui
