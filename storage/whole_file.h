#pragma once

#include <QByteArray>
#include <QString>

namespace vorlix::storage {

enum class Links { Followed, Kept };

// What a path names when it is not a regular file, in French ("un dossier", "un tube nommé
// (FIFO)", "un périphérique en mode caractère"…, "un lien symbolique" when links are kept);
// empty for a regular file, or for a path that names nothing.
QString SpecialFileKind(const QString& path, Links links);

// Replaces the file at `path` with `contents` whole or not at all (QSaveFile): a failed write
// leaves the previous file as it was. Returns what went wrong, in French, or an empty text.
QString WriteWholeFile(const QString& path, const QByteArray& contents);

}  // namespace vorlix::storage
