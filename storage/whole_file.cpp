#include "storage/whole_file.h"

#include <sys/stat.h>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <string_view>

#include "storage/storage_texts.h"

namespace vorlix::storage {

QString SpecialFileKind(const QString& path) {
  struct stat status {};
  if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode)) {
    return {};
  }
  std::string_view kind = texts::kSpecialFile;
  if (S_ISDIR(status.st_mode)) {
    kind = texts::kFolder;
  } else if (S_ISFIFO(status.st_mode)) {
    kind = texts::kFifo;
  } else if (S_ISCHR(status.st_mode)) {
    kind = texts::kCharacterDevice;
  } else if (S_ISBLK(status.st_mode)) {
    kind = texts::kBlockDevice;
  } else if (S_ISSOCK(status.st_mode)) {
    kind = texts::kSocket;
  } else if (S_ISLNK(status.st_mode)) {
    kind = texts::kSymbolicLink;
  }
  return QString::fromUtf8(kind);
}

QString WriteWholeFile(const QString& path, const QByteArray& contents) {
  // QSaveFile replaces the path it is given with a new file: a link would become a file, and a
  // device or a pipe a file in its place. A link is written through, to its file.
  QString target = path;
  if (const QFileInfo info(path); info.isSymLink()) {
    target = info.canonicalFilePath();
    if (target.isEmpty()) {
      return QString::fromUtf8(texts::kLinkToNothing).arg(info.symLinkTarget());
    }
    if (const QString kind = SpecialFileKind(target); !kind.isEmpty()) {
      return QString::fromUtf8(texts::kLinkToSpecialFile).arg(target, kind);
    }
  }
  if (const QString kind = SpecialFileKind(target); !kind.isEmpty()) {
    return QString::fromUtf8(texts::kSpecialFileRefused).arg(kind);
  }
  QSaveFile file(target);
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
