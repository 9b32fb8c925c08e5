#pragma once

#include <QByteArray>
#include <QString>

namespace vorlix::storage {

// What a path names when it is not a regular file, in French ("un dossier", "un tube nommé
// (FIFO)", "un périphérique en mode caractère", "un lien symbolique"…); empty for a regular
// file, or for a path that names nothing.
QString SpecialFileKind(const QString& path);

// Replaces the file at `path` with `contents` whole or not at all (QSaveFile): a failed write
// leaves the previous file as it was. Only a regular file is written: a symbolic link to one
// writes that file and stays a link; a folder, a pipe, a device, a link to one of them or to
// nothing is refused. Returns what went wrong, in French, or an empty text.
QString WriteWholeFile(const QString& path, const QByteArray& contents);

}  // namespace vorlix::storage
