#pragma once

#include <QByteArray>
#include <QString>

namespace vorlix::storage {

// A file that may come from anyone (a shared setup, an engine's power curve) is read only when it
// is at most this long unless its reader says otherwise.
inline constexpr qint64 kMaxForeignFileBytes = 1024 * 1024;

// Where a file comes from: the program's own files are read whatever their size.
enum class FileOrigin { Own, Foreign };

// The bytes of a file, or what is wrong with it, in French, to be shown as it is.
struct FileBytes {
  QByteArray bytes;
  QString problem;  // empty when the file was read
};

// Reads a regular file whole, or a link to one. A missing file, a pipe or a device (which could
// wait for ever or never end), a file that cannot be opened and a foreign file above `maxBytes`
// are refused. What is checked is what the name opened: a pipe put in the file's place at any
// moment is refused at once, never waited on.
FileBytes ReadBoundedFile(const QString& path, FileOrigin origin,
                          qint64 maxBytes = kMaxForeignFileBytes);

}  // namespace vorlix::storage
