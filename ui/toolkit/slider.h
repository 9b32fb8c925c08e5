#pragma once

#include <QSlider>

namespace vorlix::ui {

// A horizontal slider that reports the three events the converter is written against: a mouse
// press anywhere over it (handle or track, any button), the release of that press, and every
// move of its thumb, by mouse or keyboard. The events carry no arguments.
class Slider : public QSlider {
  Q_OBJECT

 public:
  explicit Slider(QWidget* parent = nullptr);

 signals:
  void mouseDown();
  void mouseUp();
  void scroll();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace vorlix::ui
