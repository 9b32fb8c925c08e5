#include "storage/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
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
  // Opened first, and what is open is looked at: a name looked at, then opened, may be a pipe by
  // the time it opens, and the open of a pipe waits for a program to write into it. Without
  // blocking, that open returns at once; a link is followed to what it names.
  const int descriptor =
      ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) {
    const int error = errno;
    return Problem(error == ENOENT || error == ENOTDIR
                       ? QString::fromUtf8(texts::kFileMissing)
                       : QString::fromUtf8(texts::kCannotOpen).arg(qt_error_string(error)));
  }
  QFile file;
  if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(descriptor);
    return Problem(QString::fromUtf8(texts::kCannotOpen).arg(file.errorString()));
  }
  // Reading a pipe or a device could wait for ever or never end.
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    return Problem(QString::fromUtf8(texts::kNotAFile));
  }
  // A regular file is read as any other; only the open had to return at once.
  if (const int flags = ::fcntl(descriptor, F_GETFL);
      flags < 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    return Problem(QString::fromUtf8(texts::kCannotOpen).arg(qt_error_string(errno)));
  }
  const bool bounded = origin == FileOrigin::Foreign;
  if (bounded && status.st_size > maxBytes) {
    return Problem(TooLarge(maxBytes));
  }
  // The file may have grown since its size was read.
  QByteArray bytes = bounded ? file.read(maxBytes + 1) : file.readAll();
  if (bounded && bytes.size() > maxBytes) {
    return Problem(TooLarge(maxBytes));
  }
  return {.bytes = std::move(bytes), .problem = {}};
}

}  // namespace vorlix::storage
