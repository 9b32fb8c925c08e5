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

// "le fichier dépasse 1 Mio", in whole mebibytes where the bound is some.
QString TooLarge(qint64 maxBytes) {
  constexpr qint64 kMebibyte = 1024 * 1024;
  return QString::fromUtf8(texts::kFileTooLarge)
      .arg(maxBytes % kMebibyte == 0
               ? QString::number(maxBytes / kMebibyte) + QStringLiteral(" Mio")
               : QString::number(maxBytes) + QStringLiteral(" octets"));
}

}  // namespace

FileBytes ReadBoundedFile(const QString& path, FileOrigin origin, qint64 maxBytes) {
  const QFileInfo info(path);
  if (!info.exists()) {
    return Problem(QString::fromUtf8(texts::kFileMissing));
  }
  // Reading a pipe or a device could wait for ever or never end.
  if (!info.isFile()) {
    return Problem(QString::fromUtf8(texts::kNotAFile));
  }
  const bool bounded = origin == FileOrigin::Foreign;
  if (bounded && info.size() > maxBytes) {
    return Problem(TooLarge(maxBytes));
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return Problem(QString::fromUtf8(texts::kCannotOpen).arg(file.errorString()));
  }
  // The file may have grown since its size was read.
  QByteArray bytes = bounded ? file.read(maxBytes + 1) : file.readAll();
  if (bounded && bytes.size() > maxBytes) {
    return Problem(TooLarge(maxBytes));
  }
  return {.bytes = std::move(bytes), .problem = {}};
}

}  // namespace vorlix::storage
