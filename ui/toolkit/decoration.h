#pragma once

#include <QWidget>

namespace vorlix::ui {

// A control that is only drawn, such as a line of the speed table's grid: it says nothing to a
// user, so assistive tools do not list it among its parent's children (accessible_interfaces.h).
class Decoration : public QWidget {
  Q_OBJECT

 public:
  explicit Decoration(QWidget* parent) : QWidget(parent) {}
};

}  // namespace vorlix::ui
