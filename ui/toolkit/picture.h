#pragma once

#include <QLabel>

namespace vorlix::ui {

// A picture that reports a click: a left press and its release over the picture.
class Picture : public QLabel {
  Q_OBJECT

 public:
  explicit Picture(QWidget* parent = nullptr);

  // Does what a click of the mouse does, for an assistive tool that presses the picture.
  void click();

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool m_pressed = false;
};

}  // namespace vorlix::ui
