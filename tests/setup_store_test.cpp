#include <QtTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <atomic>
#include <csignal>
#include <thread>

#include "storage/bounded_file.h"
#include "storage/setup_file.h"
#include "storage/setup_store.h"
#include "storage/whole_file.h"

using vorlix::core::Setup;
using vorlix::core::SetupChange;
using vorlix::storage::ReadSetupFile;
using vorlix::storage::SetupSource;
using vorlix::storage::SetupStore;

namespace {

Setup MakeSetup(const QString& name, const QString& pinion = QStringLiteral("6")) {
  return {.name = name.toStdString(),
          .texts = {.width = "110",
                    .aspectRatio = "50",
                    .rimSize = "6,5",
                    .correctionPercent = "-4",
                    .pinion = pinion.toStdString(),
                    .crown = "68"},
          .savedAt = QDateTime::currentMSecsSinceEpoch(),
          .decimalSeparator = ','};
}

// A new name saved, as the rider saves one the list does not hold.
SetupChange Put(const QString& name) {
  return {.kind = SetupChange::Kind::Put, .setup = MakeSetup(name), .seen = std::nullopt};
}

// The setup of that name removed, as the store shows it.
SetupChange Remove(const SetupStore& store, const QString& name) {
  return {.kind = SetupChange::Kind::Remove,
          .setup = {},
          .seen = *store.list().find(name.toStdString())};
}

QStringList Names(const std::vector<Setup>& setups) {
  QStringList names;
  for (const Setup& setup : setups) {
    names << QString::fromStdString(setup.name);
  }
  names.sort();
  return names;
}

QByteArray Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  return file.readAll();
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(file.write(bytes), bytes.size());
}

QJsonObject SetupObject(const QString& name) {
  return {{"name", name},     {"saved", "2025-06-01T14:03:22.000Z"},
          {"width", "110"},   {"aspectRatio", "50"},
          {"rimSize", "6.5"}, {"correctionPercent", "-4"},
          {"pinion", "6"},    {"crown", "68"}};
}

QByteArray Document(const QJsonArray& setups, const QJsonValue& version = 1) {
  return QJsonDocument(QJsonObject{{"version", version}, {"setups", setups}})
      .toJson(QJsonDocument::Compact);
}

QJsonArray ManySetups(int count) {
  QJsonArray setups;
  for (int i = 0; i < count; ++i) {
    setups.append(SetupObject(QStringLiteral("Réglage %1").arg(i)));
  }
  return setups;
}

// Write calls fail once a file would grow beyond `bytes`, as on a full disk; root too.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_saved;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, SIG_DFL);
  }

 private:
  rlimit m_saved{};
};

}  // namespace

class SetupStoreTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void interruptedSaveLeavesTheOldFile();
  void fullDiskLeavesTheOldFileAndKeepsTheSetups();
  void ownFileKeepsEarlierNames();
  void unreadableFileIsKeptThenSetAside_data();
  void unreadableFileIsKeptThenSetAside();
  void twoStoresLoseNothing();
  void lockedFileIsNotWrittenBehindItsHolder();
  void staleLockIsTakenAtOnce_data();
  void staleLockIsTakenAtOnce();
  void lockThatIsNoFile_data();
  void lockThatIsNoFile();
  void unwritableFolderKeepsTheSetupsInMemory();
  void sharedFileRefused_data();
  void sharedFileRefused();
  void sharedFileRead();
  void fileOfAnotherKindIsSaidSo_data();
  void fileOfAnotherKindIsSaidSo();
  void separatorGoesWithTheTexts();
  void lastSessionReplacesItselfOnly();
  void neverWritesWhatItCouldNotRead();
  void whatTheRiderDidLastWinsWhateverTheDates();
  void whatAnotherVorlixWroteMeanwhileStays();
  void storeKeepsAtMostItsLimit();
  void lastSessionIsKeptAtTheLimit();
  void lastSessionNotKeptIsToldNextTime_data();
  void lastSessionNotKeptIsToldNextTime();
  void writesOnlyARegularFile_data();
  void writesOnlyARegularFile();
  void readsOnlyARegularFile_data();
  void readsOnlyARegularFile();
  void aPipeSwappedInIsNeverWaitedOn();

 private:
  std::unique_ptr<QTemporaryDir> m_folder;
  QString m_path;
};

void SetupStoreTest::init() {
  m_folder = std::make_unique<QTemporaryDir>();
  QVERIFY(m_folder->isValid());
  m_path = m_folder->filePath(QStringLiteral("Vorlix/setups.json"));
}

// A save killed before QSaveFile commits, as when the program is killed during a save.
void SetupStoreTest::interruptedSaveLeavesTheOldFile() {
  SetupStore store(m_path);
  QVERIFY(store.save({Put("Route")}).problem.isEmpty());
  const QByteArray before = Read(m_path);
  {
    QSaveFile interrupted(m_path);
    QVERIFY(interrupted.open(QIODevice::WriteOnly));
    const QByteArray next = vorlix::storage::SetupsJson({MakeSetup("Route"), MakeSetup("Piste")});
    interrupted.write(next.left(next.size() / 2));
  }
  QCOMPARE(Read(m_path), before);
  const SetupStore again(m_path);
  QCOMPARE(again.readProblem(), QString());
  QCOMPARE(Names(again.setups()), QStringList({"Route"}));
}

void SetupStoreTest::fullDiskLeavesTheOldFileAndKeepsTheSetups() {
  SetupStore store(m_path);
  QVERIFY(store.save({Put("Route")}).problem.isEmpty());
  const QByteArray before = Read(m_path);
  std::vector<SetupChange> many;
  for (int i = 0; i < 40; ++i) {
    many.push_back(Put(QStringLiteral("Réglage %1").arg(i)));
  }
  SetupStore::Saved saved;
  {
    const FileSizeLimit full(4096);
    saved = store.save(many);
  }
  QVERIFY2(saved.problem.contains("l'écriture s'est arrêtée avant la fin"),
           qPrintable(saved.problem));
  QCOMPARE(Read(m_path), before);
  QCOMPARE(store.setups().size(), 41U);
  // What could not be written goes with the next save.
  QVERIFY(store.save({Put("Piste")}).problem.isEmpty());
  QCOMPARE(SetupStore(m_path).setups().size(), 42U);
}

// The program's own file keeps a name that an earlier version let in: the rider's list is
// not set aside for it.
void SetupStoreTest::ownFileKeepsEarlierNames() {
  QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
  Write(m_path,
        Document({SetupObject("Route\u202e"), SetupObject("Piste"), SetupObject("\u3164")}));
  const SetupStore store(m_path);
  QCOMPARE(store.readProblem(), QString());
  QCOMPARE(store.setups().size(), 3U);
}

void SetupStoreTest::unreadableFileIsKeptThenSetAside_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("problem");
  QJsonObject wrongType = SetupObject("Route");
  wrongType["pinion"] = 6;
  const QByteArray whole = Document({SetupObject("Route"), SetupObject("Piste")});
  // clang-format off
  QTest::newRow("truncated")    << whole.left(whole.size() / 2)
                                << "le fichier est tronqué";
  QTest::newRow("not JSON")     << QByteArray("Route: 110/50-6.5\n")
                                << "le fichier n'est pas du JSON (erreur à l'octet";
  QTest::newRow("newer format") << Document({SetupObject("Route")}, 2)
                                << "le fichier est au format 2, plus récent";
  QTest::newRow("wrong type")   << Document({wrongType})
                                << "le champ « pinion » du réglage 1 n'est pas un texte";
  QTest::newRow("not a list")   << QByteArray(R"({"version": 1, "setups": {"name": "Route"}})")
                                << "le champ « setups » n'est pas une liste";
  // clang-format on
}

void SetupStoreTest::unreadableFileIsKeptThenSetAside() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, problem);
  QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
  Write(m_path, bytes);

  SetupStore store(m_path);
  QVERIFY2(store.readProblem().contains(problem), qPrintable(store.readProblem()));
  QVERIFY(store.readProblem().contains("Il est gardé tel quel"));
  QVERIFY(store.setups().empty());
  QCOMPARE(Read(m_path), bytes);

  const SetupStore::Saved saved = store.save({Put("Piste")});
  QVERIFY2(saved.problem.isEmpty(), qPrintable(saved.problem));
  const QStringList aside =
      QDir(QFileInfo(m_path).absolutePath()).entryList({"setups-unreadable-*.json"}, QDir::Files);
  QCOMPARE(aside.size(), 1);
  QVERIFY(saved.note.contains(aside.first()));
  QCOMPARE(Read(QFileInfo(m_path).absolutePath() + "/" + aside.first()), bytes);
  const SetupStore again(m_path);
  QCOMPARE(again.readProblem(), QString());
  QCOMPARE(Names(again.setups()), QStringList({"Piste"}));
}

// Two windows of the program, each with the list it read at start.
void SetupStoreTest::twoStoresLoseNothing() {
  SetupStore one(m_path);
  SetupStore two(m_path);
  QVERIFY(one.save({Put("Route")}).problem.isEmpty());
  QVERIFY(two.save({Put("Piste")}).problem.isEmpty());
  QCOMPARE(Names(SetupStore(m_path).setups()), QStringList({"Piste", "Route"}));
  QCOMPARE(Names(two.setups()), QStringList({"Piste", "Route"}));
  // A removal in one is not undone by the other's next save.
  QVERIFY(one.save({Remove(one, "Route")}).problem.isEmpty());
  QVERIFY(two.save({Put("Pluie")}).problem.isEmpty());
  QCOMPARE(Names(SetupStore(m_path).setups()), QStringList({"Piste", "Pluie"}));
}

// A running holder keeps its lock past the age at which a lock that names no holder is stale:
// the save waits a moment, says who holds it, and keeps the setups for the next save.
void SetupStoreTest::lockedFileIsNotWrittenBehindItsHolder() {
  SetupStore store(m_path, 5 * SetupStore::kStaleLockAge);
  QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
  auto other = std::make_unique<QLockFile>(m_path + ".lock");
  QVERIFY(other->lock());
  const SetupStore::Saved saved = store.save({Put("Route")});
  QVERIFY2(saved.problem.contains(QString("un autre Vorlix (processus %1) enregistre dans ce "
                                          "fichier, et l'a gardé verrouillé pendant les 500 ms "
                                          "d'attente")
                                      .arg(QCoreApplication::applicationPid())),
           qPrintable(saved.problem));
  QVERIFY(!QFileInfo::exists(m_path));
  other.reset();
  QVERIFY(store.save({Put("Piste")}).problem.isEmpty());
  QCOMPARE(Names(SetupStore(m_path).setups()), QStringList({"Piste", "Route"}));
}

void SetupStoreTest::staleLockIsTakenAtOnce_data() {
  QTest::addColumn<QByteArray>("lock");
  // A program killed before it wrote its name in the lock, or while it wrote it.
  QTest::newRow("empty") << QByteArray();
  QTest::newRow("zeros") << QByteArray(4, '\0');
  // One killed while it held the lock: its process is gone.
  const pid_t child = fork();
  if (child == 0) {
    _exit(0);
  }
  waitpid(child, nullptr, 0);
  QTest::newRow("a holder no longer running")
      << QString("%1\n%2\n%3\n")
             .arg(child)
             .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                  QSysInfo::machineHostName())
             .toUtf8();
}

// Taken within the wait, which a lock that named no live holder used to outlast.
void SetupStoreTest::staleLockIsTakenAtOnce() {
  QFETCH(QByteArray, lock);
  QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
  Write(m_path + ".lock", lock);
  SetupStore store(m_path);
  const SetupStore::Saved saved = store.save({Put("Route")});
  QVERIFY2(saved.problem.isEmpty(), qPrintable(saved.problem));
  QCOMPARE(Names(SetupStore(m_path).setups()), QStringList({"Route"}));
  QVERIFY(!QFileInfo::exists(m_path + ".lock"));
}

void SetupStoreTest::lockThatIsNoFile_data() {
  QTest::addColumn<QString>("kind");
  QTest::newRow("a folder") << "un dossier";
  QTest::newRow("a pipe") << "un tube nommé (FIFO)";
}

// Said at once: a folder never goes of itself, and reading a pipe would wait for ever.
void SetupStoreTest::lockThatIsNoFile() {
  QFETCH(QString, kind);
  const QString lock = m_path + ".lock";
  QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
  if (kind == "un dossier") {
    QVERIFY(QDir().mkpath(lock));
  } else {
    QCOMPARE(mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
  }
  SetupStore store(m_path);
  const SetupStore::Saved saved = store.save({Put("Route")});
  QVERIFY2(saved.problem.contains(
               QString("le verrou %1 est %2, et non un fichier : retirez-le").arg(lock, kind)),
           qPrintable(saved.problem));
  QVERIFY(!QFileInfo::exists(m_path));
}

void SetupStoreTest::unwritableFolderKeepsTheSetupsInMemory() {
  // Permissions do not stop root, who runs these tests on the build machines; a folder inside a
  // regular file cannot be made by anyone.
  const QString blocker = m_folder->filePath(QStringLiteral("Vorlix"));
  Write(blocker, "not a folder");
  SetupStore store(m_path);
  const SetupStore::Saved saved = store.save({Put("Route")});
  QCOMPARE(saved.problem,
           QString("Les réglages n'ont pas pu être enregistrés dans %1 : le dossier %2 ne peut pas "
                   "être créé. Ils sont gardés en mémoire et seront écrits au prochain "
                   "enregistrement réussi.")
               .arg(m_path, blocker));
  QCOMPARE(Names(store.setups()), QStringList({"Route"}));

  QVERIFY(QFile::remove(blocker));
  QVERIFY(store.save({Put("Piste")}).problem.isEmpty());
  QCOMPARE(Names(SetupStore(m_path).setups()), QStringList({"Piste", "Route"}));
}

void SetupStoreTest::sharedFileRefused_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("problem");
  QByteArray large = Document({SetupObject("Route")});
  large.append(QByteArray(2 * 1024 * 1024, ' '));
  QJsonObject longName = SetupObject(QString(10000, 'a'));
  // clang-format off
  QTest::newRow("2 MiB")              << large
                                      << "le fichier dépasse 1 Mio";
  QTest::newRow("5000 setups")        << Document(ManySetups(5000))
                                      << "le fichier contient 5000 réglages, et un import en prend au plus 1000";
  QTest::newRow("a 10 000-character name") << Document({longName})
                                      << "le champ « name » du réglage 1 compte plus de 64 caractères";
  QTest::newRow("a blank name")       << Document({SetupObject("  ")})
                                      << "le nom du réglage 1 ne compte pas de 1 à 60 caractères";
  QTest::newRow("a setup not an object") << Document({SetupObject("Route"), "Piste"})
                                      << "le réglage 2 n'est pas un objet JSON";
  QTest::newRow("no date")            << QByteArray(R"({"version": 1, "setups": [{"name": "Route"}]})")
                                      << "il manque au réglage 1 le champ « saved »";
  QTest::newRow("no setups")          << Document(QJsonArray())
                                      << "le fichier ne contient aucun réglage";
  QTest::newRow("no version")         << QByteArray(R"({"setups": []})")
                                      << "il manque le champ « version »";
  QTest::newRow("a version in words") << Document({SetupObject("Route")}, "1")
                                      << "le champ « version » n'est pas un nombre entier";
  QTest::newRow("an array")           << QByteArray("[]")
                                      << "le fichier ne contient pas d'objet JSON";
  // Names that would not show what they are.
  const auto named = [](const QString& name) { return Document({SetupObject(name)}); };
  const QString hides = "le nom du réglage 1 contient %1 (U+%2)";
  QTest::newRow("a name with NUL")    << named(QString("a") + QChar(0) + "b")
                                      << hides.arg("un caractère de contrôle", "0000");
  QTest::newRow("a bell")             << named("Piste\a")
                                      << hides.arg("un caractère de contrôle", "0007");
  QTest::newRow("a line break")       << named("Piste\nRoute")
                                      << hides.arg("un caractère de contrôle", "000A");
  QTest::newRow("a line separator")   << named("Piste\u2028Route")
                                      << hides.arg("un séparateur de lignes", "2028");
  QTest::newRow("a paragraph separator") << named("Piste\u2029Route")
                                      << hides.arg("un séparateur de paragraphes", "2029");
  QTest::newRow("a bidirectional override") << named("\u202eexe.tnatropmi")
                                      << hides.arg("un caractère de mise en forme invisible", "202E");
  QTest::newRow("zero-width spaces")  << named("\u200b\u200b")
                                      << hides.arg("un caractère de mise en forme invisible", "200B");
  QTest::newRow("marks alone")        << named("\u0301\u0301")
                                      << "le nom du réglage 1 ne montre aucun caractère visible";
  // Characters Unicode says to show as nothing, though neither controls nor formats: alone, the
  // name shows nothing; inside it, "Piste\u034f1" looks like "Piste1".
  const QString invisible = "un caractère invisible";
  const QString selector256 = QString::fromUcs4(U"\U000E01EF");
  QTest::newRow("a Hangul filler")    << named("\u3164")           << hides.arg(invisible, "3164");
  QTest::newRow("a leading filler")   << named("\u115f")           << hides.arg(invisible, "115F");
  QTest::newRow("a vowel filler")     << named("\u1160\u1160")     << hides.arg(invisible, "1160");
  QTest::newRow("a halfwidth filler") << named("\uffa0")           << hides.arg(invisible, "FFA0");
  QTest::newRow("a grapheme joiner")  << named("Piste\u034f1")     << hides.arg(invisible, "034F");
  QTest::newRow("variation selector 1")  << named("Piste\ufe001")  << hides.arg(invisible, "FE00");
  QTest::newRow("variation selector 16") << named("Piste\ufe0f1")  << hides.arg(invisible, "FE0F");
  QTest::newRow("variation selector 256") << named("Piste" + selector256 + "1")
                                      << hides.arg(invisible, "E01EF");
  QTest::newRow("a Khmer inherent vowel") << named("Piste\u17b51") << hides.arg(invisible, "17B5");
  QTest::newRow("blank Braille")      << named("\u2800\u2800")
                                      << "le nom du réglage 1 ne montre aucun caractère visible";
  // Valid dates that UTC takes beyond the years ISO 8601 writes.
  QJsonObject lateDate = SetupObject("Route");
  lateDate["saved"] = "9999-12-31T23:30:00.000-01:00";
  QJsonObject earlyDate = SetupObject("Route");
  earlyDate["saved"] = "0001-01-01T00:00:00.000+14:00";
  QTest::newRow("a date after 9999 in UTC") << Document({SetupObject("Piste"), lateDate})
                                      << "la date « 9999-12-31T23:30:00.000-01:00 » du réglage 2 ne peut pas être écrite telle quelle : en temps universel, elle sort des années 1 à 9999";
  QTest::newRow("a date before 1 in UTC") << Document({earlyDate})
                                      << "la date « 0001-01-01T00:00:00.000+14:00 » du réglage 1 ne peut pas être écrite telle quelle : en temps universel, elle sort des années 1 à 9999";
  QJsonObject semicolon = SetupObject("Route");
  semicolon["decimalSeparator"] = ";";
  QJsonObject code = SetupObject("Route");
  code["decimalSeparator"] = 44;
  QTest::newRow("another separator")  << Document({semicolon})
                                      << "le champ « decimalSeparator » du réglage 1 n'est ni « . » ni « , »";
  QTest::newRow("a separator's code") << Document({code})
                                      << "le champ « decimalSeparator » du réglage 1 n'est ni « . » ni « , »";
  // clang-format on
}

// A shared file may come from anyone: each limit is refused with its reason.
void SetupStoreTest::sharedFileRefused() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, problem);
  const QString path = m_folder->filePath(QStringLiteral("partage.vorlix"));
  Write(path, bytes);
  const auto contents = ReadSetupFile(path, SetupSource::Shared);
  QCOMPARE(contents.problem, problem);
  QVERIFY(contents.setups.empty());
}

void SetupStoreTest::sharedFileRead() {
  QJsonObject extra = SetupObject("  Pneu pluie ");
  extra["colour"] = "red";
  extra["pinion"] = "&H6";
  QJsonArray setups = ManySetups(999);
  setups.prepend(extra);
  QJsonObject top{{"version", 1}, {"setups", setups}, {"program", "Vorlix 2"}};
  const QString path = m_folder->filePath(QStringLiteral("partage.vorlix"));
  Write(path, QJsonDocument(top).toJson());
  const auto contents = ReadSetupFile(path, SetupSource::Shared);
  QCOMPARE(contents.problem, QString());
  QCOMPARE(contents.setups.size(), 1000U);
  const Setup& first = contents.setups.front();
  QCOMPARE(first.name, "Pneu pluie");
  QCOMPARE(first.texts.pinion, "&H6");
  QCOMPARE(first.texts.rimSize, "6.5");
  // Accents, symbols and blanks inside a name show as they are, a Braille pattern too; so do
  // the characters on either side of those Unicode shows as nothing.
  for (const QString name :
       {"Pneu ☂ été, 7×63 €", "Piste \u2800 ⠁", "\u3163\u3165\uff9f\uffa1\u17b3\u17b6"}) {
    QVERIFY2(vorlix::storage::NameProblem(name).isEmpty(), qPrintable(name));
  }
  QCOMPARE(first.savedAt,
           QDateTime(QDate(2025, 6, 1), QTime(14, 3, 22), Qt::UTC).toMSecsSinceEpoch());
  // A folder is not read, whatever its name.
  QVERIFY(QDir().mkpath(m_folder->filePath("dossier.vorlix")));
  QCOMPARE(ReadSetupFile(m_folder->filePath("dossier.vorlix"), SetupSource::Shared).problem,
           "ce n'est pas un fichier ordinaire");
}

void SetupStoreTest::fileOfAnotherKindIsSaidSo_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("problem");  // none for a file read
  const QString other = "ce n'est pas un fichier de réglages .vorlix";
  const QByteArray notJson = "1;2\n3;4\n";
  // clang-format off
  QTest::newRow("a table")            << "tableau.csv"    << notJson                    << other;
  QTest::newRow("other JSON")         << "donnees.json"   << QByteArray(R"({"a": 1})")  << other;
  QTest::newRow("cut JSON")           << "donnees.json"   << QByteArray(R"({"a": )")    << other;
  QTest::newRow("an export under another name") << "pneus.json" << Document({SetupObject("Route")}) << "";
  // A .vorlix file is one, and what is wrong with it is said.
  QTest::newRow("a .vorlix not JSON") << "pneus.vorlix"   << notJson << "le fichier n'est pas du JSON (erreur à l'octet 1)";
  QTest::newRow("any case")           << "PNEUS.VORLIX"   << notJson << "le fichier n'est pas du JSON (erreur à l'octet 1)";
  QTest::newRow("a .vorlix of other JSON") << "pneus.vorlix" << QByteArray(R"({"a": 1})") << "il manque le champ « version »";
  // clang-format on
}

// A file of another kind opened by mistake is said to be one, rather than a JSON error in it.
void SetupStoreTest::fileOfAnotherKindIsSaidSo() {
  QFETCH(QString, name);
  QFETCH(QByteArray, bytes);
  QFETCH(QString, problem);
  const QString path = m_folder->filePath(name);
  Write(path, bytes);
  const auto contents = ReadSetupFile(path, SetupSource::Shared);
  QCOMPARE(contents.problem, problem);
  QCOMPARE(contents.setups.size(), problem.isEmpty() ? 1U : 0U);
}

// A setup says which separator its texts were typed with, in the program's file and in an
// export alike; one that does not, as the first programs wrote them, is read as it stands.
void SetupStoreTest::separatorGoesWithTheTexts() {
  Setup french = MakeSetup("Route");
  Setup english = MakeSetup("Piste");
  english.decimalSeparator = '.';
  Setup unsaid = MakeSetup("Pluie");
  unsaid.decimalSeparator = std::nullopt;
  const QString path = m_folder->filePath(QStringLiteral("partage.vorlix"));
  QCOMPARE(vorlix::storage::WriteSetupFile(path, {french, english, unsaid}), QString());
  const QJsonObject top = QJsonDocument::fromJson(Read(path)).object();
  QCOMPARE(top["version"].toInt(), 1);
  const QJsonArray setups = top["setups"].toArray();
  QCOMPARE(setups[0].toObject()["decimalSeparator"].toString(), ",");
  QCOMPARE(setups[1].toObject()["decimalSeparator"].toString(), ".");
  QVERIFY(!setups[2].toObject().contains("decimalSeparator"));
  const auto contents = ReadSetupFile(path, SetupSource::Shared);
  QCOMPARE(contents.problem, QString());
  QVERIFY(contents.setups == std::vector<Setup>({french, english, unsaid}));

  // Whatever a text holds, it comes back as it was written.
  Setup odd = MakeSetup(QString::fromUtf8("Piste « 7 » \"x\" \\ 🏍"));
  odd.texts.width = "1\t0\n";
  odd.texts.aspectRatio = std::string("\x01\x1f\x7f", 3);
  odd.texts.rimSize = "\"6,5\"";
  odd.texts.crown = "6\\8 \u2028";
  QCOMPARE(vorlix::storage::WriteSetupFile(path, {odd}), QString());
  QVERIFY(ReadSetupFile(path, SetupSource::Shared).setups == std::vector<Setup>({odd}));
}

// The last session's setups replace those of the session before, and nothing else: not what
// another Vorlix saved meanwhile, not a rider's setup imported under one of their names.
void SetupStoreTest::lastSessionReplacesItselfOnly() {
  SetupStore ending(m_path);
  SetupStore other(m_path);
  QVERIFY(other.save({Put("Route")}).problem.isEmpty());
  vorlix::core::SetupTexts one = MakeSetup("").texts;
  vorlix::core::SetupTexts two = one;
  two.crown = "58";
  QVERIFY(ending.keepLastSession({one, two}, ',').problem.isEmpty());
  two.crown = "60";
  QVERIFY(ending.keepLastSession({one, two}, '.').problem.isEmpty());
  const SetupStore again(m_path);
  QCOMPARE(Names(again.setups()), QStringList({"Dernière session, configuration 1",
                                               "Dernière session, configuration 2", "Route"}));
  const Setup* kept = again.list().find("Dernière session, configuration 2");
  QCOMPARE(kept->texts.crown, "60");
  QCOMPARE(kept->decimalSeparator, '.');

  const SetupStore::Saved imported =
      other.save({{.kind = SetupChange::Kind::Add,
                   .setup = MakeSetup("DERNIÈRE SESSION, configuration 1"),
                   .seen = std::nullopt}});
  QCOMPARE(imported.applied.front().name, "DERNIÈRE SESSION, configuration 1 (2)");
  QCOMPARE(SetupStore(m_path).setups().size(), 4U);
}

// A setup that could not be written as the program reads it (a time beyond the year 9999)
// leaves the file as it was, in the store and in an export alike.
void SetupStoreTest::neverWritesWhatItCouldNotRead() {
  SetupStore store(m_path);
  QVERIFY(store.save({Put("Route")}).problem.isEmpty());
  const QByteArray before = Read(m_path);
  SetupChange late = Put("Futur lointain");
  late.setup.savedAt = QDateTime(QDate(10000, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
  const SetupStore::Saved saved = store.save({late});
  QCOMPARE(saved.problem, QString("Rien n'a été enregistré dans %1 : une fois écrit, ce réglage "
                                  "ne pourrait pas être relu (le champ « saved » du réglage 1 "
                                  "n'est pas une date).")
                              .arg(m_path));
  QCOMPARE(Read(m_path), before);
  QCOMPARE(SetupStore(m_path).readProblem(), QString());
  // Nor is it kept to go with the next save.
  QVERIFY(store.save({Put("Piste")}).problem.isEmpty());
  QCOMPARE(Names(SetupStore(m_path).setups()), QStringList({"Piste", "Route"}));

  const QString shared = m_folder->filePath(QStringLiteral("partage.vorlix"));
  QCOMPARE(vorlix::storage::WriteSetupFile(shared, {late.setup}),
           "rien n'a été écrit, car Vorlix ne pourrait pas relire le fichier : le champ « saved » "
           "du réglage 1 n'est pas une date");
  QVERIFY(!QFileInfo::exists(shared));
}

// A setup imported with a date years ahead, and a clock set back after a save: each change
// made here replaces what it saw, and the file written says so.
void SetupStoreTest::whatTheRiderDidLastWinsWhateverTheDates() {
  QJsonObject future = SetupObject("Futur");
  future["saved"] = "2099-01-01T00:00:00.000Z";
  const auto imported = vorlix::storage::ParseSetups(Document({future}), SetupSource::Shared);
  QCOMPARE(imported.problem, QString());
  const SetupChange add = {
      .kind = SetupChange::Kind::Add, .setup = imported.setups.front(), .seen = std::nullopt};
  const auto applied = [](const SetupStore::Saved& saved) {
    return saved.problem.isEmpty() && saved.applied.size() == 1 &&
           saved.applied.front().outcome == vorlix::core::AppliedChange::Outcome::Done;
  };

  SetupStore store(m_path);
  QVERIFY(applied(store.save({add})));
  QVERIFY(applied(store.save({Remove(store, "Futur")})));
  QCOMPARE(Names(SetupStore(m_path).setups()), QStringList());

  QVERIFY(applied(store.save({add})));
  SetupChange replace = Put("Futur");
  replace.setup.texts.pinion = "7";
  replace.seen = *store.list().find("Futur");
  QVERIFY(applied(store.save({replace})));
  QCOMPARE(SetupStore(m_path).list().find("Futur")->texts.pinion, "7");

  Setup renamed = *store.list().find("Futur");
  renamed.name = "Présent";
  QVERIFY(applied(store.save({{.kind = SetupChange::Kind::Rename,
                               .setup = renamed,
                               .seen = *store.list().find("Futur")}})));
  QCOMPARE(Names(SetupStore(m_path).setups()), QStringList({"Présent"}));

  // The clock went back a day after the first save.
  QVERIFY(applied(store.save({Put("Route")})));
  SetupChange earlier = Put("Route");
  earlier.setup.texts.crown = "58";
  earlier.setup.savedAt -= 24 * 3600 * 1000;
  earlier.seen = *store.list().find("Route");
  QVERIFY(applied(store.save({earlier})));
  QCOMPARE(SetupStore(m_path).list().find("Route")->texts.crown, "58");
}

// Two programs open on the same file: a change made in one replaces what it saw, never what the
// other wrote since.
void SetupStoreTest::whatAnotherVorlixWroteMeanwhileStays() {
  SetupStore one(m_path);
  QVERIFY(one.save({Put("Route"), Put("Piste")}).problem.isEmpty());
  const Setup seenByOne = *one.list().find("Route");
  SetupStore two(m_path);
  SetupChange changed = Put("Route");
  changed.setup.texts.pinion = "9";
  changed.seen = *two.list().find("Route");
  QVERIFY(two.save({changed, Remove(two, "Piste")}).problem.isEmpty());

  using Outcome = vorlix::core::AppliedChange::Outcome;
  const SetupStore::Saved removed =
      one.save({{.kind = SetupChange::Kind::Remove, .setup = {}, .seen = seenByOne}});
  QCOMPARE(removed.applied.front().outcome, Outcome::ChangedMeanwhile);
  SetupChange mine = Put("Route");
  mine.setup.texts.pinion = "5";
  mine.seen = seenByOne;
  QCOMPARE(
      one.save({mine}).applied.front(),
      (vorlix::core::AppliedChange{.name = "Route (2)", .outcome = Outcome::NameTakenMeanwhile}));
  const SetupStore file(m_path);
  QCOMPARE(Names(file.setups()), QStringList({"Route", "Route (2)"}));
  QCOMPARE(file.list().find("Route")->texts.pinion, "9");
  QCOMPARE(file.list().find("Route (2)")->texts.pinion, "5");
}

// A save or an import that would take the list beyond its limit is refused whole, with the
// count it would make; the list keeps what it has and shrinks as any other.
void SetupStoreTest::storeKeepsAtMostItsLimit() {
  std::vector<Setup> full;
  for (std::size_t i = 1; i < SetupStore::kMaxSetups; ++i) {
    full.push_back(MakeSetup(QStringLiteral("Réglage %1").arg(i)));
  }
  QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
  QCOMPARE(vorlix::storage::WriteSetupFile(m_path, full), QString());
  const QByteArray before = Read(m_path);

  SetupStore store(m_path);
  const SetupStore::Saved refused = store.save({Put("Route"), Put("Piste")});
  QCOMPARE(refused.problem,
           QString("Rien n'a été enregistré dans %1 : la liste compterait 10 001 réglages, et "
                   "Vorlix en garde au plus 10 000 ; supprimez-en pour en ajouter d'autres.")
               .arg(m_path));
  QVERIFY(refused.applied.empty());
  QCOMPARE(Read(m_path), before);
  QCOMPARE(store.setups().size(), SetupStore::kMaxSetups - 1);
  QVERIFY(store.list().find("Route") == nullptr);

  // Up to the limit, and what is there already or goes, still.
  QVERIFY(store.save({Put("Route")}).problem.isEmpty());
  const SetupChange again = {.kind = SetupChange::Kind::Add,
                             .setup = *store.list().find("Réglage 1"),
                             .seen = std::nullopt};
  QCOMPARE(store.save({again}).applied.front().outcome,
           vorlix::core::AppliedChange::Outcome::AlreadyThere);
  QVERIFY(store.save({Remove(store, "Réglage 1"), Put("Piste")}).problem.isEmpty());
  QCOMPARE(SetupStore(m_path).setups().size(), SetupStore::kMaxSetups);
}

// The last session's two setups are the program's, not the rider's: they count against no
// limit, and the rider's 10 000 stay 10 000.
void SetupStoreTest::lastSessionIsKeptAtTheLimit() {
  std::vector<Setup> full;
  for (std::size_t i = 1; i <= SetupStore::kMaxSetups; ++i) {
    full.push_back(MakeSetup(QStringLiteral("Réglage %1").arg(i)));
  }
  QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
  QCOMPARE(vorlix::storage::WriteSetupFile(m_path, full), QString());
  SetupStore store(m_path);
  const SetupStore::Saved kept = store.keepLastSession({full[0].texts, full[1].texts}, ',');
  QVERIFY2(kept.problem.isEmpty(), qPrintable(kept.problem));
  QCOMPARE(SetupStore(m_path).setups().size(), SetupStore::kMaxSetups + 2);
  QCOMPARE(store.save({Put("Route")}).reason,
           "la liste compterait 10 001 réglages, et Vorlix en garde au plus 10 000 ; "
           "supprimez-en pour en ajouter d'autres");
  QVERIFY(store.save({Remove(store, "Réglage 1"), Put("Route")}).problem.isEmpty());
}

void SetupStoreTest::lastSessionNotKeptIsToldNextTime_data() {
  QTest::addColumn<QString>("blocked");
  QTest::addColumn<QString>("reason");
  QTest::newRow("a file that could not be read")
      << "unreadable"
      << "il n'a pas pu être lu, car le fichier n'est pas du JSON (erreur à l'octet";
  QTest::newRow("a lock that is a folder") << "lock"
                                           << "le verrou %1.lock est un dossier";
}

// A save at the end that is refused, or fails, does not hold the program, and the next start
// says so, once, where the rider sees it: in "Réglages".
void SetupStoreTest::lastSessionNotKeptIsToldNextTime() {
  QFETCH(QString, blocked);
  QFETCH(QString, reason);
  QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
  if (blocked == "unreadable") {
    Write(m_path, "Route: 110/50-6.5\n");
  } else {
    QVERIFY(QDir().mkpath(m_path + ".lock"));
  }
  SetupStore ending(m_path);
  const SetupStore::Saved saved = ending.keepLastSession({}, ',');
  QVERIFY2(saved.reason.startsWith(reason.arg(m_path)), qPrintable(saved.reason));

  SetupStore next(m_path);
  const QString told = next.takeStartMessage();
  QVERIFY2(told.contains(QRegularExpression(
               "La session qui s'est terminée le [0-9]{2}/[0-9]{2}/[0-9]{4} à [0-9]{2}:[0-9]{2} "
               "n'a pas été gardée dans " +
               QRegularExpression::escape(m_path + " : " + saved.reason + "."))),
           qPrintable(told));
  QVERIFY(told.startsWith(next.readProblem()));
  QCOMPARE(next.takeStartMessage(), next.readProblem());
  QCOMPARE(SetupStore(m_path).takeStartMessage(), next.readProblem());
}

void SetupStoreTest::writesOnlyARegularFile_data() {
  QTest::addColumn<QString>("made");  // what the path to write is
  QTest::addColumn<QString>("problem");
  const QString special = "%1, et Vorlix n'écrit que dans un fichier ordinaire";
  // clang-format off
  QTest::newRow("a link to a file")   << "link to file"   << "";
  QTest::newRow("a pipe")             << "fifo"           << "c'est " + special.arg("un tube nommé (FIFO)");
  QTest::newRow("a link to a pipe")   << "link to fifo"   << "c'est un lien symbolique vers %1/cible, qui est " + special.arg("un tube nommé (FIFO)");
  QTest::newRow("a link to a device") << "link to device" << "c'est un lien symbolique vers %1/cible, qui est " + special.arg("un périphérique en mode caractère");
  QTest::newRow("a folder")           << "folder"         << "c'est " + special.arg("un dossier");
  QTest::newRow("a link to nothing")  << "dangling link"  << "c'est un lien symbolique vers %1/cible, qui ne mène à aucun fichier";
  // clang-format on
}

// Saving onto a name that is not a regular file replaced it with one, a device too: a link is
// written through to its file and stays a link, and whatever else is there is refused and kept.
void SetupStoreTest::writesOnlyARegularFile() {
  QFETCH(QString, made);
  QFETCH(QString, problem);
  const QString path = m_folder->filePath("tableau.csv");
  const QString target = m_folder->filePath("cible");
  const QByteArray targetPath = QFile::encodeName(target);
  if (made.endsWith("file")) {
    Write(target, "ancien");
  } else if (made.endsWith("fifo")) {
    QCOMPARE(
        mkfifo(made == "fifo" ? QFile::encodeName(path).constData() : targetPath.constData(), 0600),
        0);
  } else if (made.endsWith("device")) {
    // A device of the tests' own, as /dev/null is; only root may make one.
    if (mknod(targetPath.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
      QSKIP("making a device needs root");
    }
  } else if (made == "folder") {
    QVERIFY(QDir().mkpath(path));
  }
  if (made.startsWith("link") || made == "dangling link") {
    QVERIFY(QFile::link(target, path));
  }
  const QString shown = problem.arg(m_folder->path());
  QCOMPARE(vorlix::storage::WriteWholeFile(path, "1;2\n"), shown);
  QCOMPARE(vorlix::storage::WriteSetupFile(path, {MakeSetup("Route")}), shown);
  const QFileInfo after(path);
  QCOMPARE(after.isSymLink(), made.contains("link"));
  if (made == "link to file") {
    QCOMPARE(ReadSetupFile(path, SetupSource::Shared).setups.size(), 1U);
  } else {
    QCOMPARE(vorlix::storage::SpecialFileKind(made.contains("link") ? target : path).isEmpty(),
             made == "dangling link");
  }
}

void SetupStoreTest::readsOnlyARegularFile_data() {
  QTest::addColumn<QString>("made");  // what the path to read is
  QTest::addColumn<QString>("problem");
  // clang-format off
  QTest::newRow("a file")            << "file"          << "";
  QTest::newRow("a link to a file")  << "link to file"  << "";
  QTest::newRow("a pipe")            << "fifo"          << "ce n'est pas un fichier ordinaire";
  QTest::newRow("a link to a pipe")  << "link to fifo"  << "ce n'est pas un fichier ordinaire";
  QTest::newRow("a device")          << "device"        << "ce n'est pas un fichier ordinaire";
  QTest::newRow("nothing")           << "nothing"       << "le fichier n'existe pas";
  QTest::newRow("a link to nothing") << "dangling link" << "le fichier n'existe pas";
  // clang-format on
}

// A pipe no program writes into is refused at once: opening it by name would wait for a writer.
void SetupStoreTest::readsOnlyARegularFile() {
  QFETCH(QString, made);
  QFETCH(QString, problem);
  const QString path = m_folder->filePath("courbe.csv");
  const QString target = made.contains("link") ? m_folder->filePath("cible") : path;
  if (made.endsWith("file")) {
    Write(target, "1;2\n");
  } else if (made.endsWith("fifo")) {
    QCOMPARE(mkfifo(QFile::encodeName(target).constData(), 0600), 0);
  }
  if (made.contains("link")) {
    QVERIFY(QFile::link(target, path));
  }
  const auto read = vorlix::storage::ReadBoundedFile(made == "device" ? "/dev/zero" : path,
                                                     vorlix::storage::FileOrigin::Foreign);
  QCOMPARE(read.problem, problem);
  QCOMPARE(read.bytes, problem.isEmpty() ? QByteArray("1;2\n") : QByteArray());
}

// The name read is swapped between a file and a pipe as fast as the machine goes: each read
// gets the file or refuses the pipe, and none waits on it. A read still waiting when the
// watchdog ends is let go by a writer, and the test fails.
void SetupStoreTest::aPipeSwappedInIsNeverWaitedOn() {
  constexpr int kReads = 5000;
  constexpr qint64 kWatchdogMs = 20'000;
  const QByteArray path = QFile::encodeName(m_folder->filePath("courbe.csv"));
  const QByteArray file = QFile::encodeName(m_folder->filePath("fichier"));
  const QByteArray fifo = QFile::encodeName(m_folder->filePath("tube"));
  const QByteArray next = QFile::encodeName(m_folder->filePath("suivant"));
  Write(QFile::decodeName(file), "1;2\n");
  QCOMPARE(mkfifo(fifo.constData(), 0600), 0);
  QCOMPARE(link(file.constData(), path.constData()), 0);

  std::atomic<bool> done = false;
  std::atomic<bool> stop = false;
  int refused = 0;
  QStringList unexpected;
  std::thread reader([&] {
    for (int i = 0; i < kReads && !stop; ++i) {
      const auto read = vorlix::storage::ReadBoundedFile(QFile::decodeName(path),
                                                         vorlix::storage::FileOrigin::Foreign);
      if (read.problem == "ce n'est pas un fichier ordinaire") {
        ++refused;
      } else if (!read.problem.isEmpty() || read.bytes != "1;2\n") {
        unexpected << read.problem + " " + QString::fromUtf8(read.bytes);
      }
    }
    done = true;
  });
  QElapsedTimer watchdog;
  watchdog.start();
  while (!done) {
    for (const QByteArray& source : {fifo, file}) {
      // A name of its own for the same file, renamed over the one read in one step.
      if (link(source.constData(), next.constData()) == 0) {
        rename(next.constData(), path.constData());
      }
    }
    if (watchdog.elapsed() > kWatchdogMs) {
      stop = true;
      if (const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK); writer >= 0) {
        ::close(writer);
      }
    }
  }
  reader.join();
  QVERIFY2(!stop, "a read waited on the pipe");
  QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join("; ")));
  // The pipe was there for some of the reads.
  QVERIFY(refused > 0);
}

QTEST_GUILESS_MAIN(SetupStoreTest)
#include "setup_store_test.moc"
