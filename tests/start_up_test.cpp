/*
 * Checks how a command line becomes a request, a list of files and a text, how those files are
 * then opened or refused, and what a save does when it hits a file size limit. File names travel
 * as bytes from the arguments to the open, since a name that is not UTF-8 would be lost in a
 * QString. The table-driven tests fetch a row, parse it through the same helper and compare. Some
 * tests change state that belongs to the whole process, such as the current folder and a signal's
 * handling, and put it back; the size limit itself is set only in a forked child or a shell.
 */
#include <QtTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/command_line.h"
#include "app/file_size_limit.h"
#include "app/offered_files.h"
#include "storage/setup_file.h"
#include "storage/whole_file.h"

using vorlix::app::CommandLine;
using vorlix::app::FilePaths;
using vorlix::app::ParseCommandLine;

// Lets a request be a column of test data. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(CommandLine::Request)

namespace {

// Stands in for main's arguments: the program name comes first and counts, so two arguments make
// an argc of 3. The pointers lead into the caller's byte arrays, which must live until the parser
// returns.
CommandLine Parse(const QByteArrayList& arguments) {
  std::vector<const char*> argv = {"vorlix"};
  for (const QByteArray& argument : arguments) {
    argv.push_back(argument.constData());
  }
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

// Gives the files the type of the "files" column, so that Qt Test can compare the two lists.
QByteArrayList Files(const CommandLine& line) {
  return QByteArrayList(line.files.begin(), line.files.end());
}

// A file of the given bytes under a name given in bytes, which QFile cannot always make.
bool WriteNamed(const QByteArray& name, const QByteArray& contents) {
  // The system call takes the name's bytes untouched, where QFile would first need them as a
  // QString.
  const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) {
    return false;
  }
  // A short write counts as a failure. The result is kept rather than returned, as the descriptor
  // is still to be closed.
  const bool written = ::write(fd, contents.constData(),
                               static_cast<std::size_t>(contents.size())) == contents.size();
  // The close stands first so that it runs even after a failed write; the other way round, &&
  // would skip it and leak the descriptor.
  return ::close(fd) == 0 && written;
}

}  // namespace

// Qt Test runs the private slots in the order declared, and calls a slot once for each row of its
// namesake ending in _data. A failed check returns from its slot at once, so whatever must be
// undone cannot simply wait at the end of a function.
class StartUpTest : public QObject {
  Q_OBJECT

 private slots:
  void readsTheCommandLine_data();
  void readsTheCommandLine();
  void opensFilesByAnyName_data();
  void opensFilesByAnyName();
  void saysEachFileItRefuses();
  void survivesAFileSizeLimit_data();
  void survivesAFileSizeLimit();
  void leavesTheSignalToProgramsItStarts();
};

void StartUpTest::readsTheCommandLine_data() {
  QTest::addColumn<QByteArrayList>("arguments");
  QTest::addColumn<CommandLine::Request>("request");
  QTest::addColumn<QByteArrayList>("files");
  // A pattern the text must match.
  QTest::addColumn<QString>("text");
  using R = CommandLine::Request;
  // The anchors matter: an empty pattern would match any text, while this one accepts no message.
  const QString none = QStringLiteral("^$");
  // The text runs over several lines, so each ".*" relies on the option that lets a dot match a
  // line break. The pattern also fixes the order in which the options, the file and the manual are
  // named.
  const QString help = QStringLiteral(
      "^Utilisation : vorlix \\[options\\] .*-h, --help .*"
      "-v, --version .*fichier\\.vorlix .*man vorlix\\n$");
  // Accepts 1.2 as well as 1.2.3, but not a lone 1.
  const QString version = QStringLiteral("^Vorlix [0-9]+\\.[0-9]+[.0-9]*\\n$");
  // clang-format off
  QTest::newRow("nothing") << QByteArrayList() << R::Run << QByteArrayList() << none;
  QTest::newRow("a file") << QByteArrayList({"pneus.vorlix"}) << R::Run
                          << QByteArrayList({"pneus.vorlix"}) << none;
  QTest::newRow("several files, in their order")
      << QByteArrayList({"b.vorlix", "/tmp/a.vorlix", "b.vorlix"}) << R::Run
      << QByteArrayList({"b.vorlix", "/tmp/a.vorlix", "b.vorlix"}) << none;
  QTest::newRow("--help") << QByteArrayList({"--help"}) << R::Help << QByteArrayList() << help;
  // A request for help drops the files, even one typed before it.
  QTest::newRow("-h with a file") << QByteArrayList({"a.vorlix", "-h"}) << R::Help
                                  << QByteArrayList() << help;
  QTest::newRow("--version") << QByteArrayList({"--version"}) << R::Version << QByteArrayList()
                             << version;
  QTest::newRow("-v") << QByteArrayList({"-v"}) << R::Version << QByteArrayList() << version;
  QTest::newRow("unknown option") << QByteArrayList({"a.vorlix", "--bogus=1"}) << R::Refused
      << QByteArrayList() << "^Vorlix : option inconnue « --bogus=1 » / unknown option "
                             "'--bogus=1' \\(vorlix --help\\)$";
  // Short options are not combined: "-hv" is one unknown option, not "-h" and "-v". With no
  // anchors, this pattern checks only the name quoted.
  QTest::newRow("unknown letters") << QByteArrayList({"-hv"}) << R::Refused << QByteArrayList()
                                   << "« -hv »";
  QTest::newRow("refused before help") << QByteArrayList({"--help", "-x"}) << R::Refused
                                       << QByteArrayList() << "« -x »";
  // Each refusal names the argument as typed, and says why in French and in English alone.
  QTest::newRow("three dashes") << QByteArrayList({"---help"}) << R::Refused << QByteArrayList()
      << "^Vorlix : option inconnue « ---help » / unknown option '---help' \\(vorlix --help\\)$";
  QTest::newRow("an option without its value") << QByteArrayList({"a.vorlix", "-platform"})
      << R::Refused << QByteArrayList() << "^Vorlix : il manque la valeur de l'option "
         "« -platform » / option '-platform' needs a value \\(vorlix --help\\)$";
  QTest::newRow("a value to an option that takes none") << QByteArrayList({"--help=x"})
      << R::Refused << QByteArrayList() << "^Vorlix : l'option « --help=x » ne prend pas de "
         "valeur / option '--help=x' takes no value \\(vorlix --help\\)$";
  QTest::newRow("a value to a Qt option that takes none") << QByteArrayList({"-reverse=1"})
      << R::Refused << QByteArrayList() << "« -reverse=1 » ne prend pas de valeur";
  // Qt would leave these unread: the program would run on another platform than the one named.
  QTest::newRow("a value after = that Qt does not read")
      << QByteArrayList({"a.vorlix", "-platform=offscreen"}) << R::Refused << QByteArrayList()
      << "^Vorlix : Qt ne lit pas « -platform=offscreen » : écrivez « -platform offscreen » / Qt "
         "does not read '-platform=offscreen': write '-platform offscreen' \\(vorlix --help\\)$";
  // The advice keeps the dashes as typed and puts a blank in place of the "=", leaving the colon
  // in the value.
  QTest::newRow("after two dashes") << QByteArrayList({"--display=:1"}) << R::Refused
      << QByteArrayList() << "écrivez « --display :1 »";
  // Qt's application object takes these out of the arguments itself.
  QTest::newRow("Qt's options and their values")
      << QByteArrayList({"-platform", "offscreen", "-style=Fusion", "--reverse", "-session",
                         "1a2b", "-display", ":1", "a.vorlix", "-qwindowtitle", "t",
                         "--stylesheet=a.qss", "-qmljsdebugger=port:1"})
      << R::Run << QByteArrayList({"a.vorlix"}) << none;
  // The "--" itself is dropped and what follows is taken as files, so "-platform" is not refused
  // here for want of a value.
  QTest::newRow("files named like options, after --")
      << QByteArrayList({"a.vorlix", "--", "--help", "-v", "-platform"}) << R::Run
      << QByteArrayList({"a.vorlix", "--help", "-v", "-platform"}) << none;
  // %20 becomes a blank and %23 a "#". Typed bare, the "#" would begin a fragment and be cut off
  // with it.
  QTest::newRow("a file address") << QByteArrayList({"file:///tmp/Pneu%20pluie%20%2325.vorlix"})
      << R::Run << QByteArrayList({"/tmp/Pneu pluie #25.vorlix"}) << none;
  // The scheme and the host are matched whatever their case, and the form with a single slash is
  // read too.
  QTest::newRow("a file address on localhost")
      << QByteArrayList({"FILE://LocalHost/tmp/a.vorlix", "file:/tmp/b.vorlix"}) << R::Run
      << QByteArrayList({"/tmp/a.vorlix", "/tmp/b.vorlix"}) << none;
  // A "%" that begins no escape stands for itself, as typed.
  QTest::newRow("an address with a bad escape")
      << QByteArrayList({"file:///tmp/100%.vorlix", "file:///tmp/a%20b%4", "file:///tmp/%zz%"})
      << R::Run << QByteArrayList({"/tmp/100%.vorlix", "/tmp/a b%4", "/tmp/%zz%"}) << none;
  // One such address refuses the whole command line, a.vorlix included. Passed on as a C string,
  // the decoded name would end at the null and mean /tmp/a.
  QTest::newRow("an address of a null character")
      << QByteArrayList({"a.vorlix", "file:///tmp/a%00b.vorlix"}) << R::Refused << QByteArrayList()
      << "^Vorlix : l'adresse « file:///tmp/a%00b.vorlix » contient un caractère nul \\(%00\\), "
         "qu'aucun nom de fichier ne peut contenir / address 'file:///tmp/a%00b.vorlix' holds a "
         "null character \\(%00\\), which no file name can hold \\(vorlix --help\\)$";
  QTest::newRow("the query and fragment of an address")
      << QByteArrayList({"file:///tmp/a.vorlix?x=1#y"}) << R::Run
      << QByteArrayList({"/tmp/a.vorlix"}) << none;
  // Opening them fails, and the import says the file is missing.
  QTest::newRow("addresses that are not local files")
      << QByteArrayList({"file://atelier/tmp/a.vorlix", "https://vorlix.org/a.vorlix", "file:a"})
      << R::Run
      << QByteArrayList({"file://atelier/tmp/a.vorlix", "https://vorlix.org/a.vorlix", "file:a"})
      << none;
  QTest::newRow("UTF-8 names") << QByteArrayList({"café.vorlix", "\xf0\x9f\x92\x80.vorlix"})
      << R::Run << QByteArrayList({"café.vorlix", "\xf0\x9f\x92\x80.vorlix"}) << none;
  // Latin-1 é, a stray continuation byte, a cut sequence, and the UTF-8 form of a surrogate.
  QTest::newRow("names that are not UTF-8")
      << QByteArrayList({"caf\xe9.vorlix", "\x80", "a\xc3", "\xed\xb2\x80"}) << R::Run
      << QByteArrayList({"caf\xe9.vorlix", "\x80", "a\xc3", "\xed\xb2\x80"}) << none;
  // %E9 decodes to the single byte E9, not to the two bytes that é takes in UTF-8.
  QTest::newRow("an address of a name that is not UTF-8")
      << QByteArrayList({"file:///tmp/caf%E9.vorlix"}) << R::Run
      << QByteArrayList({"/tmp/caf\xe9.vorlix"}) << none;
  // clang-format on
}

void StartUpTest::readsTheCommandLine() {
  QFETCH(QByteArrayList, arguments);
  const CommandLine line = Parse(arguments);
  QTEST(line.request, "request");
  QTEST(Files(line), "files");
  QFETCH(QString, text);
  // "text" is a pattern, not the text expected, hence a match instead of a comparison. A failure
  // prints the text the parser really gave.
  QVERIFY2(QRegularExpression(text, QRegularExpression::DotMatchesEverythingOption)
               .match(line.text)
               .hasMatch(),
           qPrintable(line.text));
}

void StartUpTest::opensFilesByAnyName_data() {
  // Names in bytes below a folder of the test's own; in the arguments, %1 is that folder (a
  // plain name is read from it as the current folder).
  QTest::addColumn<QByteArrayList>("names");
  // The nth argument must lead to the nth name, as the test compares the two lists by index.
  QTest::addColumn<QByteArrayList>("arguments");
  QTest::newRow("UTF-8") << QByteArrayList({"café.vorlix"}) << QByteArrayList({"café.vorlix"});
  QTest::newRow("not UTF-8") << QByteArrayList({"caf\xe9.vorlix"})
                             << QByteArrayList({"caf\xe9.vorlix"});
  QTest::newRow("not UTF-8, from the root")
      << QByteArrayList({"caf\xe9.vorlix"}) << QByteArrayList({"%1/caf\xe9.vorlix"});
  QTest::newRow("a folder not UTF-8") << QByteArrayList({"r\xe9glages/pneus.vorlix"})
                                      << QByteArrayList({"r\xe9glages/pneus.vorlix"});
  // Neither E9 nor E8 is valid UTF-8 here, so both names decode to the same QString; only their
  // bytes tell them apart.
  QTest::newRow("two names that Qt shows alike")
      << QByteArrayList({"a\xe9.vorlix", "a\xe8.vorlix"})
      << QByteArrayList({"a\xe9.vorlix", "a\xe8.vorlix"});
  QTest::newRow("an address") << QByteArrayList({"caf\xe9 pluie.vorlix"})
                              << QByteArrayList({"file://%1/caf%E9%20pluie.vorlix"});
}

// Each file contains its own name, so what is read back proves which file was opened.
void StartUpTest::opensFilesByAnyName() {
  QFETCH(QByteArrayList, names);
  QFETCH(QByteArrayList, arguments);
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  // Qt cannot name these files to remove them: the standard library takes their bytes.
  folder.setAutoRemove(false);
  const QByteArray root = QFile::encodeName(folder.path());
  // Used as a scope guard: the pointer owns no memory, and its deleter removes the folder however
  // the test ends, a failed check included. It points into root, which must therefore be declared
  // before it. The overload with an error code keeps the removal from throwing.
  const std::unique_ptr<const char, void (*)(const char*)> removed(root.constData(), [](auto path) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  });
  for (const QByteArray& name : names) {
    // Creates one level of folder, and fails if it exists already: a row may name a given folder
    // only once.
    if (const qsizetype slash = name.lastIndexOf('/'); slash >= 0) {
      QCOMPARE(::mkdir((root + '/' + name.left(slash)).constData(), 0755), 0);
    }
    QVERIFY(WriteNamed(root + '/' + name, "contents of " + name));
  }
  for (QByteArray& argument : arguments) {
    argument.replace("%1", root);
  }
  // A plain name is read, as the program reads it, from where it was started.
  const QString before = QDir::currentPath();
  // The current folder belongs to the whole process. No check stands between here and the change
  // back, because a failing one would return and leave later tests in a folder already removed;
  // results are gathered first and compared afterwards.
  QVERIFY(QDir::setCurrent(folder.path()));
  const CommandLine line = Parse(arguments);
  FilePaths paths;
  QList<QByteArray> read;
  QStringList shown;
  for (const QByteArray& file : line.files) {
    QFile opened(paths.openable(file));
    // A file that does not open still adds an entry, which keeps the lists in step with names.
    read << (opened.open(QIODevice::ReadOnly) ? opened.readAll() : QByteArray("(not opened)"));
    shown << QFileInfo(opened.fileName()).fileName();
  }
  QVERIFY(QDir::setCurrent(before));
  QCOMPARE(read.size(), names.size());
  for (qsizetype i = 0; i < names.size(); ++i) {
    QCOMPARE(read.at(i), "contents of " + names.at(i));
    // The import's question names the file as the file manager shows it.
    QCOMPARE(shown.at(i), QFile::decodeName(names.at(i).mid(names.at(i).lastIndexOf('/') + 1)));
  }
}

// Every file refused is said with its reason, through the same bounded read as an import: a
// missing file, a table, a pipe that nobody writes into, and none waits.
void StartUpTest::saysEachFileItRefuses() {
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString shared = folder.filePath("pneus.vorlix");
  // The writer returns its error as a text, so an empty one means success.
  QCOMPARE(vorlix::storage::WriteSetupFile(
               shared, {{.name = "Pluie", .texts = {}, .savedAt = 0, .decimalSeparator = {}}}),
           QString());
  QVERIFY(WriteNamed(QFile::encodeName(folder.filePath("tableau.csv")), "1;2\n"));
  // Opening a pipe for reading normally blocks until someone opens it for writing. A reader that
  // did so would hang the test here.
  QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath("tube.vorlix")).constData(), 0600), 0);
  QByteArrayList arguments;
  for (const char* name :
       {"manque1.vorlix", "pneus.vorlix", "manque2.vorlix", "tableau.csv", "tube.vorlix"}) {
    arguments << QFile::encodeName(folder.filePath(name));
  }
  FilePaths paths;
  const vorlix::app::OfferedFiles offered =
      vorlix::app::ReadOfferedFiles(Parse(arguments).files, paths);
  QCOMPARE(offered.readable, std::vector<QString>({shared}));
  // Refusals keep the order of the arguments and name each file without its folder.
  const QStringList refused = {"manque1.vorlix : le fichier n'existe pas",
                               "manque2.vorlix : le fichier n'existe pas",
                               "tableau.csv : ce n'est pas un fichier de réglages .vorlix",
                               "tube.vorlix : ce n'est pas un fichier ordinaire"};
  QCOMPARE(offered.refused, refused);
  QCOMPARE(vorlix::app::RefusedFilesMessage(refused),
           "Rien n'a été importé de ces 4 fichiers :\n\n" + refused.join('\n'));
  QCOMPARE(vorlix::app::RefusedFilesMessage(refused.mid(0, 1)),
           "Rien n'a été importé de manque1.vorlix : le fichier n'existe pas.");
  QStringList many;
  for (int i = 1; i <= 25; ++i) {
    many << QString("f%1.vorlix : le fichier n'existe pas").arg(i);
  }
  const QStringList lines = vorlix::app::RefusedFilesMessage(many).split('\n');
  QCOMPARE(lines.size(), 2 + 10);
  QCOMPARE(lines[10], many[8]);
  QCOMPARE(lines.last(), "… et 16 autres");
}

void StartUpTest::survivesAFileSizeLimit_data() {
  QTest::addColumn<bool>("caught");
  QTest::newRow("as the program starts") << true;
  // What the program did before: the signal's default, which ends it.
  QTest::newRow("the default") << false;
}

// The save runs in a forked child, so that neither the limit nor a deadly signal touches the test
// program. The child sends the save's error through a pipe, and the parent judges it by that text,
// its exit status and the file left behind.
void StartUpTest::survivesAFileSizeLimit() {
  QFETCH(bool, caught);
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("setups.json"));
  QCOMPARE(vorlix::storage::WriteWholeFile(path, "before"), QString());
  int pipe[2];
  QCOMPARE(::pipe(pipe), 0);
  const pid_t child = ::fork();
  QVERIFY(child >= 0);
  // The child must leave by _exit: returning would run the rest of the tests a second time.
  if (child == 0) {
    // A ulimit -f of 4 KiB, and a save of 64 KiB.
    if (caught) {
      vorlix::app::SurviveFileSizeLimit();
    }
    // The soft limit, in bytes, is the one enforced. A write starting at it raises SIGXFSZ, and
    // fails with EFBIG if the signal does not end the process. It binds regular files, so the pipe
    // still carries the message.
    const rlimit limit = {.rlim_cur = 4096, .rlim_max = RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // With the signal's default the child dies in this call and sends nothing.
    const QByteArray error = vorlix::storage::WriteWholeFile(path, QByteArray(65536, 'x')).toUtf8();
    const bool sent =
        ::write(pipe[1], error.constData(), static_cast<std::size_t>(error.size())) == error.size();
    ::_exit(sent ? 0 : 3);
  }
  ::close(pipe[1]);
  QByteArray error;
  char buffer[512];
  // The read returns 0 once no write end is open, which is why the parent has closed its own. The
  // child's goes when it ends, by exit or by signal. Reading before waiting also means the child
  // can never be stuck on a full pipe.
  for (ssize_t got = 0; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) {
    error.append(buffer, got);
  }
  ::close(pipe[0]);
  int status = 0;
  QCOMPARE(::waitpid(child, &status, 0), child);
  // The child exits with 0 only if its whole message went into the pipe, and with 3 otherwise.
  if (caught) {
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, qPrintable(QString::number(status)));
    // The message a failed save shows, and the previous file as it was.
    QVERIFY2(error.startsWith("l'écriture a échoué (") || error.startsWith("l'écriture s'est arr"),
             error.constData());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), "before");
  } else {
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGXFSZ);
  }
}

void StartUpTest::leavesTheSignalToProgramsItStarts() {
  // A shell started by the program under the same limit is ended by the signal, as it would be
  // anywhere else: the program's handler does not reach it.
  struct sigaction before = {};
  // Only reads the current handling, so that it can be restored below.
  sigaction(SIGXFSZ, nullptr, &before);
  // Starting another program resets a handled signal to its default but passes on an ignored one.
  // Were the signal ignored here, head would merely see its write fail.
  vorlix::app::SurviveFileSizeLimit();
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  QProcess shell;
  shell.setWorkingDirectory(folder.path());
  // Shells count this limit in blocks of 512 or 1024 bytes, so it is 2 or 4 KiB; 65536 bytes
  // exceed either.
  shell.start(QStringLiteral("sh"),
              {QStringLiteral("-c"), QStringLiteral("ulimit -f 4; head -c 65536 /dev/zero > big")});
  QVERIFY(shell.waitForFinished());
  // Restored before the outcome is checked, so that a failure there does not leave the handler to
  // the rest of the process.
  sigaction(SIGXFSZ, &before, nullptr);
  // The signal ends head, not the shell, which must still exit by itself.
  QCOMPARE(shell.exitStatus(), QProcess::NormalExit);
  // sh reports a command ended by a signal as 128 and its number.
  QCOMPARE(shell.exitCode(), 128 + SIGXFSZ);
}

// Runs the tests under a QCoreApplication, so no display is needed. The .moc file is included
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(StartUpTest)
#include "start_up_test.moc"
