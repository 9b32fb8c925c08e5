#include "slider.h"

#include <QMouseEvent>

namespace vorlix::ui {

Slider::Slider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  setSingleStep(1);
  setPageStep(5);
  connect(this, &QSlider::valueChanged, this, &Slider::scroll);
}

void Slider::mousePressEvent(QMouseEvent* event) {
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
  emit mouseUp();
}

}  // namespace vorlix::ui
