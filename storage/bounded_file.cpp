#include "storage/bounded_file.h"

#include <QFile>
#include <QFileInfo>
#include <string_view>

#include "storage/storage_texts.h"

namespace vorlix::storage {
namespace {

FileBytes Problem(const QString& problem) {
  return {.bytes = {}, .problem = problem};
}

}  // namespace

FileBytes ReadBoundedFile(const QString& path, FileOrigin origin) {
  const QFileInfo info(path);
  if (!info.exists()) {
    return Problem(QString::fromUtf8(texts::kFileMissing));
  }
  // Reading a pipe or a device could wait for ever or never end.
  if (!info.isFile()) {
    return Problem(QString::fromUtf8(texts::kNotAFile));
  }
  const bool bounded = origin == FileOrigin::Foreign;
  if (bounded && info.size() > kMaxForeignFileBytes) {
    return Problem(QString::fromUtf8(texts::kFileTooLarge));
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return Problem(QString::fromUtf8(texts::kCannotOpen).arg(file.errorString()));
  }
  // The file may have grown since its size was read.
  QByteArray bytes = bounded ? file.read(kMaxForeignFileBytes + 1) : file.readAll();
  if (bounded && bytes.size() > kMaxForeignFileBytes) {
    return Problem(QString::fromUtf8(texts::kFileTooLarge));
  }
  return {.bytes = std::move(bytes), .problem = {}};
}

}  // namespace vorlix::storage
