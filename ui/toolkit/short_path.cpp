#include "ui/toolkit/short_path.h"

#include <QDir>
#include <QFileInfo>

namespace vorlix::ui {

QString ShortPath(const QString& path) {
  const QFileInfo file(path);
  const QFileInfo folder(file.absolutePath());
  // Read from the text alone: the folders need not be there any more.
  if (folder.isRoot() || QFileInfo(folder.absolutePath()).isRoot()) {
    return QDir::toNativeSeparators(file.absoluteFilePath());
  }
  return QDir::toNativeSeparators(QStringLiteral("…/") + folder.fileName() + '/' + file.fileName());
}

}  // namespace vorlix::ui
