/*
 * Sorts the files named on the command line into those whose setups can be offered and those
 * refused with a reason, then tells the refusals. Each name goes through FilePaths first, and the
 * resulting path serves both this read and the later offer, so the FilePaths object must outlive
 * both.
 */
#include "app/offered_files.h"

#include <QFileInfo>
#include <QMessageBox>
#include <cstdio>
#include <string_view>

#include "storage/setup_file.h"

namespace vorlix::app {
namespace {

constexpr qsizetype kListed = 10;

constexpr std::string_view kRefusedOne = "Rien n'a été importé de %1.";
constexpr std::string_view kRefusedMany = "Rien n'a été importé de ces %1 fichiers :\n\n%2";
constexpr std::string_view kRefusedOthers = "… et %1 autres";
constexpr std::string_view kRefusedLine = "Vorlix : rien n'a été importé de %1";

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

OfferedFiles ReadOfferedFiles(const std::vector<QByteArray>& files, FilePaths& paths) {
  OfferedFiles offered;
  for (const QByteArray& file : files) {
    const QString path = paths.openable(file);
    // Read again when it is offered: what it holds then is what the question shows.
    const storage::SetupFileContents contents =
        storage::ReadSetupFile(path, storage::SetupSource::Shared);
    if (contents.problem.isEmpty()) {
      offered.readable.push_back(path);
    } else {
      // For a name reached through a link, this is the link's own name, so the private folder
      // never shows.
      offered.refused << QFileInfo(path).fileName() + QStringLiteral(" : ") + contents.problem;
    }
  }
  return offered;
}

QString RefusedFilesMessage(const QStringList& refused) {
  if (refused.size() == 1) {
    return Text(kRefusedOne).arg(refused.first());
  }
  // At most ten lines: the last says how many more, two at least.
  QStringList listed = refused;
  if (refused.size() > kListed) {
    // With 11 refused, 9 are listed and the last line counts 11 - 9 = 2; with 10, all are listed.
    listed = refused.mid(0, kListed - 1);
    listed << Text(kRefusedOthers).arg(refused.size() - listed.size());
  }
  return Text(kRefusedMany).arg(QString::number(refused.size()), listed.join(QLatin1Char('\n')));
}

void TellRefusedFiles(const QStringList& refused, QWidget* window) {
  if (refused.isEmpty()) {
    return;
  }
  for (const QString& line : refused) {
    std::fprintf(stderr, "%s\n", qPrintable(Text(kRefusedLine).arg(line)));
  }
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Vorlix"), RefusedFilesMessage(refused),
                  QMessageBox::Ok, window);
  box.setObjectName(QStringLiteral("RefusedFiles"));
  // Blocks until the message is closed, so the caller's import questions come after it; the
  // standard error lines are already written.
  box.exec();
}

}  // namespace vorlix::app
