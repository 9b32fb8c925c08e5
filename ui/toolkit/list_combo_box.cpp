#include "ui/toolkit/list_combo_box.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

namespace vorlix::ui {

void ListComboBox::showPopup() {
  // Qt opens the list at the current index, which stays at the last item picked (or at none)
  // while the rider types.
  QComboBox::showPopup();
  const int item = findText(currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
  const QModelIndex index =
      item < 0 ? QModelIndex() : model()->index(item, modelColumn(), rootModelIndex());
  QAbstractItemView* list = view();
  list->selectionModel()->setCurrentIndex(
      index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  if (index.isValid()) {
    list->scrollTo(index, QAbstractItemView::PositionAtCenter);
  }
}

}  // namespace vorlix::ui
