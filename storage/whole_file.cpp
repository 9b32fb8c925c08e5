#include "storage/whole_file.h"

#include <QSaveFile>

#include "storage/storage_texts.h"

namespace vorlix::storage {

QString WriteWholeFile(const QString& path, const QByteArray& contents) {
  QSaveFile file(path);
  // Unbuffered, so that the write below is the one that reaches the disk. Through the buffer,
  // the bytes are written when commit() closes the file, and Qt 6.4 then renames a file that a
  // full disk cut short over the previous one.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return QString::fromUtf8(texts::kWriteFailed).arg(file.errorString());
  }
  const qint64 written = file.write(contents);
  if (written < 0) {
    return QString::fromUtf8(texts::kWriteFailed).arg(file.errorString());
  }
  // QSaveFile removes its unfinished copy; the previous file stays as it was.
  if (written != contents.size()) {
    return QString::fromUtf8(texts::kWriteCut);
  }
  if (!file.commit()) {
    return QString::fromUtf8(texts::kWriteFailed).arg(file.errorString());
  }
  return {};
}

}  // namespace vorlix::storage
