/*
 * Each test here writes bytes to a file in a temporary folder, has ReadRideLogFile read it back,
 * and checks either the log it gives or the French refusal the rider would see. A function ending
 * in _data fills a table, and Qt Test then runs the slot of the same name once for each row, with
 * init before each. The helpers build GPX text whose line count is fixed, because the refusals
 * quote line numbers. A change to the line breaks in those helpers therefore changes the expected
 * texts.
 */
#include <QtTest>

#include <sys/stat.h>
#include <QTemporaryDir>
#include <optional>

#include "core/ride_log.h"
#include "storage/bounded_file.h"
#include "storage/ride_log_file.h"
#include "storage/ride_log_gpx.h"
#include "storage/ride_log_summary.h"

using vorlix::core::RideLog;
using vorlix::core::RideLogProblem;
using vorlix::core::SpeedUnit;
using vorlix::core::SpeedUnitSource;
using vorlix::storage::ReadRideLogFile;
using vorlix::storage::RideLogFile;

// Table columns hold their values as QVariant, so both enums are declared to the meta-type system.
// The macro has to stand outside any namespace and before the first addColumn or QFETCH that uses
// the type.
Q_DECLARE_METATYPE(RideLogProblem)
Q_DECLARE_METATYPE(SpeedUnitSource)

namespace {

QByteArray Gpx(const QByteArray& points, const QByteArray& version = "1.0") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"" + version +
         "\" creator=\"essai\" xmlns=\"http://www.topografix.com/GPX/1/" +
         (version == "1.0" ? "0" : "1") +
         "\" xmlns:ext=\"http://example.org/vitesse/1\">\n<trk><name>Essai</name><trkseg>\n" +
         points + "</trkseg></trk>\n</gpx>\n";
}

// A point of GPX 1.0: its time after 14:03:22 on 12 May 2024, and its speed, each left out
// where empty.
QByteArray Point(const QByteArray& seconds, const QByteArray& speed) {
  QByteArray point = "<trkpt lat=\"43.9\" lon=\"4.5\"><ele>12</ele>";
  if (!seconds.isEmpty()) {
    // The seconds are pasted in as text, so "22.5" gives 14:03:22.5Z and "24.000" keeps its zeros.
    point += "<time>2024-05-12T14:03:" + seconds + "Z</time>";
  }
  if (!speed.isEmpty()) {
    point += "<speed>" + speed + "</speed>";
  }
  return point + "</trkpt>\n";
}

// A point whose speed is in its extensions, under a namespace of its own.
QByteArray ExtensionPoint(const QByteArray& seconds, const QByteArray& speed) {
  return "<trkpt lat=\"43.9\" lon=\"4.5\">\n  <time>2024-05-12T14:03:" + seconds +
         "Z</time>\n  <extensions><ext:point><ext:cadence>0</ext:cadence><ext:speed>" + speed +
         "</ext:speed></ext:point></extensions>\n</trkpt>\n";
}

// Six significant digits hide the rounding left by a unit conversion: 39.6 km/h divided by 3.6 is
// written as 11. A sample without a speed would show as "-".
QString Samples(const RideLog& log) {
  QStringList written;
  for (const vorlix::core::RideSample& sample : log.samples) {
    written << QString::number(sample.time, 'g', 6) + ":" +
                   (sample.speed ? QString::number(*sample.speed, 'g', 6) : QStringLiteral("-"));
  }
  return written.join(' ');
}

}  // namespace

class RideLogFileTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void gpx_data();
  void gpx();
  void refusals_data();
  void refusals();
  void fileRefusals_data();
  void fileRefusals();
  void summary_data();
  void summary();

 private:
  // The default name has no extension, so a test that uses it gives the reader nothing but the
  // content to tell the format by.
  QString write(const QByteArray& bytes, const QString& name = QStringLiteral("releve"));

  // Replaced for each row: assigning a new folder destroys the previous one along with its files,
  // so nothing written for one row is there for the next.
  std::unique_ptr<QTemporaryDir> m_folder;
};

void RideLogFileTest::init() {
  m_folder = std::make_unique<QTemporaryDir>();
  QVERIFY(m_folder->isValid());
}

// A failure stops the whole run with qFatal, since QVERIFY returns without a value and cannot be
// used in a function that returns a path. The QFile closes as the function returns, so the bytes
// are on disk before the reader opens the path.
QString RideLogFileTest::write(const QByteArray& bytes, const QString& name) {
  const QString path = m_folder->filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    qFatal("cannot write %s", qPrintable(path));
  }
  return path;
}

void RideLogFileTest::gpx_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("riderUnit");
  QTest::addColumn<QString>("samples");  // time:speed in m/s
  QTest::addColumn<QString>("speedColumn");
  QTest::addColumn<SpeedUnitSource>("unitSource");

  // A point without a speed is a missing sample, one without a time too.
  // clang-format off
  QTest::newRow("GPX 1.0")
      << Gpx(Point("22", "10.0") + Point("22.5", "10.5") + Point("23", "") + Point("", "11.5") +
             Point("24.5", "12.5"))
      << "" << "0:10 0.5:10.5 2.5:12.5" << "speed" << SpeedUnitSource::File;
  // The three bytes of the BOM come before the XML declaration, and the replacement turns every
  // line end into CR LF. With no unit chosen, the extension's 10 is read as 10 m/s and the unit is
  // marked as assumed.
  QTest::newRow("a BOM, CR LF, speeds in the extensions")
      << QByteArray("\xEF\xBB\xBF" + Gpx(ExtensionPoint("22", "10") + ExtensionPoint("23", "11") +
                                          ExtensionPoint("24.000", "12"), "1.1"))
             .replace("\n", "\r\n")
      << "" << "0:10 1:11 2:12" << "ext:speed" << SpeedUnitSource::Assumed;
  // The same speeds as the row above, written in km/h: 36, 39.6 and 43.2 divided by 3.6 give 10,
  // 11 and 12 m/s.
  QTest::newRow("speeds in the extensions, in the unit chosen")
      << Gpx(ExtensionPoint("22", "36") + ExtensionPoint("23", "39.6") + ExtensionPoint("24", "43.2"),
             "1.1")
      << "km/h" << "0:10 1:11 2:12" << "ext:speed" << SpeedUnitSource::Rider;
  // The first point has both speeds, and its own 10 wins over the extension's 99. The rider's km/h
  // is not applied to it: 10 stays 10 m/s, since the format itself fixes the unit.
  QTest::newRow("GPX 1.0's speed before the extensions'")
      << Gpx("<trkpt lat=\"1\" lon=\"2\"><time>2024-05-12T14:03:22Z</time><speed>10</speed>"
             "<extensions><ext:speed>99</ext:speed></extensions></trkpt>\n" + Point("24", "12"))
      << "km/h" << "0:10 2:12" << "speed" << SpeedUnitSource::File;
  // clang-format on
}

void RideLogFileTest::gpx() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, riderUnit);
  QFETCH(QString, samples);
  QFETCH(QString, speedColumn);
  QFETCH(SpeedUnitSource, unitSource);
  // Whatever the column holds, a text that is not empty means km/h; a row for another unit would
  // need a mapping here.
  const std::optional<SpeedUnit> unit =
      riderUnit.isEmpty() ? std::nullopt : std::optional(SpeedUnit::KilometresPerHour);
  // Told by its content, whatever its name.
  const RideLogFile read = ReadRideLogFile(write(bytes, QStringLiteral("trace.csv")), unit);
  QVERIFY2(read.problem.isEmpty(), qPrintable(read.problem));
  QVERIFY(read.log.has_value());
  const RideLog& log = *read.log;
  QCOMPARE(log.layout, vorlix::core::RideLogLayout::Gpx);
  QCOMPARE(log.timeForm, vorlix::core::TimeForm::DateTime);
  QCOMPARE(Samples(log), samples);
  QCOMPARE(QString::fromStdString(log.speed.name), speedColumn);
  QCOMPARE(log.speedUnitSource, unitSource);
  QVERIFY(!log.hasEngineSpeed());
  // Each sample kept has a speed, so points without one were dropped and not stored with a gap.
  QCOMPARE(log.speedSamples, log.samples.size());
}

void RideLogFileTest::refusals_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<RideLogProblem>("problem");
  QTest::addColumn<QString>("text");

  using P = RideLogProblem;
  const QByteArray two = Point("22", "10") + Point("24", "12");
  // clang-format off
  QTest::newRow("GPX cut short") << Gpx(two).left(Gpx(two).indexOf("</trkseg>")) << P::BadXml
      << "ligne 6 : le fichier GPX est mal formé, son XML ne se lit pas jusqu'au bout";
  QTest::newRow("GPX, a tag closed by another") << Gpx(two + "<trkpt><time>x</tim></trkpt>\n") << P::BadXml
      << "ligne 6 : le fichier GPX est mal formé, son XML ne se lit pas jusqu'au bout";
  QTest::newRow("GPX, an element inside a time")
      << Gpx(two + "<trkpt><time>2024-05-12T14:03:25Z<b/></time></trkpt>\n") << P::BadXml
      << "ligne 6 : le fichier GPX est mal formé, son XML ne se lit pas jusqu'au bout";
  // 23.5 comes after 24. The refusal names both lines and quotes the time as the file writes it.
  QTest::newRow("GPX, a time goes back") << Gpx(two + Point("23.5", "11")) << P::TimeGoesBack
      << "ligne 6 : l'heure « 2024-05-12T14:03:23.5Z » de ce point est avant celle du point de la ligne 5";
  QTest::newRow("GPX, a time that is no time") << Gpx(two + "<trkpt><time>hier</time></trkpt>\n")
      << P::CellNotANumber << "ligne 6 : « hier » dans <time> n'est pas une date et une heure";
  QTest::newRow("GPX, a speed that is no number") << Gpx(Point("22", "10") + Point("24", "vite"))
      << P::CellNotANumber << "ligne 5 : « vite » dans <speed> n'est pas un nombre";
  QTest::newRow("GPX, an extension's speed that is no number")
      << Gpx(ExtensionPoint("22", "10") + ExtensionPoint("24", "1,2,3")) << P::CellNotANumber
      << "ligne 10 : « 1,2,3 » dans <ext:speed> n'est pas un nombre";
  QTest::newRow("GPX, no time") << Gpx(Point("", "10") + Point("", "12")) << P::NoTimeColumn
      << "aucun point du tracé (<trkpt>) n'a d'heure (<time>)";
  QTest::newRow("GPX, no point") << Gpx("") << P::NoTimeColumn
      << "aucun point du tracé (<trkpt>) n'a d'heure (<time>)";
  QTest::newRow("GPX, no speed") << Gpx(Point("22", "") + Point("24", "")) << P::NoSpeedColumn
      << "aucun point du tracé n'a de vitesse (<speed>, ou <speed> dans ses <extensions>)";
  // 23.9 less 22 is 1.9 s, just under the 2 s a log has to cover.
  QTest::newRow("GPX, less than 2 s") << Gpx(Point("22", "10") + Point("23.9", "12")) << P::TooShort
      << "les vitesses du relevé couvrent moins de 2 secondes";
  QTest::newRow("CSV, a cell that is no number")
      << QByteArray("Time;Speed (km/h)\n0;36\n1;abc\n2;40\n") << P::CellNotANumber
      << "ligne 3 : « abc » dans la colonne « Speed (km/h) » n'est pas un nombre";
  QTest::newRow("CSV, a time that is no time")
      << QByteArray("Temps,Vitesse\n14:03:22.0,36\n14:03:2x,40\n") << P::CellNotANumber
      << "ligne 3 : « 14:03:2x » dans la colonne « Temps » n'est pas un temps";
  // The cell looks like the placeholders of QString::arg. If the message were filled by chained
  // calls, a later one would replace the %1 or %2 quoted from the file; the text must come out
  // unchanged.
  QTest::newRow("CSV, a cell with %1 and %2 in it")
      << QByteArray("Time,Speed\n0,36\n5,40\n%1%2,41\n") << P::CellNotANumber
      << "ligne 4 : « %1%2 » dans la colonne « Time » n'est pas un temps";
  QTest::newRow("CSV, a time goes back")
      << QByteArray("Time (%1),Speed\r\n0,36\r\n5,40\r\n\r\n4.5,41\r\n") << P::TimeGoesBack
      << "ligne 5 : le temps « 4.5 » de la colonne « Time (%1) » est avant celui de la ligne 3";
  QTest::newRow("CSV, no speed column") << QByteArray("Time,RPM\n0,7000\n") << P::NoSpeedColumn
      << "ligne 1 : aucune colonne ne donne la vitesse (« Vitesse », « Speed », « GPS Speed »…)";
  QTest::newRow("CSV, no time column") << QByteArray("Vitesse;Tours\n36;7000\n") << P::NoTimeColumn
      << "ligne 1 : aucune colonne ne donne le temps (« Temps », « Time »…)";
  QTest::newRow("CSV, decimal commas between commas") << QByteArray("Time,Speed\n0,36\n0,5,37,5\n")
      << P::TooManyCells << "ligne 3 : la ligne compte plus de cellules que l'en-tête ne nomme de colonnes : entre des cellules séparées par des virgules, un nombre s'écrit avec un point décimal (« 0,5 » y fait deux cellules)";
  QTest::newRow("CSV, blank") << QByteArray("\n\n") << P::Empty
      << "le fichier ne contient que des lignes vides";
  QTest::newRow("CSV, less than 2 s") << QByteArray("Time,Speed\n0,36\n1,40\n") << P::TooShort
      << "les vitesses du relevé couvrent moins de 2 secondes";
  // clang-format on
}

void RideLogFileTest::refusals() {
  QFETCH(QByteArray, bytes);
  QFETCH(RideLogProblem, problem);
  QFETCH(QString, text);
  // The problem code is compared on ReadGpx's own result, for the bytes IsGpx recognises. CSV rows
  // are told apart by their text below.
  if (vorlix::storage::IsGpx(bytes)) {
    QCOMPARE(vorlix::storage::ReadGpx(bytes, std::nullopt).refusal.problem, problem);
    QVERIFY(!vorlix::storage::ReadGpx(bytes, std::nullopt).log.has_value());
  }
  const RideLogFile read = ReadRideLogFile(write(bytes), std::nullopt);
  QCOMPARE(read.problem, text);
  QVERIFY(!read.log.has_value());
}

void RideLogFileTest::fileRefusals_data() {
  QTest::addColumn<QString>("made");
  QTest::newRow("missing") << "missing";
  QTest::newRow("a folder") << "folder";
  QTest::newRow("a pipe") << "fifo";
  QTest::newRow("a device") << "device";
  QTest::newRow("one byte above the bound") << "too large";
  QTest::newRow("at the bound, one line of NUL bytes") << "at the bound";
}

// Refused as ReadBoundedFile refuses them, at once: a pipe with no writer never blocks the read.
// The test's own timeout is the watchdog. A file as long as the bound is read.
void RideLogFileTest::fileRefusals() {
  // "missing" matches no branch, so the path is left with nothing at it.
  QFETCH(QString, made);
  QString path = m_folder->filePath(QStringLiteral("releve.csv"));
  if (made == "folder") {
    QVERIFY(QDir().mkpath(path));
  } else if (made == "fifo") {
    // Opening a pipe to read normally waits for a writer, and none ever comes here.
    QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  } else if (made == "device") {
    // This device never runs out of bytes, so a read that waited for the end of the file would not
    // finish.
    path = QStringLiteral("/dev/zero");
  } else if (made.endsWith("bound") || made == "too large") {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Growing an empty file by resize fills it with NUL bytes and no line break, hence one line,
    // without writing the content from here.
    QVERIFY(file.resize(vorlix::storage::kMaxRideLogBytes + (made == "too large" ? 1 : 0)));
  }
  const RideLogFile read = ReadRideLogFile(path, std::nullopt);
  QVERIFY(!read.log.has_value());
  // Read whole, and refused for what it holds.
  if (made == "at the bound") {
    QCOMPARE(read.problem, "ligne 1 : aucune colonne ne donne le temps (« Temps », « Time »…)");
    return;
  }
  // Checked before the comparison, because two empty texts would compare equal.
  QVERIFY(!read.problem.isEmpty());
  QCOMPARE(read.problem,
           vorlix::storage::ReadBoundedFile(path, vorlix::storage::FileOrigin::Foreign,
                                            vorlix::storage::kMaxRideLogBytes)
               .problem);
  if (made == "too large") {
    QVERIFY2(read.problem.contains("32 Mio"), qPrintable(read.problem));
  }
}

void RideLogFileTest::summary_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("riderUnit");
  QTest::addColumn<QChar>("decimalSeparator");
  QTest::addColumn<QString>("summary");

  // The rate counts the intervals and not the samples: six samples over 2.5 s make five intervals,
  // so 2.0 a second and not 2.4. Numbers in the summary use the separator passed in.
  QTest::newRow("generic, French")
      << QByteArray(
             "Temps (s);Vitesse (km/h);Régime (tr/min)\n0;36;7000\n0,5;37,8;7200\n"
             "1;39,6;7400\n1,5;41,4;7600\n2;43,2;7800\n2,5;45;8000\n")
      << "" << QChar(',')
      << "essai.csv : CSV générique, 2,5 s, 6 échantillons, 2,0 par seconde. Temps : « Temps (s) » "
         "(s) ; vitesse : « Vitesse (km/h) » (km/h) ; régime : « Régime (tr/min) » (tr/min).";
  // The times are whole numbers in a column that names no unit, so 2500 is taken as milliseconds
  // and the log lasts 2.5 s.
  QTest::newRow("a unit chosen, milliseconds assumed, no engine speed")
      << QByteArray("Time,Speed\n0,20\n500,21\n1000,22\n1500,23\n2000,24\n2500,25\n") << "km/h"
      << QChar('.')
      << "essai.csv : CSV générique, 2.5 s, 6 échantillons, 2.0 par seconde. Temps : « Time » (ms) "
         "; vitesse : « Speed » (km/h). Vitesses lues en km/h, comme vous l'avez choisi : le "
         "fichier ne dit pas leur unité. Temps lus en millisecondes, unité supposée : la colonne "
         "ne la dit pas et ne compte que des nombres entiers. Sans régime moteur, ce relevé ne "
         "peut "
         "donner ni la bande de roulement réelle, ni le régime d'engagement de l'embrayage, ni la "
         "courbe de puissance ; il donne le roulement et le SCx d'une décélération en roue libre "
         "marquée sur le graphique.";
  // The third row's time, 0.5, is below the 1 before it, yet it is accepted because LAPINDEX has
  // changed. The log lasts 2 s over two intervals, hence 1.0 a second.
  QTest::newRow("laps, a RaceChrono source")
      << QByteArray(
             "RaceChrono\nTIMEFROMSTART,Speed,RPM,LAPINDEX\ns,m/s,rpm,\n,100: gps,obd,\n"
             "0,10,7000,1\n1,11,7100,1\n0.5,12,7200,2\n")
      << "" << QChar(',')
      << "essai.csv : CSV v3 de RaceChrono, 2,0 s, 3 échantillons, 1,0 par seconde. Temps : "
         "« TIMEFROMSTART » (s) repris à chaque tour de « LAPINDEX » ; vitesse : « Speed » (m/s, "
         "source 100: gps) ; régime : « RPM » (rpm, source obd).";
}

void RideLogFileTest::summary() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, riderUnit);
  QFETCH(QChar, decimalSeparator);
  QFETCH(QString, summary);
  const RideLogFile read = ReadRideLogFile(
      write(bytes),
      riderUnit.isEmpty() ? std::nullopt : std::optional(SpeedUnit::KilometresPerHour));
  QVERIFY2(read.log.has_value(), qPrintable(read.problem));
  // The name shown is the one passed here, not that of the file on disk, which write calls
  // "releve".
  QCOMPARE(vorlix::storage::RideLogSummary(*read.log, QStringLiteral("essai.csv"),
                                           decimalSeparator.toLatin1()),
           summary);
}

// This main makes a QCoreApplication, so the test runs without a display. The moc file is included
// below because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_GUILESS_MAIN(RideLogFileTest)
#include "ride_log_file_test.moc"
