#include "frame.h"

#include <QPainter>

namespace vorlix::ui {

namespace {
constexpr int kCaptionLeft = 8;
constexpr int kCaptionPadding = 2;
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
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawRect(border.adjusted(0, 0, -1, -1));
  painter.setPen(palette().color(QPalette::Light));
  painter.drawRect(border.adjusted(1, 1, 0, 0));

  const QRect place(kCaptionLeft, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionPadding,
                    metrics.height());
  painter.fillRect(place, palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(place, Qt::AlignCenter, title());
}

}  // namespace vorlix::ui
