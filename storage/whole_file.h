#pragma once

#include <QByteArray>
#include <QString>

namespace vorlix::storage {

// Replaces the file at `path` with `contents` whole or not at all (QSaveFile): a failed write
// leaves the previous file as it was. Returns what went wrong, in French, or an empty text.
QString WriteWholeFile(const QString& path, const QByteArray& contents);

}  // namespace vorlix::storage
