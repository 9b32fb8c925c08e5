/*
 * Asks the user where to save a file and returns the chosen path, or an empty string on cancel.
 */
#include "ui/toolkit/menu_actions.h"

#include <QFileDialog>

namespace vorlix::ui {

QString AskSavePath(QWidget* parent, std::string_view title, const QString& proposed,
                    std::string_view filter, const QString& suffix) {
  QFileDialog dialog(parent, QString::fromUtf8(title), proposed, QString::fromUtf8(filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Qt adds this only to a name typed without a suffix.
  dialog.setDefaultSuffix(suffix);
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace vorlix::ui
