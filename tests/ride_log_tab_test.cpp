#include <QtTest>

#include <QAreaSeries>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include "tests/form1_driver.h"

using vorlix::test::ExpectedSeparator;
using vorlix::test::Localised;
using vorlix::test::ReadNumber;

namespace {

// The bike the logs are made of: configuration 1 typed as 110/50-6.5 at -4 % with 6 × 62, its
// tyre 2 % larger than that computes, a clutch that holds the engine at 8000 rev/min, an idle of
// 2500, and the bike as the panel starts with it (the example's curve, 98 kg, SCx 0.5, rolling
// 0.015, 92 % through the drivetrain, still air at sea level and 20 °C, 15 and 250 kg·cm² of
// inertia). Every number is the test's own.
constexpr double kTwoPi = 6.283185307179586;
constexpr double kGravity = 9.80665;
constexpr double kDensity = 1.2041;                                                 // kg/m³
constexpr double kKmh = 1 / 3.6;                                                    // m/s
constexpr double kTheoretical = (0.0254 * 6.5 / 2 + 110 * 50 / 100000.0) * kTwoPi;  // m
constexpr double kConfigured = kTheoretical * 1.04;                                 // at -4 %
constexpr double kCircumference = kConfigured * 1.02;
constexpr double kRatio = 62.0 / 6;
constexpr double kStallSpeed = 8000;  // rev/min
constexpr double kIdleSpeed = 2500;   // rev/min
constexpr double kMass = 98;
constexpr double kDragArea = 0.5;
constexpr double kRolling = 0.015;
constexpr double kEfficiency = 0.92;
constexpr double kEngineInertia = 15e-4;  // kg·m²
constexpr double kWheelInertia = 250e-4;  // kg·m²
constexpr double kLaunchTop = 65 * kKmh;  // the throttle closes there
constexpr double kCoastEnd = 7 * kKmh;    // the brakes go on there
constexpr double kBraking = 3;            // m/s²
constexpr double kEngineMoves = 0.3;  // s, the engine's rise to the stall speed and fall to idle
constexpr double kRest = 3;           // s at rest before and after the run
constexpr double kStep = 1e-3;        // s, the integration's step
constexpr double kRate = 10;          // samples a second

const QList<QPointF> kCurve = {{7000, 1.3},  {8500, 2.1},  {10000, 2.8},
                               {11000, 3.1}, {12000, 2.9}, {13000, 2.2}};

// The curve's power, W, on the straight lines between its points.
double Power(double engineSpeed) {
  for (qsizetype i = 1; i < kCurve.size(); ++i) {
    if (engineSpeed <= kCurve[i].x()) {
      const QPointF a = kCurve[i - 1];
      const QPointF b = kCurve[i];
      return 1000 * (a.y() + (b.y() - a.y()) * (engineSpeed - a.x()) / (b.x() - a.x()));
    }
  }
  return 1000 * kCurve.back().y();
}

double Road(double speed) {
  return kRolling * kMass * kGravity + 0.5 * kDensity * kDragArea * speed * speed;
}

double Radius() {
  return kCircumference / kTwoPi;
}

// The bike's mass with the wheels turning, and with the engine too once the clutch is locked.
double OpenMass(double mass = kMass) {
  return mass + kWheelInertia / (Radius() * Radius());
}
double LockedMass() {
  const double k = kRatio / Radius();
  return OpenMass() + kEngineInertia * k * k;
}

enum class Stage { Rest, Slip, Locked, Coast, Brake, Done };

double Acceleration(Stage stage, double speed) {
  switch (stage) {
    case Stage::Slip: {
      const double torque = Power(kStallSpeed) / (kTwoPi * kStallSpeed / 60);
      return (kEfficiency * torque * kRatio / Radius() - Road(speed)) / OpenMass();
    }
    case Stage::Locked: {
      const double engineSpeed = 60 * kRatio * speed / kCircumference;
      return (kEfficiency * Power(engineSpeed) / speed - Road(speed)) / LockedMass();
    }
    case Stage::Coast:
      return -Road(speed) / OpenMass();
    case Stage::Brake:
      return -kBraking - Road(speed) / OpenMass();
    case Stage::Rest:
    case Stage::Done:
      break;
  }
  return 0;
}

// When each stage began, s.
struct Run {
  double launch = 0;
  double lock = 0;
  double close = 0;
  double brake = 0;
};

struct Sample {
  double time;
  double speed;        // m/s
  double engineSpeed;  // rev/min
};

struct Ride {
  std::vector<Sample> samples;
  Run run;
};

// One launch from rest through the slipping clutch to 65 km/h and a coast to 7 km/h, integrated
// by RK4 in steps of kStep, sampled at kRate with a logger's noise.
Ride MakeRide() {
  Ride ride;
  std::mt19937 random(5);
  std::normal_distribution<double> normal(0, 1);
  const long stepsPerSample = std::lround(1 / (kRate * kStep));
  Stage stage = Stage::Rest;
  double speed = 0;
  double since = 0;  // s in the stage
  double engine = kIdleSpeed;
  double engineBefore = kIdleSpeed;
  bool launched = false;
  for (long step = 0; stage != Stage::Done; ++step) {
    const double time = static_cast<double>(step) * kStep;
    if (step % stepsPerSample == 0) {
      ride.samples.push_back(
          {time, std::fmax(0.0, speed + 0.15 * normal(random)), engine + 40 * normal(random)});
    }
    const auto f = [stage](double v) { return Acceleration(stage, v); };
    const double k1 = f(speed);
    const double k2 = f(speed + kStep / 2 * k1);
    const double k3 = f(speed + kStep / 2 * k2);
    const double k4 = f(speed + kStep * k3);
    speed = std::fmax(0.0, speed + kStep / 6 * (k1 + 2 * k2 + 2 * k3 + k4));
    since += kStep;
    const double now = time + kStep;
    std::optional<Stage> next;
    if (stage == Stage::Rest && since >= kRest) {
      next = launched ? Stage::Done : Stage::Slip;
      if (!launched) {
        ride.run.launch = now;
      }
      launched = true;
    } else if (stage == Stage::Slip && 60 * kRatio * speed / kCircumference >= kStallSpeed) {
      next = Stage::Locked;
      ride.run.lock = now;
    } else if (stage == Stage::Locked && speed >= kLaunchTop) {
      next = Stage::Coast;
      ride.run.close = now;
    } else if (stage == Stage::Coast && speed <= kCoastEnd) {
      next = Stage::Brake;
      ride.run.brake = now;
    } else if (stage == Stage::Brake && speed <= 0) {
      next = Stage::Rest;
    }
    if (next) {
      engineBefore = engine;
      stage = *next;
      since = 0;
    }
    switch (stage) {
      case Stage::Slip:
        engine = since < kEngineMoves
                     ? kIdleSpeed + (kStallSpeed - kIdleSpeed) * since / kEngineMoves
                     : kStallSpeed;
        break;
      case Stage::Locked:
        engine = 60 * kRatio * speed / kCircumference;
        break;
      case Stage::Coast:
      case Stage::Brake:
        engine = kIdleSpeed + (engineBefore - kIdleSpeed) * std::exp(-since / kEngineMoves);
        break;
      case Stage::Rest:
      case Stage::Done:
        engine = kIdleSpeed;
        break;
    }
  }
  return ride;
}

const Ride& TheRide() {
  static const Ride ride = MakeRide();
  return ride;
}

// The ride as a logger writes it: a header, then a row a sample, the speed in `speedUnit` m/s.
enum class Columns { WithUnits, NoSpeedUnit, NoEngineSpeed };
QByteArray LogText(Columns columns, double speedUnit = kKmh) {
  QString text = columns == Columns::WithUnits     ? "Time (s),Speed (km/h),RPM\n"
                 : columns == Columns::NoSpeedUnit ? "Time,Speed,RPM\n"
                                                   : "Time (s),Speed (km/h)\n";
  for (const Sample& sample : TheRide().samples) {
    text += QString::number(sample.time, 'f', 2) + ',' +
            QString::number(sample.speed / speedUnit, 'f', 3);
    if (columns != Columns::NoEngineSpeed) {
      text += ',' + QString::number(sample.engineSpeed, 'f', 0);
    }
    text += '\n';
  }
  return text.toUtf8();
}

QString WriteFile(const QTemporaryDir& folder, const QString& name, const QByteArray& contents) {
  const QString path = folder.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()) {
    qFatal("cannot write %s", qPrintable(path));
  }
  return path;
}

// Whether two numbers agree to the program's circumferences, whose turn is 6.283185308 and not
// the 2π of the test's tyre.
bool Near(double a, double b) {
  return qAbs(a / b - 1) <= 1e-9;
}

// The number that follows `before` in a text, as the window writes numbers in this locale.
std::optional<double> NumberAfter(const QString& text, const QString& before) {
  const QRegularExpression number(QRegularExpression::escape(before) +
                                  QStringLiteral("([-+]?[0-9][0-9 ]*(?:[.,][0-9]+)?)"));
  const QRegularExpressionMatch match = number.match(text);
  if (!match.hasMatch()) {
    return std::nullopt;
  }
  return ReadNumber(match.captured(1));
}

// Form1 with configuration 1 on 6 × 62, and its analysis window open on "Relevé".
class RideLogDriver : public vorlix::test::AnalysisWindowDriver {
 public:
  RideLogDriver() {
    type("Combo5", "62");
    click("Command1");
    QWidget* analysis = open();
    analysis->activateWindow();
    if (!QTest::qWaitForWindowActive(analysis)) {
      qFatal("the analysis window never became active");
    }
    showTab("Relevé");
  }

  // Imports a file through "Importer un relevé…", the dialog answered with its path; returns the
  // folder the dialog opened in.
  QString importLog(const QString& path) {
    QString openedIn;
    openFile("RideLogImportFile")->setQuestion([&openedIn, path](const QString& folder) {
      openedIn = folder;
      return path;
    });
    clickIn("rideLogImport");
    return openedIn;
  }

  QString text(const QString& label) { return in<QLabel>(label)->text(); }
  QString field(const QString& name) { return in<QLineEdit>(name)->text(); }
  void typeIn(const QString& name, const QString& text) {
    retype(in<QLineEdit>(name), Localised(text));
  }
  bool enabled(const QString& button) { return in<QPushButton>(button)->isEnabled(); }
  QString description(const QString& chart) {
    return in<QChartView>(chart)->accessibleDescription();
  }

  template <typename Series>
  Series* series(const QString& chart, const QString& name) {
    for (QAbstractSeries* each : in<QChartView>(chart)->chart()->series()) {
      if (each->objectName() == name) {
        return qobject_cast<Series*>(each);
      }
    }
    qFatal("no series %s on %s", qPrintable(name), qPrintable(chart));
  }
  // Whether the chart's legend names the series.
  bool named(const QString& chart, const QString& name) {
    QChart* drawn = in<QChartView>(chart)->chart();
    const QList<QLegendMarker*> markers =
        drawn->legend()->markers(series<QAbstractSeries>(chart, name));
    return !markers.isEmpty() && markers.constFirst()->isVisible();
  }
  // The stretches of a band of the time chart, from its outline: start and end, s.
  QList<QPointF> band(const QString& name) {
    const QList<QPointF> outline =
        series<QAreaSeries>("rideLogTimeChart", name)->upperSeries()->points();
    QList<QPointF> stretches;
    for (qsizetype i = 0; i + 3 < outline.size(); i += 4) {
      stretches.append({outline[i].x(), outline[i + 2].x()});
    }
    return stretches;
  }
};

}  // namespace

class RideLogTabTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void logReadAndFitted();
  void applyWritesWhereItSays_data();
  void applyWritesWhereItSays();
  void fitsFollowTheInputs();
  void refusalKeepsThePreviousLog_data();
  void refusalKeepsThePreviousLog();
  void speedUnitChosenWhereTheFileSaysNone();
  void logWithoutEngineSpeed();
  void marksThatAreNoCoast_data();
  void marksThatAreNoCoast();
  void lastLogNamedAfterARestart();
  void tabVisitsEveryControl();

 private:
  vorlix::test::SettingsSandbox m_settings;
  QTemporaryDir m_files;
  QString m_log;
};

void RideLogTabTest::initTestCase() {
  QVERIFY(m_files.isValid());
  m_settings.open();
  m_log = WriteFile(m_files, "lancement.csv", LogText(Columns::WithUnits));
}

void RideLogTabTest::init() {
  vorlix::test::SettingsSandbox::start();
}

// What was read, each fit's number near the ride's truth, and the charts: every sample a point,
// the launch's in their own mark, the configuration's line, the clutch's phases where the ride
// had them.
void RideLogTabTest::logReadAndFitted() {
  RideLogDriver w;
  QCOMPARE(w.text("rideLogSummary"), "Aucun relevé importé.");
  QVERIFY(!w.enabled("rideLogCircumferenceApply"));
  // The legend names what the chart shows: no measured line yet; the lock-ups never, which sit
  // on the points.
  QVERIFY(!w.named("rideLogChart", "LigneMesuree"));
  QVERIFY(!w.named("rideLogChart", "Blocage"));
  QVERIFY(!w.named("rideLogTimeChart", "BandePatinage"));
  w.importLog(m_log);
  QVERIFY(w.named("rideLogChart", "LigneMesuree"));
  QVERIFY(!w.named("rideLogChart", "Blocage"));
  QVERIFY(w.named("rideLogTimeChart", "BandePatinage"));
  QVERIFY(!w.named("rideLogTimeChart", "BandeMarquee"));
  const Ride& ride = TheRide();
  const std::size_t count = ride.samples.size();
  const QString summary = w.text("rideLogSummary");
  QVERIFY2(summary.startsWith("lancement.csv : CSV générique, " +
                              Localised(QString::number(ride.samples.back().time, 'f', 1)) +
                              " s, " + QString::number(count) + " échantillons, " +
                              Localised("10.0") + " par seconde."),
           qPrintable(summary));
  QCOMPARE(w.text("rideLogImportReport"), "Relevé importé de lancement.csv.");

  const auto fitted = [&w](const QString& label, const QString& before) {
    const std::optional<double> number = NumberAfter(w.text(label), before);
    if (!number) {
      qWarning("%s says %s", qPrintable(label), qPrintable(w.text(label)));
    }
    return number.value_or(std::nan(""));
  };
  const double measured = fitted("rideLogCircumference", "Bande de roulement réelle : ");
  QVERIFY2(qAbs(measured / kCircumference - 1) <= 0.003, qPrintable(QString::number(measured)));
  const double difference = fitted("rideLogCircumference", " m, ");
  QVERIFY2(qAbs(difference - 2) <= 0.3, qPrintable(QString::number(difference)));
  QVERIFY(qAbs(fitted("rideLogStallSpeed", "l'embrayage : ") - kStallSpeed) <= 100);
  QVERIFY(qAbs(fitted("rideLogCoastRolling", "roulement : ") - kRolling) <= 0.002);
  QVERIFY(qAbs(fitted("rideLogCoastDragArea", "SCx : ") / kDragArea - 1) <= 0.08);
  for (const char* apply : {"rideLogCircumferenceApply", "rideLogStallSpeedApply",
                            "rideLogCoastApply", "rideLogCurveApply"}) {
    QVERIFY2(w.enabled(apply), apply);
  }

  // A point a sample, the launch's apart; the configuration's line is the one it computes.
  const auto* samples = w.series<QScatterSeries>("rideLogChart", "Mesures");
  const auto* slipping = w.series<QScatterSeries>("rideLogChart", "Patinage");
  QCOMPARE(static_cast<std::size_t>(samples->count() + slipping->count()), count);
  for (const QPointF& point : slipping->points()) {
    QVERIFY2(qAbs(point.x() - kStallSpeed) <= 200, qPrintable(QString::number(point.x())));
  }
  const QList<QPointF> line = w.series<QLineSeries>("rideLogChart", "LigneConfiguration")->points();
  QCOMPARE(line.size(), 2);
  QVERIFY(Near(line[1].y() / line[1].x(), kConfigured / (60 * kRatio) * 3.6));
  const QList<QPointF> locks = w.series<QScatterSeries>("rideLogChart", "Blocage")->points();
  QCOMPARE(locks.size(), 1);
  QVERIFY(qAbs(locks[0].x() - kStallSpeed) <= 200);
  // Read out: how far the lines are apart, and where the clutch locked.
  const QString alternative = w.description("rideLogChart");
  QVERIFY2(qAbs(NumberAfter(alternative, "s'écarte de ").value_or(0) - 2) <= 0.3,
           qPrintable(alternative));
  const double lockSpeed = kCircumference * kStallSpeed / (60 * kRatio) / kKmh;
  QVERIFY(qAbs(NumberAfter(alternative, "bloqué à ").value_or(0) - lockSpeed) <= 2);

  // The phases, where the ride had them.
  const QList<QPointF> slips = w.band("BandePatinage");
  QCOMPARE(slips.size(), 1);
  QVERIFY2(qAbs(slips[0].x() - ride.run.launch) <= 1 && qAbs(slips[0].y() - ride.run.lock) <= 0.5,
           qPrintable(QString("%1 to %2, launch %3, lock %4")
                          .arg(slips[0].x())
                          .arg(slips[0].y())
                          .arg(ride.run.launch)
                          .arg(ride.run.lock)));
  const QList<QPointF> rise = w.band("BandePleinsGaz");
  QCOMPARE(rise.size(), 1);
  QVERIFY(rise[0].x() >= ride.run.lock - 0.5 && qAbs(rise[0].y() - ride.run.close) <= 0.5);
  const QList<QPointF> coast = w.band("BandeRoueLibre");
  QCOMPARE(coast.size(), 1);
  QVERIFY(coast[0].x() >= ride.run.close && coast[0].y() <= ride.run.brake + 0.5);
  QVERIFY(w.band("BandeMarquee").isEmpty());
  QVERIFY(w.description("rideLogTimeChart").contains("Patinage de "));
  QCOMPARE(w.series<QLineSeries>("rideLogTimeChart", "Vitesse")->count(),
           static_cast<qsizetype>(count));
}

void RideLogTabTest::applyWritesWhereItSays_data() {
  QTest::addColumn<int>("configuration");
  QTest::addColumn<QString>("correction");  // the field "Appliquer" writes, and the one it leaves
  QTest::addColumn<QString>("other");
  QTest::addColumn<double>("ratio");
  QTest::newRow("configuration 1") << 1 << "Text2"
                                   << "Text23" << kRatio;
  // Said to be configuration 2's, on 6 × 68, the log's speeds give a tyre as much larger as the
  // ratio is: the engine turned 62/68 as fast for them.
  QTest::newRow("configuration 2") << 2 << "Text23"
                                   << "Text2" << 68.0 / 6;
}

// Each "Appliquer" writes the number its fit gives where it says, and says so beside it; the
// bike's curve stays as typed until its "Appliquer", and the logged one is drawn beside it.
void RideLogTabTest::applyWritesWhereItSays() {
  QFETCH(int, configuration);
  QFETCH(QString, correction);
  QFETCH(QString, other);
  QFETCH(double, ratio);
  RideLogDriver w;
  w.importLog(m_log);
  w.clickIn(QStringLiteral("rideLogConfiguration%1").arg(configuration));
  const QString untouched = w.shown(other);

  w.clickIn("rideLogCircumferenceApply");
  const double percent = ReadNumber(w.shown(correction));
  const double expected = kCircumference * ratio / kRatio;
  QVERIFY2(qAbs(kTheoretical * (1 - percent / 100) / expected - 1) <= 0.003,
           qPrintable(w.shown(correction)));
  QCOMPARE(w.shown(other), untouched);
  QVERIFY(w.text("rideLogCircumferenceReport")
              .startsWith(QStringLiteral("Pourcentage de correction de %1 % reporté dans le "
                                         "pneumatique %2")
                              .arg(vorlix::test::Readable(percent, 2))
                              .arg(configuration)));

  w.clickIn("rideLogStallSpeedApply");
  QVERIFY2(qAbs(ReadNumber(w.field("clutchStallSpeed")) - kStallSpeed) <= 100,
           qPrintable(w.field("clutchStallSpeed")));
  QCOMPARE(w.text("rideLogStallSpeedReport"), "Régime de patinage de " +
                                                  w.field("clutchStallSpeed") +
                                                  " tr/min reporté dans celui de l'embrayage.");

  w.clickIn("rideLogCoastApply");
  const QString rolling = w.field("topSpeedRolling");
  const QString dragArea = w.field("topSpeedDragArea");
  // Four decimals, in this locale's form.
  QCOMPARE(rolling.section(ExpectedSeparator(), 1).size(), 4);
  QCOMPARE(dragArea.section(ExpectedSeparator(), 1).size(), 4);
  QVERIFY(qAbs(ReadNumber(rolling) - kRolling) <= 0.002);
  QVERIFY(qAbs(ReadNumber(dragArea) / kDragArea - 1) <= 0.08);
  QVERIFY(w.text("rideLogCoastReport").contains(rolling + " et SCx de " + dragArea + " m²"));

  // Until its "Appliquer", the curve stays the example, and the logged one is dotted beside it
  // on the top speed's chart, on the configuration's speeds.
  auto* curve = w.in<QTableWidget>("rideLogCurve");
  QVERIFY(curve->rowCount() >= 4);
  w.showTab("Vitesse de pointe");
  auto* typed = w.in<QTableWidget>("topSpeedCurve");
  QCOMPARE(typed->rowCount(), kCurve.size());
  QCOMPARE(typed->item(0, 0)->text(), "7000");
  auto* logged = qobject_cast<QLineSeries*>([&w] {
    for (QAbstractSeries* each : w.in<QChartView>("topSpeedChart")->chart()->series()) {
      if (each->objectName() == "Releve") {
        return each;
      }
    }
    return static_cast<QAbstractSeries*>(nullptr);
  }());
  QVERIFY(logged != nullptr);
  QCOMPARE(logged->count(), curve->rowCount());
  QCOMPARE(logged->name(), QStringLiteral("Relevé, configuration %1").arg(configuration));
  QVERIFY(logged->chart()->legend()->markers(logged).constFirst()->isVisible());
  const double firstEngineSpeed = ReadNumber(curve->item(0, 0)->text());
  const double tyre = kTheoretical * (1 - ReadNumber(w.shown(correction)) / 100);
  const double gear = configuration == 1 ? kRatio : 68.0 / 6;
  QVERIFY(Near(logged->at(0).x(), tyre * firstEngineSpeed / (60 * gear) * 3.6));
  QVERIFY(qAbs(logged->at(0).y() - kEfficiency * ReadNumber(curve->item(0, 1)->text())) <= 0.01);
  w.showTab("Relevé");

  w.clickIn("rideLogCurveApply");
  QCOMPARE(typed->rowCount(), curve->rowCount());
  double squares = 0;
  for (int row = 0; row < typed->rowCount(); ++row) {
    const double engineSpeed = ReadNumber(typed->item(row, 0)->text());
    QCOMPARE(typed->item(row, 0)->text(), QString::number(engineSpeed));
    // The first point at the stall speed the log gave, the others 500 rev/min apart.
    const double step = row > 0 ? engineSpeed - ReadNumber(typed->item(row - 1, 0)->text()) : 0;
    if (row == 1) {
      QVERIFY2(step > 0 && step < 1000, qPrintable(QString::number(step)));
    } else if (row > 1) {
      QCOMPARE(step, 500.0);
    }
    // The powers as the fit's table shows them, to the hundredth.
    QCOMPARE(ReadNumber(typed->item(row, 1)->text()), ReadNumber(curve->item(row, 1)->text()));
    const double off = 1000 * ReadNumber(typed->item(row, 1)->text()) / Power(engineSpeed) - 1;
    squares += off * off;
  }
  // Said to be configuration 2's, the log's speeds are read on the wrong ratio: only the curve of
  // the bike logged is held to the truth.
  if (configuration == 1) {
    QVERIFY2(std::sqrt(squares / typed->rowCount()) <= 0.08,
             qPrintable(QString::number(std::sqrt(squares / typed->rowCount()))));
  }
  const QString report = w.text("rideLogCurveReport");
  QVERIFY(report.startsWith(QStringLiteral("Courbe de %1 points du relevé mise à la place de la "
                                           "courbe de puissance, en kW.")
                                .arg(curve->rowCount())));
  // The curve starts at the stall speed the log gave, in whole rev/min below the one just
  // applied: the bike's rule takes both, and says nothing against them.
  QVERIFY(ReadNumber(w.field("clutchStallSpeed")) >= ReadNumber(typed->item(0, 0)->text()));
  QVERIFY2(!report.contains(QStringLiteral("sous le premier point de la courbe")),
           qPrintable(report));
  // What each "Appliquer" did stays said while the rest answers again.
  QVERIFY(!w.text("rideLogCircumferenceReport").isEmpty());
  QVERIFY(!w.text("rideLogStallSpeedReport").isEmpty());
}

// The fits answer the configuration and the bike as they are: applied, the circumference is the
// configuration's, and a heavier bike takes more drag to slow down as it did.
void RideLogTabTest::fitsFollowTheInputs() {
  RideLogDriver w;
  w.importLog(m_log);
  w.clickIn("rideLogCircumferenceApply");
  // The main window answers once the write is whole.
  QTRY_VERIFY(qAbs(NumberAfter(w.text("rideLogCircumference"), " m, ").value_or(9)) <= 0.01);
  QVERIFY(!w.text("rideLogCircumferenceReport").isEmpty());

  const double before = NumberAfter(w.text("rideLogCoastDragArea"), "SCx : ").value_or(0);
  w.clickIn("rideLogCoastApply");
  QVERIFY(!w.text("rideLogCoastReport").isEmpty());
  w.showTab("Vitesse de pointe");
  w.typeIn("topSpeedMass", "196");
  w.showTab("Relevé");
  // The same decelerations: SCx = 2·b·m_eq/ρ, in proportion to the mass the coast slows.
  const double after = NumberAfter(w.text("rideLogCoastDragArea"), "SCx : ").value_or(0);
  QVERIFY2(qAbs(after / before - OpenMass(196) / OpenMass()) <= 0.002,
           qPrintable(QString::number(after / before)));
  // What was applied is past once the bike changes.
  QCOMPARE(w.text("rideLogCoastReport"), QString());
  QVERIFY(!w.text("rideLogCircumferenceReport").isEmpty());

  // Another crown, and every fit answers for it, the charts with them: on 6 × 68 the log's
  // speeds give a tyre as much larger than the one applied as 68 is than 62.
  w.type("Combo5", "68");
  QTRY_VERIFY(qAbs(NumberAfter(w.text("rideLogCircumference"), " m, ").value_or(0) -
                   (68.0 / 62 - 1) * 100) <= 0.3);
  const QList<QPointF> line = w.series<QLineSeries>("rideLogChart", "LigneConfiguration")->points();
  const double tyre = kTheoretical * (1 - ReadNumber(w.shown("Text2")) / 100);
  QVERIFY(Near(line[1].y() / line[1].x(), tyre / (60 * 68.0 / 6) * 3.6));
}

void RideLogTabTest::refusalKeepsThePreviousLog_data() {
  QTest::addColumn<QByteArray>("contents");  // empty for a folder
  QTest::addColumn<QString>("reason");
  // The speed of the fourth sample, on the file's fifth line.
  QList<QByteArray> lines = LogText(Columns::WithUnits).split('\n');
  QList<QByteArray> cells = lines[4].split(',');
  cells[1] = "abc";
  lines[4] = cells.join(',');
  const QByteArray badCell = lines.join('\n');
  QTest::newRow("a speed that is no number")
      << badCell << "ligne 5 : « abc » dans la colonne « Speed (km/h) » n'est pas un nombre";
  QTest::newRow("no speed column") << QByteArray("Time (s),RPM\n0,2500\n1,2500\n2,2500\n3,2500\n")
                                   << "aucune colonne ne donne la vitesse";
  QTest::newRow("blank lines") << QByteArray("\n\n  \n") << "ne contient que des lignes vides";
  QTest::newRow("bytes of no text")
      << QByteArray("\x00\xff\xfe\x01\x02", 5) << "aucune colonne ne donne le temps";
  QTest::newRow("a folder") << QByteArray() << "ce n'est pas un fichier ordinaire";
}

// A file that is no ride log is refused with its line and its reason, and the log before stays,
// its fits with it.
void RideLogTabTest::refusalKeepsThePreviousLog() {
  QFETCH(QByteArray, contents);
  QFETCH(QString, reason);
  const QString name = contents.isEmpty() ? "dossier.csv" : "mauvais.csv";
  QString path;
  if (contents.isEmpty()) {
    QVERIFY(QDir(m_files.path()).mkpath(name));
    path = m_files.filePath(name);
  } else {
    path = WriteFile(m_files, name, contents);
  }
  RideLogDriver w;
  // With no log before, nothing stays.
  w.importLog(path);
  QString report = w.text("rideLogImportReport");
  QVERIFY2(report.startsWith("Aucun relevé importé de " + name + " : "), qPrintable(report));
  QVERIFY2(report.contains(reason), qPrintable(report));
  QVERIFY(!report.contains("reste"));
  QCOMPARE(w.text("rideLogSummary"), "Aucun relevé importé.");
  QVERIFY(!w.enabled("rideLogCircumferenceApply"));

  w.importLog(m_log);
  const QString summary = w.text("rideLogSummary");
  const QString fitted = w.text("rideLogCircumference");
  w.importLog(path);
  report = w.text("rideLogImportReport");
  QVERIFY2(report.contains(reason), qPrintable(report));
  QVERIFY(report.endsWith(" Le relevé reste celui d'avant, lancement.csv."));
  QCOMPARE(w.text("rideLogSummary"), summary);
  QCOMPARE(w.text("rideLogCircumference"), fitted);
  QVERIFY(w.enabled("rideLogCircumferenceApply"));
}

// A file that does not say its speeds' unit is read in km/h, which the summary says is assumed;
// the rider's choice reads it again, and a file that says its unit keeps it.
void RideLogTabTest::speedUnitChosenWhereTheFileSaysNone() {
  RideLogDriver w;
  w.importLog(WriteFile(m_files, "sans-unite.csv", LogText(Columns::NoSpeedUnit, 1)));
  QVERIFY2(w.text("rideLogSummary").contains("Vitesses lues en km/h, unité supposée"),
           qPrintable(w.text("rideLogSummary")));
  // Read as km/h, the speeds in m/s lie far below the line.
  QVERIFY(!NumberAfter(w.text("rideLogCircumference"), "réelle : "));
  auto* unit = w.in<QComboBox>("rideLogSpeedUnit");
  QCOMPARE(unit->currentText(), "km/h");
  unit->setFocus(Qt::TabFocusReason);
  QTest::keyClick(unit, Qt::Key_Down);
  QTest::keyClick(unit, Qt::Key_Down);
  QCOMPARE(unit->currentText(), "m/s");
  QCOMPARE(w.text("rideLogImportReport"), "Relevé relu avec les vitesses en m/s.");
  QVERIFY2(w.text("rideLogSummary").contains("Vitesses lues en m/s, comme vous l'avez choisi"),
           qPrintable(w.text("rideLogSummary")));
  const double measured = NumberAfter(w.text("rideLogCircumference"), "réelle : ").value_or(0);
  QVERIFY2(qAbs(measured / kCircumference - 1) <= 0.003, qPrintable(QString::number(measured)));

  // Its unit in its header, the file is read in it whatever the choice.
  w.importLog(m_log);
  const QString fitted = w.text("rideLogCircumference");
  QTest::keyClick(unit, Qt::Key_Up);
  QCOMPARE(unit->currentText(), "mph");
  QCOMPARE(w.text("rideLogCircumference"), fitted);
  QVERIFY(w.text("rideLogSummary").contains("« Speed (km/h) » (km/h)"));
}

// Without engine speeds the log gives only rolling and drag, from a coast the rider marks; until
// both ends are typed, the tab says what to type.
void RideLogTabTest::logWithoutEngineSpeed() {
  RideLogDriver w;
  w.importLog(WriteFile(m_files, "gps.csv", LogText(Columns::NoEngineSpeed)));
  QVERIFY(w.text("rideLogSummary").contains("Sans régime moteur, ce relevé ne peut donner"));
  for (const char* fit :
       {"rideLogCircumference", "rideLogStallSpeed", "rideLogCoastRolling", "rideLogCurveResult"}) {
    QVERIFY2(w.text(fit).endsWith(": le relevé ne donne pas le régime moteur."),
             qPrintable(w.text(fit)));
  }
  QVERIFY(w.description("rideLogChart").contains("ne donne pas le régime moteur"));
  QVERIFY(w.series<QScatterSeries>("rideLogChart", "Mesures")->points().isEmpty());

  const Run& run = TheRide().run;
  w.typeIn("rideLogCoastFrom", QString::number(run.close - 2, 'f', 1));
  QCOMPARE(w.text("rideLogMarkHint"),
           "Tapez aussi la fin du tronçon : d'ici là, la roue libre est cherchée dans le relevé.");
  QVERIFY(w.in<QLabel>("rideLogMarkHint")->isVisible());
  w.typeIn("rideLogCoastTo", "fin");
  QVERIFY(w.text("rideLogMarkHint").startsWith("La fin du tronçon marqué n'est pas un nombre"));
  w.typeIn("rideLogCoastTo", QString::number(run.brake + 3, 'f', 1));
  QVERIFY(!w.in<QLabel>("rideLogMarkHint")->isVisible());
  QVERIFY(qAbs(NumberAfter(w.text("rideLogCoastRolling"), "roulement : ").value_or(0) - kRolling) <=
          0.002);
  QVERIFY(qAbs(NumberAfter(w.text("rideLogCoastDragArea"), "SCx : ").value_or(0) / kDragArea - 1) <=
          0.08);
  // The mark on the time chart, and the coast fitted within it.
  const QList<QPointF> marked = w.band("BandeMarquee");
  QCOMPARE(marked.size(), 1);
  QVERIFY(qAbs(marked[0].x() - (run.close - 2)) <= 0.05);
  const QList<QPointF> coast = w.band("BandeRoueLibre");
  QCOMPARE(coast.size(), 1);
  QVERIFY(coast[0].x() >= run.close - 0.5 && coast[0].y() <= run.brake + 0.5);
  w.clickIn("rideLogCoastApply");
  QVERIFY(qAbs(ReadNumber(w.field("topSpeedRolling")) - kRolling) <= 0.002);
  QVERIFY(!w.enabled("rideLogCurveApply"));

  // A new log: a mark typed for the one before says nothing of it.
  w.importLog(m_log);
  QCOMPARE(w.field("rideLogCoastFrom"), QString());
  QVERIFY(w.band("BandeMarquee").isEmpty());
}

void RideLogTabTest::marksThatAreNoCoast_data() {
  QTest::addColumn<QString>("from");
  QTest::addColumn<QString>("to");
  QTest::addColumn<bool>("coast");  // the stretch holds the coast, which is fitted within it
  const Run& run = TheRide().run;
  QTest::newRow("the wrong way round")
      << QString::number(run.brake, 'f', 1) << QString::number(run.close, 'f', 1) << false;
  QTest::newRow("the launch") << QString::number(run.launch, 'f', 1)
                              << QString::number(run.close, 'f', 1) << false;
  QTest::newRow("before the log") << "-50"
                                  << "-10" << false;
  QTest::newRow("one instant") << "30"
                               << "30" << false;
  QTest::newRow("as far as a double goes") << "-1.7e308"
                                           << "1.7e308" << true;
  QTest::newRow("beyond a double") << "-1e400"
                                   << "1e400" << true;
}

// A stretch marked where the bike does not slow down gives no rolling nor SCx, and says why; the
// whole log marked, its coast is found in it. The mark is drawn where it lies within the log.
void RideLogTabTest::marksThatAreNoCoast() {
  QFETCH(QString, from);
  QFETCH(QString, to);
  QFETCH(bool, coast);
  RideLogDriver w;
  w.importLog(m_log);
  w.typeIn("rideLogCoastFrom", from);
  w.typeIn("rideLogCoastTo", to);
  const QString rolling = w.text("rideLogCoastRolling");
  QVERIFY2(rolling.startsWith(coast ? "Coefficient de roulement : " : "Roulement et SCx : "),
           qPrintable(rolling));
  QCOMPARE(w.enabled("rideLogCoastApply"), coast);
  const double end = TheRide().samples.back().time;
  for (const QPointF& stretch : w.band("BandeMarquee")) {
    QVERIFY(stretch.x() >= 0 && stretch.x() < stretch.y() && stretch.y() <= end);
  }
  // The fits that need no coast still answer.
  QVERIFY(w.enabled("rideLogStallSpeedApply"));
}

// The next run names the last log, reads none of it, and opens the dialog in its folder; what is
// kept holds none of its samples.
void RideLogTabTest::lastLogNamedAfterARestart() {
  {
    RideLogDriver w;
    w.importLog(m_log);
  }
  RideLogDriver w;
  QCOMPARE(w.text("rideLogSummary"),
           "Dernier relevé : lancement.csv. Il n'est pas relu de lui-même : importez-le pour en "
           "tirer les réglages.");
  QCOMPARE(w.text("rideLogCircumference"), QString());
  QVERIFY(!w.enabled("rideLogCircumferenceApply"));
  QCOMPARE(w.importLog(m_log), m_files.path());
  QVERIFY(w.text("rideLogSummary").startsWith("lancement.csv : "));
  QFile kept(m_settings.file());
  QVERIFY(kept.open(QIODevice::ReadOnly));
  const QByteArray settings = kept.readAll();
  QVERIFY(settings.contains("lancement.csv"));
  const QList<QByteArray> rows = LogText(Columns::WithUnits).split('\n');
  QVERIFY(!settings.contains(rows[100]));
}

// With a log, Tab visits each control once, "Appliquer" beside each fit, and goes back to the
// tabs.
void RideLogTabTest::tabVisitsEveryControl() {
  RideLogDriver w;
  w.importLog(m_log);
  QTabBar* tabs = w.in<QTabWidget>("Onglets")->tabBar();
  tabs->setFocus(Qt::TabFocusReason);
  const QStringList stops = {
      "rideLogImport",     "rideLogSpeedUnit",          "rideLogConfiguration1",
      "rideLogChart",      "rideLogTimeChart",          "rideLogCoastFrom",
      "rideLogCoastTo",    "rideLogCircumferenceApply", "rideLogStallSpeedApply",
      "rideLogCoastApply", "rideLogCurveFromCoast",     "rideLogCurve",
      "rideLogCurveApply", "qt_tabwidget_tabbar"};
  QStringList visited;
  for (qsizetype i = 0; i < stops.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
  }
  QCOMPARE(visited, stops);
  // The curve taken from the coast says so, and is drawn with its numbers.
  QTest::keyClick(tabs, Qt::Key_Tab, Qt::ShiftModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
  QCOMPARE(QApplication::focusWidget()->objectName(), "rideLogCurveFromCoast");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  QVERIFY(w.in<QCheckBox>("rideLogCurveFromCoast")->isChecked());
  QVERIFY2(w.text("rideLogCurveResult").endsWith("ceux de la roue libre."),
           qPrintable(w.text("rideLogCurveResult")));
}

QTEST_MAIN(RideLogTabTest)
#include "ride_log_tab_test.moc"
