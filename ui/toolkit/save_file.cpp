/*
 * Asks for a path to save to, makes sure it ends in the suffix of one of the kinds, and hands it
 * to the caller's writer. save() goes through ask(), which calls m_ask: askDialog(), unless
 * setQuestion() put another in its place. The window to open over reaches askDialog() through
 * m_over, set only during that call.
 */
#include "ui/toolkit/save_file.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

namespace vorlix::ui {

// m_kinds copies the views, not their characters: the filter and suffix texts must outlive this
// object. At least one kind is needed, as the first is read unchecked.
SaveFile::SaveFile(const QString& name, std::string_view title, std::span<const Kind> kinds,
                   const QString& folder, QObject* parent)
    : QObject(parent),
      m_title(QString::fromUtf8(title)),
      m_kinds(kinds.begin(), kinds.end()),
      m_folder(folder) {
  setObjectName(name);
  m_ask = [this](const QString& proposed) { return askDialog(proposed); };
}

QString SaveFile::ask(const QString& fileName, QWidget* over) {
  m_over = over;
  const Answer answer = m_ask(QDir(m_folder).filePath(fileName));
  m_over = nullptr;
  QString path = answer.path;
  if (path.isEmpty()) {
    return path;
  }
  bool known = false;
  for (std::size_t i = 0; i < m_kinds.size(); ++i) {
    known = known || isOfKind(path, i);
  }
  if (!known) {
    const std::size_t kind = answer.kind < m_kinds.size() ? answer.kind : 0;
    path += QLatin1Char('.') + QString::fromUtf8(m_kinds[kind].suffix);
  }
  // Kept before anything is written, so a failed write still moves the next proposal here; a
  // cancel, returned above, does not.
  m_folder = QFileInfo(path).absolutePath();
  return path;
}

void SaveFile::save(const QString& fileName, QWidget* over, const Write& write, const Done& done) {
  const QString path = ask(fileName, over);
  if (!path.isEmpty()) {
    done(path, write(path));
  }
}

void SaveFile::warn(QWidget* over, std::string_view text, const QString& path,
                    const QString& problem) const {
  // Both places are filled in one pass, so a "%2" within the path stays as it is.
  QMessageBox::warning(over, m_title,
                       QString::fromUtf8(text).arg(QDir::toNativeSeparators(path), problem));
}

bool SaveFile::isOfKind(const QString& path, std::size_t index) const {
  // Only what follows the last dot counts, in either case: "a.b.PDF" is of kind "pdf".
  return QFileInfo(path).suffix().compare(QString::fromUtf8(m_kinds[index].suffix),
                                          Qt::CaseInsensitive) == 0;
}

SaveFile::Answer SaveFile::askDialog(const QString& proposed) const {
  QStringList filters;
  for (const Kind& kind : m_kinds) {
    filters << QString::fromUtf8(kind.filter);
  }
  QFileDialog dialog(m_over, m_title, proposed, filters.join(QStringLiteral(";;")));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without a suffix takes the one of the kind chosen in the dialog; the dialog
  // asks before replacing a file of that name.
  dialog.setDefaultSuffix(QString::fromUtf8(m_kinds.front().suffix));
  connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
    if (const auto kind = filters.indexOf(filter); kind >= 0) {
      dialog.setDefaultSuffix(QString::fromUtf8(m_kinds[static_cast<std::size_t>(kind)].suffix));
    }
  });
  if (dialog.exec() != QDialog::Accepted) {
    return {};
  }
  // filters follows the order of m_kinds, so a position in one is the kind's index in the other; a
  // filter not found (-1) counts as the first.
  const auto kind = filters.indexOf(dialog.selectedNameFilter());
  return {dialog.selectedFiles().value(0), kind < 0 ? 0 : static_cast<std::size_t>(kind)};
}

}  // namespace vorlix::ui
