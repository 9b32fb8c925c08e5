#pragma once

#include <QSlider>

namespace vorlix::ui {

// A horizontal slider that reports the three events the converter is written against: a mouse
// press anywhere over it (handle or track, any button), the release of that press, and every
// move of its thumb, by mouse or keyboard. The events carry no arguments.
//
// A move that no mouse button holds (a key, the wheel, or an assistive tool setting the value)
// leaves the thumb at rest at once; it is reported as a move and then as settled, as a press
// that moved the thumb there would be by its release.
class Slider : public QSlider {
  Q_OBJECT

 public:
  explicit Slider(QWidget* parent = nullptr);

 signals:
  void mouseDown();
  void mouseUp();
  void scroll();
  void settled();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void valueMoved();

  // From a press over the slider to the release of its last button.
  bool m_mouseHeld = false;
};

}  // namespace vorlix::ui
