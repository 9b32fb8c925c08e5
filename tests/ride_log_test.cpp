/*
 * Feeds small logs, written out as byte strings, to ReadRideLogText and checks either the log it
 * makes of them or the refusal it gives, then checks the readers of single time texts. Most cases
 * are rows of data tables: a slot ending in _data fills the table, and the slot it is named after
 * runs once for each row. Expected samples are short texts such as "0.5 10.5 7200", in seconds,
 * m/s and rev/min, so that files in different units and time forms can be held to the same
 * samples. No state is kept between rows, so a new case needs only a new row.
 */
#include <QtTest>

#include <QDateTime>
#include <QTimeZone>
#include <optional>
#include <string_view>

#include "core/ride_log.h"
#include "core/ride_log_csv.h"
#include "core/ride_log_time.h"

using namespace vorlix::core;

// The tables carry these enums through addColumn and QFETCH, which go by Qt's metatypes. The macro
// has to stand outside any namespace, so it comes before the helpers.
Q_DECLARE_METATYPE(RideLogLayout)
Q_DECLARE_METATYPE(SpeedUnit)
Q_DECLARE_METATYPE(SpeedUnitSource)
Q_DECLARE_METATYPE(TimeForm)
Q_DECLARE_METATYPE(RideLogProblem)
Q_DECLARE_METATYPE(RideLogChannel)

namespace {

// Metres per second in the units the fixtures write, from their definitions.
constexpr double kKmh = 1000.0 / 3600.0;
// One mph is 0.44704 m/s, so the 22.5 mph of the fixtures is 10.0584 m/s.
constexpr double kMph = 1609.344 / 3600.0;

// Turns the text of the riderUnit column into the unit handed to the reader. Any text but these
// three gives no unit, so a misspelt one in a row would run as if the rider had chosen none.
std::optional<SpeedUnit> RiderUnit(const QString& unit) {
  if (unit == "km/h") {
    return SpeedUnit::KilometresPerHour;
  }
  if (unit == "mph") {
    return SpeedUnit::MilesPerHour;
  }
  if (unit == "m/s") {
    return SpeedUnit::MetresPerSecond;
  }
  return std::nullopt;
}

// The view points into the bytes of text without copying them, so they must live through the call;
// a literal passed by a caller becomes a temporary that does. The size is passed along, so the
// text doesn't end at a zero byte.
RideLogRead Read(const QByteArray& text, std::optional<SpeedUnit> unit = std::nullopt) {
  return ReadRideLogText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                         unit);
}

// A sample written "time speed engine-speed", "-" for a channel missing.
QString Written(const RideSample& sample) {
  // Ten digits are enough here, as this text is only printed when a sample differs; the comparison
  // itself works on the numbers.
  const auto channel = [](std::optional<double> value) {
    return value ? QString::number(*value, 'g', 10) : QStringLiteral("-");
  };
  return QString::number(sample.time, 'g', 10) + ' ' + channel(sample.speed) + ' ' +
         channel(sample.engineSpeed);
}

// Holds times to 1e-6 s and the channels to 1e-9 of their value, or 1e-9 flat below 1. Times get
// the wider margin because doubles near 1.7e9, as in the log with clock readings of that size, lie
// about 2.4e-7 apart.
bool SameSample(const RideSample& sample, const QString& expected) {
  const QStringList parts = expected.split(' ');
  // A "-" matches only a missing value, and a number only a value that is there, so a channel
  // wrongly filled with 0 fails.
  const auto same = [](std::optional<double> value, const QString& text) {
    if (text == "-") {
      return !value.has_value();
    }
    return value && qAbs(*value - text.toDouble()) <= 1e-9 * qMax(1.0, qAbs(*value));
  };
  // The count comes first, since && then keeps parts[1] and parts[2] from being read in a text
  // that is too short. Two blanks in a row make an empty fourth part and fail as well.
  return parts.size() == 3 && qAbs(sample.time - parts[0].toDouble()) <= 1e-6 &&
         same(sample.speed, parts[1]) && same(sample.engineSpeed, parts[2]);
}

// Seventeen significant digits bring a double back unchanged, so writing the expected speed as
// text adds no error to the comparison.
QString Speed(double metresPerSecond) {
  return QString::number(metresPerSecond, 'g', 17);
}

}  // namespace

// QtTest runs the private slots in the order they are declared. A slot ending in _data isn't a
// test of its own, and its name must match that of its test or the test finds no columns to fetch.
class RideLogTest : public QObject {
  Q_OBJECT

 private slots:
  void layouts_data();
  void layouts();
  void emptyCellsAreMissingSamples();
  void lapTimesMadeOneClock();
  void refusals_data();
  void refusals();
  void timeTexts_data();
  void timeTexts();
};

// Each row streams its twelve values in the order of the columns below and with exactly their
// types, so a new column needs a value in every row and a QFETCH in layouts().
void RideLogTest::layouts_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<QString>("riderUnit");
  QTest::addColumn<RideLogLayout>("layout");
  QTest::addColumn<QString>("columns");  // time, speed and engine speed: "name [unit]"
  QTest::addColumn<SpeedUnit>("speedUnit");
  QTest::addColumn<SpeedUnitSource>("unitSource");
  QTest::addColumn<TimeForm>("timeForm");
  QTest::addColumn<bool>("timeAssumed");
  QTest::addColumn<int>("count");
  QTest::addColumn<double>("duration");
  QTest::addColumn<QString>("second");  // the second sample, as Written() writes it
  QTest::addColumn<QString>("last");

  using L = RideLogLayout;
  using U = SpeedUnit;
  using S = SpeedUnitSource;
  using F = TimeForm;
  // Six samples 0.5 s apart from 10 m/s up, at 7000 rev/min and up, unless said otherwise.
  const QString second = "0.5 " + Speed(10.5) + " 7200";
  // The km/h rows come to the same numbers as the m/s rows: 37.8 / 3.6 = 10.5 and 45.0 / 3.6 =
  // 12.5.
  const QString last = "2.5 " + Speed(12.5) + " 8000";

  // A unit in the header is given beside the name but not cut from it, hence "Time (s) [s]". A
  // header without one gives "[]".
  QTest::newRow("generic, commas and periods")
      << QByteArray(
             "Time (s),Speed (km/h),RPM\n"
             "0.0,36.0,7000\n0.5,37.8,7200\n1.0,39.6,7400\n"
             "1.5,41.4,7600\n2.0,43.2,7800\n2.5,45.0,8000\n")
      << "" << L::GenericCsv << "Time (s) [s] | Speed (km/h) [km/h] | RPM []"
      << U::KilometresPerHour << S::File << F::Seconds << false << 6 << 2.5 << second << last;
  // The three BOM bytes must not end up in the first column's name. The last hex escape stops at
  // the T of Temps; a name starting with a letter from A to F would be taken into the escape.
  QTest::newRow("generic, semicolons and decimal commas, French names, CR LF, a BOM")
      << QByteArray(
             "\xEF\xBB\xBFTemps (s);Vitesse (km/h);Régime (tr/min)\r\n"
             "0,0;36,0;7000\r\n0,5;37,8;7200\r\n1,0;39,6;7400\r\n"
             "1,5;41,4;7600\r\n2,0;43,2;7800\r\n2,5;45,0;8000\r\n")
      << "" << L::GenericCsv << "Temps (s) [s] | Vitesse (km/h) [km/h] | Régime (tr/min) [tr/min]"
      << U::KilometresPerHour << S::File << F::Seconds << false << 6 << 2.5 << second << last;
  // The time column names no unit, so seconds are assumed from its values and timeAssumed is true,
  // unlike in the two rows above.
  QTest::newRow("generic, tabs, decimal commas, CR alone, m/s")
      << QByteArray(
             "Temps\tSpeed (m/s)\tTours\r"
             "0\t10\t7000\r0,5\t10,5\t7200\r1\t11\t7400\r"
             "1,5\t11,5\t7600\r2\t12\t7800\r2,5\t12,5\t8000\r")
      << "" << L::GenericCsv << "Temps [] | Speed (m/s) [m/s] | Tours []" << U::MetresPerSecond
      << S::File << F::Seconds << true << 6 << 2.5 << second << last;
  // The quotes keep "0,5" one cell although the comma also separates cells. The same text without
  // quotes is refused as too many cells in refusals_data().
  QTest::newRow("generic, commas, decimal commas in quotes")
      << QByteArray(
             "\"Time\",\"SPEED[km/h]\",\"RPM\"\n"
             "\"0\",\"36\",\"7000\"\n\"0,5\",\"37,8\",\"7200\"\n\"1\",\"39,6\",\"7400\"\n"
             "\"1,5\",\"41,4\",\"7600\"\n\"2\",\"43,2\",\"7800\"\n\"2,5\",\"45\",\"8000\"\n")
      << "" << L::GenericCsv << "Time [] | SPEED[km/h] [km/h] | RPM []" << U::KilometresPerHour
      << S::File << F::Seconds << true << 6 << 2.5 << second << last;
  // There is no engine speed column, so the list of columns ends after the speed and the samples
  // end in "-".
  QTest::newRow("generic, a speed in a unit the rider chose")
      << QByteArray("Time,Speed\n0,20\n1,22.5\n2,25\n") << "mph" << L::GenericCsv
      << "Time [] | Speed []" << U::MilesPerHour << S::Rider << F::Seconds << true << 3 << 2.0
      << "1 " + Speed(22.5 * kMph) + " -"
      << "2 " + Speed(25 * kMph) + " -";
  // With no unit in the file and none from the rider, km/h is taken and the source says that it
  // was assumed: 45 becomes 12.5 m/s.
  QTest::newRow("generic, a speed in a unit assumed")
      << QByteArray("Time,Speed\n0,36\n1,45\n2,54\n") << "" << L::GenericCsv << "Time [] | Speed []"
      << U::KilometresPerHour << S::Assumed << F::Seconds << true << 3 << 2.0
      << "1 " + Speed(45 * kKmh) + " -"
      << "2 " + Speed(54 * kKmh) + " -";
  // Were the rider's mph to win, 45 would give 20.1168 m/s instead of the 12.5 expected here.
  QTest::newRow("generic, the file's unit before the rider's")
      << QByteArray("Time,Speed (km/h)\n0,36\n1,45\n2,54\n") << "mph" << L::GenericCsv
      << "Time [] | Speed (km/h) [km/h]" << U::KilometresPerHour << S::File << F::Seconds << true
      << 3 << 2.0 << "1 " + Speed(45 * kKmh) + " -"
      << "2 " + Speed(54 * kKmh) + " -";
  // Times count from the first row, not from the file's zero: (1500 - 1000) / 1000 = 0.5 and (3000
  // - 1000) / 1000 = 2.
  QTest::newRow("generic, milliseconds told")
      << QByteArray("Time (ms),Speed (m/s)\n1000,10\n1500,10.5\n2000,11\n3000,12\n") << ""
      << L::GenericCsv << "Time (ms) [ms] | Speed (m/s) [m/s]" << U::MetresPerSecond << S::File
      << F::Milliseconds << false << 4 << 2.0 << "0.5 10.5 -"
      << "2 12 -";
  // Whole steps of 500 are taken for milliseconds, while the whole steps of 1 in the rows above
  // stay seconds. Either way the unit is marked as assumed.
  QTest::newRow("generic, milliseconds assumed from whole steps of 500")
      << QByteArray("Time,Speed (m/s)\n0,10\n500,10.5\n1000,11\n1500,11.5\n2000,12\n") << ""
      << L::GenericCsv << "Time [] | Speed (m/s) [m/s]" << U::MetresPerSecond << S::File
      << F::Milliseconds << true << 5 << 2.0 << "0.5 10.5 -"
      << "2 12 -";
  // From 23:59:59,5 to 00:00:00,0 the clock drops by nearly a day, which is read as midnight
  // passing and not as time going back. A clock time leaves no unit to guess, so timeAssumed is
  // false.
  QTest::newRow("generic, clock times past midnight")
      << QByteArray(
             "Temps;Vitesse (km/h);RPM\n23:59:59,0;36;7000\n23:59:59,5;37,8;7200\n"
             "00:00:00,0;39,6;7400\n0:00:00,5;41,4;7600\n00:00:01,0;43,2;7800\n"
             "00:00:01,5;45;8000\n")
      << "" << L::GenericCsv << "Temps [] | Vitesse (km/h) [km/h] | RPM []" << U::KilometresPerHour
      << S::File << F::ClockTime << false << 6 << 2.5 << second << last;
  // The header is found below a preamble that has commas of its own. The dates carry the clock
  // over midnight, and the last step is 1.5 s, so the samples needn't be evenly spaced.
  QTest::newRow("generic, dates with times and a preamble")
      << QByteArray(
             "Exported by a logger\nDriver,Rider\n\n"
             "Time,GPS Speed (m/s),Engine speed\n"
             "2024-05-12T23:59:59.000+02:00,10,7000\n2024-05-12T23:59:59.500+02:00,10.5,7200\n"
             "2024-05-13T00:00:00.000+02:00,11,7400\n2024-05-13T00:00:01.500+02:00,12.5,8000\n")
      << "" << L::GenericCsv << "Time [] | GPS Speed (m/s) [m/s] | Engine speed []"
      << U::MetresPerSecond << S::File << F::DateTime << false << 4 << 2.5 << second << last;

  // Here the units stand in a row of their own under the names, so the names come out without
  // them. The blank lines around the two rows belong to the layout and are no samples.
  QTest::newRow("AiM, commas and quotes")
      << QByteArray(
             "\"Format\",\"AiM CSV File\"\n\"Venue\",\"Circuit\"\n\"Sample Rate\",\"2\"\n"
             "\n"
             "\"Time\",\"GPS Speed\",\"RPM\",\"Throttle\"\n"
             "\"s\",\"km/h\",\"rpm\",\"%\"\n"
             "\n"
             "\"0.000\",\"36.0\",\"7000\",\"100\"\n\"0.500\",\"37.8\",\"7200\",\"100\"\n"
             "\"1.000\",\"39.6\",\"7400\",\"100\"\n\"1.500\",\"41.4\",\"7600\",\"100\"\n"
             "\"2.000\",\"43.2\",\"7800\",\"100\"\n\"2.500\",\"45.0\",\"8000\",\"100\"\n")
      << "" << L::AimCsv << "Time [s] | GPS Speed [km/h] | RPM [rpm]" << U::KilometresPerHour
      << S::File << F::Seconds << false << 6 << 2.5 << second << last;
  // The unit is kept as the file writes it, "sec", and still counts as seconds told by the file,
  // so nothing is assumed.
  QTest::newRow("AiM, semicolons and decimal commas")
      << QByteArray(
             "\"Format\";\"AiM CSV File\"\n\"Session\";\"Essai\"\n\n"
             "\"Time\";\"Speed\";\"RPM\"\n\"sec\";\"mph\";\"rpm\"\n\n"
             "0,000;20,0;7000\n1,000;22,5;7200\n2,000;25,0;7400\n")
      << "" << L::AimCsv << "Time [sec] | Speed [mph] | RPM [rpm]" << U::MilesPerHour << S::File
      << F::Seconds << false << 3 << 2.0 << "1 " + Speed(22.5 * kMph) + " 7200"
      << "2 " + Speed(25 * kMph) + " 7400";

  // The second speed, from another source, is in m/s and would read otherwise.
  QTest::newRow("RaceChrono, a name over two sources")
      << QByteArray(
             "This file is created using RaceChrono v8.0\nFormat,3\n"
             "Session title,\"Essai, samedi\"\n\n"
             "Time,Distance,Speed,Speed,RPM\ns,m,km/h,m/s,rpm\n,,100: gps,200: obd,200: obd\n"
             "0.0,0,36.0,9.0,7000\n0.5,5,37.8,9.5,7200\n1.0,10,39.6,10.0,7400\n"
             "1.5,16,41.4,10.5,7600\n2.0,22,43.2,11.0,7800\n2.5,28,45.0,11.5,8000\n")
      << "" << L::RaceChronoCsv << "Time [s] | Speed [km/h] | RPM [rpm]" << U::KilometresPerHour
      << S::File << F::Seconds << false << 6 << 2.5 << second << last;

  // TIMEFROMSTART starts again at the second lap: the clock is TIME's.
  QTest::newRow("Harry's LapTimer, several laps")
      << QByteArray(
             "TIME,TIMEFROMSTART[s],SPEED[km/h],RPM,LAPINDEX\n"
             "1715522602.00,10.00,36.0,7000,1\n1715522602.50,10.50,37.8,7200,1\n"
             "1715522603.00,0.10,39.6,7400,2\n1715522603.50,0.60,41.4,7600,2\n"
             "1715522604.00,1.10,43.2,7800,2\n1715522604.50,1.60,45.0,8000,2\n")
      << "" << L::HarrysLapTimer << "TIME [] | SPEED[km/h] [km/h] | RPM []" << U::KilometresPerHour
      << S::File << F::Seconds << true << 6 << 2.5 << second << last;

  // The column's name is itself the unit, so "MPH" is given as both, and the unit counts as the
  // file's.
  QTest::newRow("TrackAddict, MPH")
      << QByteArray("Time,Lap,MPH,RPM\n0.000,1,20.0,7000\n1.000,1,22.5,7200\n2.000,2,25.0,7400\n")
      << "" << L::TrackAddict << "Time [] | MPH [MPH] | RPM []" << U::MilesPerHour << S::File
      << F::Seconds << true << 3 << 2.0 << "1 " + Speed(22.5 * kMph) + " 7200"
      << "2 " + Speed(25 * kMph) + " 7400";
  QTest::newRow("TrackAddict, m/s")
      << QByteArray("Time,Lap,Speed (m/s),RPM\n0,0,10,7000\n0.5,0,10.5,7200\n2.5,0,12.5,8000\n")
      << "" << L::TrackAddict << "Time [] | Speed (m/s) [m/s] | RPM []" << U::MetresPerSecond
      << S::File << F::Seconds << true << 3 << 2.5 << second << last;
  // The date reads day first, and the decimal comma belongs to the time because semicolons
  // separate the cells. The two seconds between the last rows are kept as a gap.
  QTest::newRow("RaceBox, dates with times, decimal commas, no engine speed")
      << QByteArray(
             "Time;KPH\n12/05/2024 14:03:22,000;36,0\n12/05/2024 14:03:22,500;37,8\n"
             "12/05/2024 14:03:24,500;45,0\n")
      << "" << L::RaceBox << "Time [] | KPH [KPH]" << U::KilometresPerHour << S::File << F::DateTime
      << false << 3 << 2.5 << "0.5 " + Speed(10.5) + " -"
      << "2.5 " + Speed(12.5) + " -";
  // KMPH is read as km/h, but the column keeps the spelling of the file.
  QTest::newRow("Dragy") << QByteArray(
                                "Time,Speed (KMPH)\n0.00,36.0\n0.50,37.8\n1.00,39.6\n2.50,45.0\n")
                         << "" << L::Dragy << "Time [] | Speed (KMPH) [KMPH]"
                         << U::KilometresPerHour << S::File << F::Seconds << true << 4 << 2.5
                         << "0.5 " + Speed(10.5) + " -"
                         << "2.5 " + Speed(12.5) + " -";
}

// Reads one row's text and checks the whole log: the columns chosen, the units and where they came
// from, the counts, the length, and the first, second and last samples.
void RideLogTest::layouts() {
  QFETCH(QByteArray, text);
  QFETCH(QString, riderUnit);
  QFETCH(RideLogLayout, layout);
  QFETCH(QString, columns);
  QFETCH(SpeedUnit, speedUnit);
  QFETCH(SpeedUnitSource, unitSource);
  QFETCH(TimeForm, timeForm);
  QFETCH(bool, timeAssumed);
  QFETCH(int, count);
  QFETCH(double, duration);
  QFETCH(QString, second);
  QFETCH(QString, last);

  const RideLogRead read = Read(text, RiderUnit(riderUnit));
  QCOMPARE(read.refusal.problem, RideLogProblem::None);
  // QVERIFY and QCOMPARE leave the slot when they fail, so the log is dereferenced below only if
  // there is one.
  QVERIFY(read.log.has_value());
  const RideLog& log = *read.log;
  QCOMPARE(log.layout, layout);
  const auto column = [](const RideLogColumn& c) {
    return QString::fromStdString(c.name) + " [" + QString::fromStdString(c.unit) + "]";
  };
  QString used = column(log.time) + " | " + column(log.speed);
  if (log.engineSpeed) {
    used += " | " + column(*log.engineSpeed);
  }
  QCOMPARE(used, columns);
  QCOMPARE(log.speedUnit, speedUnit);
  QCOMPARE(log.speedUnitSource, unitSource);
  QCOMPARE(log.timeForm, timeForm);
  QCOMPARE(log.timeUnitAssumed, timeAssumed);
  // This count also guards samples[1] further down: each row of the table expects three samples or
  // more.
  QCOMPARE(log.samples.size(), static_cast<std::size_t>(count));
  QCOMPARE(log.speedSamples, static_cast<std::size_t>(count));
  // The two agree here because every engine speed column in this table has values. They part when
  // a column is named but empty, as emptyCellsAreMissingSamples() shows.
  QCOMPARE(log.hasEngineSpeed(), log.engineSpeed.has_value());
  QCOMPARE(log.engineSpeedSamples, log.engineSpeed ? static_cast<std::size_t>(count) : 0);
  QVERIFY(qAbs(log.duration - duration) < 1e-6);
  // The rate counts steps, not samples: six samples over 2.5 s are five steps, so 2 per second.
  // With uneven steps it is the mean.
  QVERIFY(qAbs(log.rate() - (count - 1) / duration) < 1e-6);
  // QCOMPARE holds doubles to a relative margin, which shrinks to nothing at 0, so the first time
  // must be exactly zero however late the file's clock starts.
  QCOMPARE(log.samples.front().time, 0.0);
  QVERIFY2(SameSample(log.samples[1], second), qPrintable(Written(log.samples[1])));
  QVERIFY2(SameSample(log.samples.back(), last), qPrintable(Written(log.samples.back())));
}

void RideLogTest::emptyCellsAreMissingSamples() {
  // Line 3 has no speed, line 4 no engine speed, line 5 no time and line 6 neither channel:
  // the last two add nothing; a short last line is a row whose cells are missing.
  const RideLogRead read = Read(
      "Time;Speed (km/h);RPM\n0;36;7000\n0,5;;7200\n1;39,6;\n;41,4;7600\n1,5;;\n2,5;45;8000\n3\n");
  QCOMPARE(read.refusal.problem, RideLogProblem::None);
  const RideLog& log = *read.log;
  // Of the seven rows, those at 0, 0.5, 1 and 2.5 s stay. Speed is missing at 0.5 and engine speed
  // at 1, which leaves three of each.
  QCOMPARE(log.samples.size(), std::size_t{4});
  QCOMPARE(log.speedSamples, std::size_t{3});
  QCOMPARE(log.engineSpeedSamples, std::size_t{3});
  QVERIFY(SameSample(log.samples[1], "0.5 - 7200"));
  QVERIFY(SameSample(log.samples[2], "1 " + Speed(11) + " -"));
  QVERIFY(SameSample(log.samples[3], "2.5 " + Speed(12.5) + " 8000"));
  // The last row's time of 3 doesn't lengthen the log, since a row without either channel adds no
  // sample.
  QCOMPARE(log.duration, 2.5);

  // Engine speeds all empty: the log has none to give. Empty cells past the names are no fault.
  const RideLogRead noEngine = Read("Time,Speed (m/s),RPM\n0,10,,,\n1,11,, \n2,12,\n");
  // The first row has five cells under three names, but the extra ones are empty. An extra cell
  // with something in it is refused as TooManyCells.
  QVERIFY(noEngine.log.has_value());
  // The column is still reported, because the header names it; only hasEngineSpeed() tells whether
  // it holds values.
  QVERIFY(noEngine.log->engineSpeed.has_value());
  QVERIFY(!noEngine.log->hasEngineSpeed());
}

void RideLogTest::lapTimesMadeOneClock() {
  // Without TIME, each lap's clock starts one step after the lap before ended: the third row
  // follows the second by the step between the first two, 0.5 s.
  const RideLogRead read = Read(
      "TIMEFROMSTART[s],SPEED[km/h],RPM,LAPINDEX\n"
      "0.0,36.0,7000,0\n0.5,37.8,7200,0\n0.2,39.6,7400,1\n0.7,41.4,7600,1\n1.2,43.2,7800,1\n"
      "0.1,45.0,8000,2\n");
  QCOMPARE(read.refusal.problem, RideLogProblem::None);
  const RideLog& log = *read.log;
  QCOMPARE(log.layout, RideLogLayout::HarrysLapTimer);
  QVERIFY(log.lap.has_value());
  QCOMPARE(QString::fromStdString(log.lap->name), "LAPINDEX");
  QList<double> times;
  for (const RideSample& sample : log.samples) {
    // Shifting the laps can leave tiny errors of floating point, so times are rounded to the
    // millisecond before the lists are compared.
    times << qRound(sample.time * 1000) / 1000.0;
  }
  // Lap 1 starts at 0.2 on its own clock and is moved by 0.8 to follow 0.5 at 1.0, so 0.7 and 1.2
  // become 1.5 and 2.0. Lap 2 has one row, 0.1, which lands a step later at 2.5.
  QCOMPARE(times, (QList<double>{0, 0.5, 1.0, 1.5, 2.0, 2.5}));

  // The same clock without the laps goes back, and is refused where it does.
  const RideLogRead noLaps =
      Read("TIMEFROMSTART[s],SPEED[km/h]\n0.0,36.0\n0.5,37.8\n0.2,39.6\n0.7,41.4\n1.2,43.2\n");
  QCOMPARE(noLaps.refusal.problem, RideLogProblem::TimeGoesBack);
  QCOMPARE(noLaps.refusal.line, std::size_t{4});
  QCOMPARE(noLaps.refusal.earlierLine, std::size_t{3});
}

void RideLogTest::refusals_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<RideLogProblem>("problem");
  QTest::addColumn<int>("line");
  QTest::addColumn<RideLogChannel>("channel");
  QTest::addColumn<QString>("column");
  QTest::addColumn<QString>("cell");

  using P = RideLogProblem;
  using C = RideLogChannel;
  // These rows last exactly 2 s, which is long enough for a log, so the headers put before them
  // are the only cause of refusal.
  const QByteArray good = "0,36\n1,40\n2,45\n";
  // clang-format off
  QTest::newRow("empty") << QByteArray() << P::Empty << 0 << C::Time << "" << "";
  QTest::newRow("blank lines and empty cells") << QByteArray("\n ;;\r\n,,\n") << P::Empty << 0
                                               << C::Time << "" << "";
  // A name that merely begins with a word for time isn't taken as the time column.
  QTest::newRow("no time column") << "Temps moteur,Speed (km/h)\n" + good << P::NoTimeColumn << 1
                                  << C::Time << "" << "";
  QTest::newRow("no header at all") << good << P::NoTimeColumn << 1 << C::Time << "" << "";
  QTest::newRow("no speed column, after a preamble")
      << "Logger,1\n\nTime (s),RPM\n" + good << P::NoSpeedColumn << 3 << C::Time << "" << "";
  QTest::newRow("AiM without a time") << QByteArray("\"Format\",\"AiM CSV File\"\n\n\"Distance\",\"GPS Speed\"\n")
                                      << P::NoTimeColumn << 3 << C::Time << "" << "";
  QTest::newRow("AiM with nothing after its keys") << QByteArray("\"Format\",\"AiM CSV File\"\n\"Venue\",\"X\"\n")
                                                   << P::NoTimeColumn << 0 << C::Time << "" << "";
  QTest::newRow("a time goes back") << QByteArray("Time,Speed\n0,36\n1,40\n0.9,41\n3,45\n")
                                    << P::TimeGoesBack << 4 << C::Time << "Time" << "0.9";
  // Half a second back can't be midnight, so this is refused, unlike the drop of nearly a day in
  // layouts_data().
  QTest::newRow("a clock time goes back less than half a day")
      << QByteArray("Temps;Vitesse\n14:03:22,0;36\n14:03:24,0;40\n14:03:23,5;41\n")
      << P::TimeGoesBack << 4 << C::Time << "Temps" << "14:03:23,5";
  QTest::newRow("a time goes back after the RaceChrono rows")
      << QByteArray("RaceChrono\r\nTime,Speed\r\ns,km/h\r\n,100: gps\r\n0,36\r\n2,40\r\n1,41\r\n")
      << P::TimeGoesBack << 7 << C::Time << "Time" << "1";
  QTest::newRow("a speed that is a word") << QByteArray("Time,Speed\n0,36\n1,abc\n2,45\n")
                                          << P::CellNotANumber << 3 << C::Speed << "Speed" << "abc";
  QTest::newRow("a speed with its unit") << QByteArray("Time;Speed\r0;36 km/h\r1;40\r2;45\r")
                                         << P::CellNotANumber << 2 << C::Speed << "Speed" << "36 km/h";
  // The last line splits into five cells under three names. Reading its first three would give a
  // wrong speed of 5 without a word, so the line is refused.
  QTest::newRow("decimal commas in a comma file") << QByteArray("Time,Speed,RPM\n0,36,7000\n0,5,37,8,7200\n")
                                                 << P::TooManyCells << 3 << C::Time << "" << "";
  QTest::newRow("two decimal marks") << QByteArray("Time;Speed\n0;36\n1;1.234,5\n2;45\n")
                                     << P::CellNotANumber << 3 << C::Speed << "Speed" << "1.234,5";
  // 1E400 is past the largest double, about 1.8E308, and must not come through as infinity.
  QTest::newRow("a speed beyond a double") << QByteArray("Time,Speed\n0,36\n1,1E400\n2,45\n")
                                           << P::CellNotANumber << 3 << C::Speed << "Speed" << "1E400";
  // Only an empty cell is a missing value. A word refuses the whole log, even in a channel a log
  // can do without.
  QTest::newRow("an engine speed that is a word") << QByteArray("Time,Speed,RPM\n0,36,7000\n1,40,n/a\n")
                                                  << P::CellNotANumber << 3 << C::EngineSpeed << "RPM" << "n/a";
  QTest::newRow("a time that is no time") << QByteArray("Time,Speed\n0:00:00.0,36\n0:00:01.0,40\nlater,45\n")
                                          << P::CellNotANumber << 4 << C::Time << "Time" << "later";
  QTest::newRow("a number among clock times") << QByteArray("Time,Speed\n0:00:00.0,36\n1.5,40\n")
                                              << P::CellNotANumber << 3 << C::Time << "Time" << "1.5";
  QTest::newRow("an impossible date") << QByteArray("Time,Speed\n2024-02-29 10:00:00,36\n2023-02-29 10:00:01,40\n")
                                      << P::CellNotANumber << 3 << C::Time << "Time" << "2023-02-29 10:00:01";
  QTest::newRow("a time beyond any log") << QByteArray("Time,Speed\n0,36\n1E16,40\n")
                                         << P::CellNotANumber << 3 << C::Time << "Time" << "1E16";
  QTest::newRow("a lap that is a word")
      << QByteArray("TIMEFROMSTART[s],SPEED[km/h],LAPINDEX\n0,36,1\n1,40,out\n")
      << P::CellNotANumber << 3 << C::Lap << "LAPINDEX" << "out";
  // The refusal quotes at most the first 40 characters of the cell, here 40 of 60.
  QTest::newRow("a long cell, cut") << QByteArray("Time,Speed\n0,36\n1,") + QByteArray(60, 'x') + "\n"
                                    << P::CellNotANumber << 3 << C::Speed << "Speed" << QString(40, 'x');
  QTest::newRow("less than 2 s") << QByteArray("Time,Speed\n0,36\n1,40\n1.99,45\n")
                                 << P::TooShort << 0 << C::Time << "" << "";
  // The rows span 2 s, but speeds are there only from 0 to 1.5 s, and it is the speed that must
  // last.
  QTest::newRow("2 s of engine speed, less of speed")
      << QByteArray("Time,Speed,RPM\n0,36,7000\n1,,7200\n1.5,40,7300\n2,,7400\n")
      << P::TooShort << 0 << C::Time << "" << "";
  // A header makes the text more than Empty: with no samples under it, the log is too short
  // instead.
  QTest::newRow("a header alone") << QByteArray("Time,Speed\r\n") << P::TooShort << 0 << C::Time << "" << "";
  // clang-format on
}

// Runs each text twice, without a rider's unit and with mph, and expects the same refusal and no
// log both times.
void RideLogTest::refusals() {
  QFETCH(QByteArray, text);
  QFETCH(RideLogProblem, problem);
  QFETCH(int, line);
  QFETCH(RideLogChannel, channel);
  QFETCH(QString, column);
  QFETCH(QString, cell);
  // The rider's unit changes nothing of a refusal.
  for (const std::optional<SpeedUnit> unit :
       {std::optional<SpeedUnit>(), std::optional<SpeedUnit>(SpeedUnit::MilesPerHour)}) {
    const RideLogRead read = Read(text, unit);
    QVERIFY(!read.log.has_value());
    QCOMPARE(read.refusal.problem, problem);
    QCOMPARE(read.refusal.line, static_cast<std::size_t>(line));
    // Only these two problems lie in a cell of a known column, so only they have a channel to
    // check.
    if (problem == RideLogProblem::CellNotANumber || problem == RideLogProblem::TimeGoesBack) {
      QCOMPARE(read.refusal.channel, channel);
    }
    QCOMPARE(QString::fromStdString(read.refusal.column), column);
    QCOMPARE(QString::fromStdString(read.refusal.cell), cell);
  }
}

// Rows that must not read give 0.0 for the seconds, which timeTexts() never looks at.
void RideLogTest::timeTexts_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("isClock");  // else a date with a time
  QTest::addColumn<double>("seconds");
  QTest::addColumn<bool>("reads");

  // The dates' seconds are Qt's own.
  const auto utc = [](int y, int mo, int d, int h, int mi, int s, int ms) {
    // Dividing by 1000.0 and not by 1000 keeps the milliseconds as a fraction.
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), QTimeZone::utc()).toMSecsSinceEpoch() /
           1000.0;
  };
  // clang-format off
  QTest::newRow("clock") << "14:03:22" << true << 50602.0 << true;
  // 14 * 3600 + 3 * 60 + 22 = 50602, and the decimals add 0.25.
  QTest::newRow("clock, period") << "14:03:22.250" << true << 50602.25 << true;
  QTest::newRow("clock, comma") << "14:03:22,5" << true << 50602.5 << true;
  QTest::newRow("clock, one digit of hours") << "1:02:03" << true << 3723.0 << true;
  // Hours may pass 23: 25 * 3600 = 90000. Minutes past 59 are refused below.
  QTest::newRow("clock past a day") << "25:00:00" << true << 90000.0 << true;
  QTest::newRow("minutes and seconds") << "1:05.250" << true << 65.25 << true;
  // A second of 60 is let through: 82800 + 3540 + 60 = 86400.
  QTest::newRow("a leap second") << "23:59:60" << true << 86400.0 << true;
  // Only the first field may have a single digit; "1:02:03" reads and this doesn't.
  QTest::newRow("one digit of minutes") << "14:3:22" << true << 0.0 << false;
  QTest::newRow("minutes past 59") << "14:60:00" << true << 0.0 << false;
  QTest::newRow("a mark without decimals") << "14:03:22." << true << 0.0 << false;
  QTest::newRow("a clock and more") << "14:03:22 h" << true << 0.0 << false;
  QTest::newRow("ISO, Z") << "2024-05-12T14:03:22.500Z" << false << utc(2024, 5, 12, 14, 3, 22, 500) << true;
  // A date without a zone is read as UTC, so the result doesn't depend on the machine's own zone.
  QTest::newRow("ISO, a blank, no zone") << "2024-05-12 14:03:22" << false << utc(2024, 5, 12, 14, 3, 22, 0) << true;
  QTest::newRow("ISO, east") << "2024-05-12T14:03:22+02:00" << false << utc(2024, 5, 12, 12, 3, 22, 0) << true;
  // The offset is taken away from the local time: 14:03:22 less -5:30 is 19:33:22 UTC, just as
  // +02:00 above gives 12:03:22.
  QTest::newRow("ISO, west, no colon") << "2024-05-12T14:03:22-0530" << false << utc(2024, 5, 12, 19, 33, 22, 0) << true;
  QTest::newRow("ISO, hours of offset alone") << "2024-05-12T14:03:22+02" << false << utc(2024, 5, 12, 12, 3, 22, 0) << true;
  QTest::newRow("leap day") << "2024-02-29 00:00:00" << false << utc(2024, 2, 29, 0, 0, 0, 0) << true;
  QTest::newRow("before 1970") << "1969-12-31T23:59:59Z" << false << -1.0 << true;
  QTest::newRow("day first") << "12/05/2024 14:03:22,5" << false << utc(2024, 5, 12, 14, 3, 22, 500) << true;
  // There is no month 13, so 05/13 must be 13 May. Where both numbers could be a month, as in
  // 12/05 above, the day comes first.
  QTest::newRow("month first where the day is past 12") << "05/13/2024 14:03:22" << false << utc(2024, 5, 13, 14, 3, 22, 0) << true;
  QTest::newRow("dots") << "1.5.2024 00:00:01" << false << utc(2024, 5, 1, 0, 0, 1, 0) << true;
  QTest::newRow("year first, slashes") << "2024/05/12 14:03:22" << false << utc(2024, 5, 12, 14, 3, 22, 0) << true;
  // 2100 divides by 4 but is no leap year, as it divides by 100 and not by 400.
  QTest::newRow("no leap day in 2100") << "2100-02-29 00:00:00" << false << 0.0 << false;
  QTest::newRow("month 13") << "2024-13-01 00:00:00" << false << 0.0 << false;
  QTest::newRow("a date alone") << "2024-05-12" << false << 0.0 << false;
  // Minutes and seconds alone read as a clock, but after a date the hours are needed too.
  QTest::newRow("a date and minutes") << "2024-05-12 03:22" << false << 0.0 << false;
  QTest::newRow("year 0") << "0000-01-01 00:00:00" << false << 0.0 << false;
  QTest::newRow("two-digit year") << "12/05/24 14:03:22" << false << 0.0 << false;
  QTest::newRow("offset of 24 h") << "2024-05-12T14:03:22+24:00" << false << 0.0 << false;
  // clang-format on
}

void RideLogTest::timeTexts() {
  QFETCH(QString, text);
  QFETCH(bool, isClock);
  QFETCH(double, seconds);
  QFETCH(bool, reads);
  const std::string bytes = text.toStdString();
  // Each text goes only to the reader of its own form, so a refusal here says nothing about the
  // other reader.
  const std::optional<double> read = isClock ? ClockSeconds(bytes) : DateTimeSeconds(bytes);
  QCOMPARE(read.has_value(), reads);
  if (reads) {
    QCOMPARE(*read, seconds);
    // The form is checked only for texts that read; for the refused ones the tests fix no answer
    // from TimeFormOf.
    QCOMPARE(TimeFormOf(bytes), isClock ? TimeForm::ClockTime : TimeForm::DateTime);
  }
}

// Makes a main() without an application object, which these tests don't need as they run no event
// loop. The class is defined in a .cpp with Q_OBJECT, so its moc output has to be included after
// it.
QTEST_APPLESS_MAIN(RideLogTest)
#include "ride_log_test.moc"
