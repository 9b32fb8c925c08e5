#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "app/command_line.h"

class QWidget;

namespace vorlix::app {

// The files named on the command line, each read as its import reads it (ReadSetupFile, within
// its bound), before the window asks anything: those that hold setups are offered in turn, and
// every other one is said, each with its reason, rather than the last alone.
struct OfferedFiles {
  std::vector<QString> readable;  // the paths to offer, in their order
  QStringList refused;            // "manque.vorlix : le fichier n'existe pas", in their order
};
OfferedFiles ReadOfferedFiles(const std::vector<QByteArray>& files, FilePaths& paths);

// What the window says of the files refused: one sentence for one, a list for several (at most
// ten lines, the last saying how many others).
QString RefusedFilesMessage(const QStringList& refused);

// Says it on the standard error, one line a file, and in a message over `window`; nothing when
// no file was refused.
void TellRefusedFiles(const QStringList& refused, QWidget* window);

}  // namespace vorlix::app
