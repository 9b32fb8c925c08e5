#include "ui/toolkit/slider.h"

#include <QMouseEvent>

namespace vorlix::ui {

Slider::Slider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  setSingleStep(1);
  setPageStep(5);
  connect(this, &QSlider::valueChanged, this, &Slider::valueMoved);
}

void Slider::valueMoved() {
  emit scroll();
  // Held by the mouse, the thumb settles at the release. Otherwise nothing else will follow
  // this move: not only the keyboard and the wheel but a screen reader too sets the value
  // directly, and none of them goes through a press.
  if (!m_mouseHeld) {
    emit settled();
  }
}

void Slider::mousePressEvent(QMouseEvent* event) {
  m_mouseHeld = true;
  // The press is reported before the thumb moves for it: a press on the track first says
  // "down", then scrolls.
  emit mouseDown();
  QSlider::mousePressEvent(event);
  // QSlider ignores buttons it does not use; taking the press keeps its release here too.
  event->accept();
}

void Slider::mouseReleaseEvent(QMouseEvent* event) {
  QSlider::mouseReleaseEvent(event);
  event->accept();
  m_mouseHeld = event->buttons() != Qt::NoButton;
  emit mouseUp();
}

}  // namespace vorlix::ui
