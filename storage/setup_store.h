#pragma once

#include <QString>
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "core/setup.h"

class QLockFile;

namespace vorlix::storage {

// The program keeps each configuration's texts of the session that ended last as a setup of
// its own, "Dernière session, configuration 1" and "… 2". Those names are the program's: a
// rider's setup never takes one (an imported setup of that name gets " (2)").
inline constexpr int kConfigurations = 2;
QString LastSessionName(int configuration);
// Whether a name is one of those, whatever its case.
bool IsLastSessionName(const QString& name);

// The rider's setups, kept in one file that every Vorlix running at the same time shares. Each
// save takes a lock on the file, reads it again, replays on its contents the changes not yet
// written (so that what another Vorlix wrote meanwhile stays), and replaces it whole. A change
// that cannot be written is kept in memory and goes with the next save. A file that cannot be
// read is never written over: the first save sets it aside under a dated name.
class SetupStore {
 public:
  // setups.json in the user's data folder.
  static QString defaultPath();

  // How long a save waits for another Vorlix that holds the lock: its own saves take a few
  // milliseconds, and the window waits meanwhile.
  static constexpr std::chrono::milliseconds kLockWait{1000};
  // A lock that names no holder is stale once this old.
  static constexpr std::chrono::milliseconds kStaleLockAge{100};

  // The most setups of the rider's the list keeps, the last session's two besides. A rider
  // keeps tens; at this many a save or an import still takes a moment, and one that would go
  // beyond is refused, with the count it would make.
  static constexpr std::size_t kMaxSetups = 10'000;
  // The longest note of a session not kept that is shown: the program writes a line.
  static constexpr qint64 kMaxNoteBytes = 64 * 1024;

  explicit SetupStore(const QString& path, std::chrono::milliseconds lockWait = kLockWait);

  const QString& path() const { return m_path; }
  // Newest first.
  const std::vector<core::Setup>& setups() const { return m_setups.setups(); }
  const core::SetupList& list() const { return m_setups; }
  // Why the file could not be read when the store was made, in French; empty when it was read
  // or did not exist yet.
  const QString& readProblem() const { return m_readProblem; }
  // What "Réglages" says when it opens, in French: why the file could not be read, and that the
  // last session was not kept when the program last ended (keepLastSession) and why. That note
  // is said once: it is removed as it is taken. Empty when there is nothing to say.
  QString takeStartMessage();

  struct Saved {
    std::vector<core::AppliedChange> applied;  // what each change did, in order
    QString problem;  // that nothing was written and why, in French; empty when written
    QString reason;   // why, alone ("le dossier … ne peut pas être créé")
    QString note;     // what else the save did, in French
  };
  Saved save(const std::vector<core::SetupChange>& changes);
  // Keeps the texts of both configurations, typed with `decimalSeparator`, as the last session's
  // setups, in place of the previous ones. A file that could not be read is not set aside for
  // them: that waits for the rider to be told why, in "Réglages". When they are not kept, a note
  // beside the file says so at the next start (takeStartMessage).
  Saved keepLastSession(const std::array<core::SetupTexts, kConfigurations>& texts,
                        char decimalSeparator);

 private:
  // Takes the lock and reads the file again into m_written, setting an unreadable file aside.
  QString lockAndRead(QLockFile& lock, QString& note);
  QString asidePath() const;
  // The note of a last session not kept, beside the file.
  QString notePath() const;
  // The rider's setups in a list: its size but for the program's own.
  static std::size_t riderSetups(const core::SetupList& list);
  // The file as last read with the pending changes replayed on it; what the last `last` of them
  // did goes to `applied`.
  core::SetupList replayed(std::size_t last, std::vector<core::AppliedChange>& applied) const;
  // A save that wrote nothing and keeps nothing of its changes, and why.
  Saved refused(const QString& reason) const;
  // An empty list, or one of the given setups, with the program's own names kept.
  static core::SetupList makeList(const std::vector<core::Setup>& setups = {});

  QString m_path;
  std::chrono::milliseconds m_lockWait;
  QString m_readProblem;
  QString m_readReason;                      // what was wrong with the file, alone
  core::SetupList m_written;                 // the file as last read or written
  std::vector<core::SetupChange> m_pending;  // changes the file does not have yet
  core::SetupList m_setups;                  // m_written with the pending changes
};

}  // namespace vorlix::storage
