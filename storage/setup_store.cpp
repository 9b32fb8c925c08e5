#include "storage/setup_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include "core/readable_number.h"
#include "storage/bounded_file.h"
#include "storage/setup_file.h"
#include "storage/storage_texts.h"
#include "storage/whole_file.h"

namespace vorlix::storage {
namespace {

QString Shown(const QString& path) {
  return QDir::toNativeSeparators(path);
}

}  // namespace

QString LastSessionName(int configuration) {
  return QString::fromUtf8(texts::kLastSessionName).arg(configuration);
}

bool IsLastSessionName(const QString& name) {
  for (int configuration = 1; configuration <= kConfigurations; ++configuration) {
    if (FoldedName(name.toStdString()) ==
        FoldedName(LastSessionName(configuration).toStdString())) {
      return true;
    }
  }
  return false;
}

QString SetupStore::defaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/setups.json");
}

SetupStore::SetupStore(const QString& path, std::chrono::milliseconds lockWait)
    : m_path(path), m_lockWait(lockWait), m_written(makeList()), m_setups(makeList()) {
  if (!QFileInfo::exists(m_path)) {
    return;
  }
  // QSaveFile replaces the file in one step, so it is read whole without the lock.
  const SetupFileContents contents = ReadSetupFile(m_path, SetupSource::Store);
  if (!contents.problem.isEmpty()) {
    m_readProblem = QString::fromUtf8(texts::kStoreUnreadable).arg(Shown(m_path), contents.problem);
    m_readReason = contents.problem;
    return;
  }
  m_written = makeList(contents.setups);
  m_setups = m_written;
}

SetupStore::Saved SetupStore::save(const std::vector<core::SetupChange>& changes) {
  // A change that no save could ever write is refused now, rather than kept to block the next.
  for (const core::SetupChange& change : changes) {
    if (change.kind == core::SetupChange::Kind::Remove) {
      continue;
    }
    if (const QString problem = UnwritableSetupProblem(change.setup); !problem.isEmpty()) {
      return refused(QString::fromUtf8(texts::kCouldNotReadBack).arg(problem));
    }
  }
  Saved saved;
  m_pending.insert(m_pending.end(), changes.begin(), changes.end());
  QLockFile lock(m_path + QStringLiteral(".lock"));
  QString problem = lockAndRead(lock, saved.note);

  core::SetupList result = replayed(changes.size(), saved.applied);
  // Changes that would take the list beyond its limit are refused whole; a list that is beyond
  // it already, written so by another program, can still shrink.
  if (const std::size_t count = riderSetups(result);
      count > kMaxSetups && count > riderSetups(m_written)) {
    m_pending.resize(m_pending.size() - changes.size());
    std::vector<core::AppliedChange> earlier;
    m_setups = replayed(0, earlier);
    return refused(
        QString::fromUtf8(texts::kStoreFull)
            .arg(QString::fromStdString(core::FormatReadable(static_cast<double>(count), 0, ',')),
                 QString::fromStdString(core::FormatReadable(kMaxSetups, 0, ','))));
  }
  if (problem.isEmpty()) {
    problem = WriteSetupFile(m_path, result.setups());
  }
  if (problem.isEmpty()) {
    m_written = result;
    m_pending.clear();
  } else {
    saved.problem = QString::fromUtf8(texts::kStoreNotWritten).arg(Shown(m_path), problem);
    saved.reason = problem;
  }
  m_setups = result;
  return saved;
}

core::SetupList SetupStore::replayed(std::size_t last,
                                     std::vector<core::AppliedChange>& applied) const {
  core::SetupList result = m_written;
  for (std::size_t i = 0; i < m_pending.size(); ++i) {
    core::AppliedChange change = result.apply(m_pending[i]);
    if (i + last >= m_pending.size()) {
      applied.push_back(std::move(change));
    }
  }
  return result;
}

SetupStore::Saved SetupStore::refused(const QString& reason) const {
  return {.applied = {},
          .problem = QString::fromUtf8(texts::kNothingSaved).arg(Shown(m_path), reason),
          .reason = reason,
          .note = {}};
}

SetupStore::Saved SetupStore::keepLastSession(
    const std::array<core::SetupTexts, kConfigurations>& texts, char decimalSeparator) {
  std::vector<core::SetupChange> changes;
  for (int configuration = 1; configuration <= kConfigurations; ++configuration) {
    changes.push_back({.kind = core::SetupChange::Kind::Overwrite,
                       .setup = {.name = LastSessionName(configuration).toStdString(),
                                 .texts = texts[static_cast<std::size_t>(configuration - 1)],
                                 .savedAt = QDateTime::currentMSecsSinceEpoch(),
                                 .decimalSeparator = decimalSeparator},
                       .seen = std::nullopt});
  }
  Saved saved = m_readProblem.isEmpty()
                    ? save(changes)
                    : refused(QString::fromUtf8(storage::texts::kStoreNotRead).arg(m_readReason));
  if (!saved.problem.isEmpty()) {
    // The program is ending: the rider is told at the next start. Where the note cannot be
    // written either (a folder that cannot be made), the caller's line on the standard error is
    // all that says it.
    const QString note =
        QString::fromUtf8(storage::texts::kSessionNotKept)
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy 'à' HH:mm")),
                 Shown(m_path), saved.reason);
    WriteWholeFile(notePath(), note.toUtf8());
  }
  return saved;
}

QString SetupStore::takeStartMessage() {
  QStringList message;
  if (!m_readProblem.isEmpty()) {
    message << m_readProblem;
  }
  const QString note = notePath();
  if (const FileBytes bytes = ReadBoundedFile(note, FileOrigin::Foreign, kMaxNoteBytes);
      bytes.problem.isEmpty()) {
    message << QString::fromUtf8(bytes.bytes).trimmed();
    QFile::remove(note);
  }
  return message.join(QLatin1Char('\n'));
}

QString SetupStore::lockAndRead(QLockFile& lock, QString& note) {
  const QString folder = QFileInfo(m_path).absolutePath();
  if (!QDir().mkpath(folder)) {
    return QString::fromUtf8(texts::kNoFolder).arg(Shown(folder));
  }
  // Reading a lock that is a pipe would wait for ever; one that is a folder would never go.
  if (const QString kind = SpecialFileKind(lock.fileName()); !kind.isEmpty()) {
    return QString::fromUtf8(texts::kLockNotAFile).arg(Shown(lock.fileName()), kind);
  }
  // Qt takes a lock that names a holder no longer running for stale at once. One that names
  // none (empty, or cut short by a kill) is stale too, once older than the moment a running
  // Vorlix takes between making the lock and writing its name in it; a running holder keeps
  // its lock all the same, for Qt removes a stale lock only once it can lock it itself.
  lock.setStaleLockTime(kStaleLockAge);
  if (!lock.tryLock(m_lockWait)) {
    if (lock.error() != QLockFile::LockFailedError) {
      return QString::fromUtf8(texts::kLockRefused).arg(Shown(lock.fileName()));
    }
    qint64 holder = 0;
    if (!lock.getLockInfo(&holder, nullptr, nullptr)) {
      return QString::fromUtf8(texts::kLocked);
    }
    return QString::fromUtf8(texts::kLockedBy)
        .arg(QString::number(holder), QString::number(m_lockWait.count()));
  }
  if (!QFileInfo::exists(m_path)) {
    m_written = makeList();
    return {};
  }
  const SetupFileContents contents = ReadSetupFile(m_path, SetupSource::Store);
  if (contents.problem.isEmpty()) {
    m_written = makeList(contents.setups);
    return {};
  }
  // What the file held is kept, under a name of its own; the setups last read from it, if any,
  // are written anew.
  const QString aside = asidePath();
  if (!QFile::rename(m_path, aside)) {
    return QString::fromUtf8(texts::kNotSetAside);
  }
  note = QString::fromUtf8(texts::kStoreSetAside).arg(Shown(aside));
  return {};
}

QString SetupStore::asidePath() const {
  const QFileInfo store(m_path);
  const QString stem = store.absolutePath() + QLatin1Char('/') + store.completeBaseName() +
                       QStringLiteral("-unreadable-") +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
  QString aside = stem + QStringLiteral(".json");
  for (int number = 2; QFileInfo::exists(aside); ++number) {
    aside = stem + QStringLiteral("-%1.json").arg(number);
  }
  return aside;
}

QString SetupStore::notePath() const {
  const QFileInfo store(m_path);
  return store.absolutePath() + QLatin1Char('/') + store.completeBaseName() +
         QStringLiteral("-last-session-not-kept.txt");
}

std::size_t SetupStore::riderSetups(const core::SetupList& list) {
  std::size_t own = 0;
  for (int configuration = 1; configuration <= kConfigurations; ++configuration) {
    own += list.find(LastSessionName(configuration).toStdString()) != nullptr ? 1 : 0;
  }
  return list.size() - own;
}

core::SetupList SetupStore::makeList(const std::vector<core::Setup>& setups) {
  core::SetupList list(FoldedName, setups);
  for (int configuration = 1; configuration <= kConfigurations; ++configuration) {
    list.reserve(LastSessionName(configuration).toStdString());
  }
  return list;
}

}  // namespace vorlix::storage
