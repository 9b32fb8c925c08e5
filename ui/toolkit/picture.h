#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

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

// Reads one of the program's own PNG pictures. Naming the format keeps Qt from loading every
// image plugin installed to ask it whether it knows the file.
QPixmap LoadPng(const QString& path);

}  // namespace vorlix::ui
