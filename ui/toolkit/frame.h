#pragma once

#include <QGroupBox>

namespace vorlix::ui {

// A captioned frame drawn flat in its own back colour, with an etched border and the caption
// on its top edge, so that labels on the frame's colour blend into it. (The platform style
// would shade the inside of a group box and leave the labels standing out.)
class Frame : public QGroupBox {
  Q_OBJECT

 public:
  Frame(const QString& caption, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace vorlix::ui
