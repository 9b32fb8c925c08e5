#pragma once

#include <QComboBox>

namespace vorlix::ui {

// An editable combo box over a fixed list whose list opens at the item its edit text names:
// scrolled to it and highlighting it, or highlighting nothing when no item has that text. The
// edit text and the current index stay as they are until the rider picks an item.
class ListComboBox : public QComboBox {
  Q_OBJECT

 public:
  using QComboBox::QComboBox;

  void showPopup() override;
};

}  // namespace vorlix::ui
