/*
 * Turns a left press and release on a label into a clicked signal, and decodes PNG files into
 * pixmaps.
 */
#include "ui/toolkit/picture.h"

#include <QImageReader>
#include <QMouseEvent>

namespace vorlix::ui {

Picture::Picture(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Picture::click() {
  emit clicked();
}

void Picture::mousePressEvent(QMouseEvent* event) {
  m_pressed = event->button() == Qt::LeftButton;
  event->accept();
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
  // Qt sends the release to the widget that took the press, even outside it, so dragging off the
  // picture cancels the click.
  const bool isClick = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
  m_pressed = false;
  event->accept();
  if (isClick) {
    click();
  }
}

QPixmap LoadPng(const QString& path) {
  QImageReader reader(path, "png");
  // Without detection, data that is not PNG yields a null pixmap.
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

}  // namespace vorlix::ui
