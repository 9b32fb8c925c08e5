#include <QtTest>

#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTableWidget>
#include <cmath>
#include <numbers>

#include "tests/form1_driver.h"

using vorlix::test::Localised;
using vorlix::test::Readable;
using vorlix::test::ReadNumber;

namespace {

using vorlix::test::Typing;

// Configuration 1 as the worked example has it: 90/65-6.5 with no correction, pinion 7 and
// crown 58.
const Typing kWorkedExample = {{"Combo1", "90"}, {"Combo2", "65"}, {"Combo3", "6.5"},
                               {"Text2", "0"},   {"Combo4", "7"},  {"Combo5", "58"}};

// The results' rows, from the top.
enum Row {
  kToThirty,
  kToTarget,
  kSixtyFeetTime,
  kSixtyFeetSpeed,
  kHundredTime,
  kHundredSpeed,
  kEighthTime,
  kEighthSpeed,
  kDistanceTime,
  kDistanceSpeed,
  kLockSpeed,
  kLockTime,
  kLockDistance,
  kHeat,
  kReached,
  kLimit,
  kRows
};

// The worked example's bike on configuration 1 while its clutch slips, from rest on the flat
// with no wind: the engine held at n_s gives the wheel a force that does not depend on the
// speed, so the motion m·dv/dt = A − c·v² has closed forms. Written out afresh from the model's
// statement, in SI units.
struct SlippingLaunch {
  explicit SlippingLaunch(double stallSpeed) : stallSpeed(stallSpeed) {
    const double circumference = (0.0254 * 6.5 / 2 + 65 * 90 / 100000.0) * 2 * std::numbers::pi;
    const double ratio = 58.0 / 7.0;
    const double radius = circumference / (2 * std::numbers::pi);
    const double k = ratio / radius;
    const double omega = 2 * std::numbers::pi * stallSpeed / 60;
    torque = Power(stallSpeed) / omega;
    mass = 98 + 250e-4 / (radius * radius);
    force = 0.92 * torque * k;
    drive = force - 0.015 * 98 * 9.80665;
    const double density = 101325 / (287.058 * (20 + 273.15));
    drag = 0.5 * density * 0.5;
    lockSpeed = circumference * stallSpeed / (60 * ratio);
    wheelPerMetre = k;
    engineSpeed = omega;
  }

  // The example's curve, W, at n rev/min.
  static double Power(double n) {
    const std::array<std::pair<double, double>, 6> curve = {
        {{7000, 1.3}, {8500, 2.1}, {10000, 2.8}, {11000, 3.1}, {12000, 2.9}, {13000, 2.2}}};
    for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
      const auto [n0, p0] = curve[i];
      const auto [n1, p1] = curve[i + 1];
      if (n >= n0 && n <= n1) {
        return 1000 * (p0 + (p1 - p0) * (n - n0) / (n1 - n0));
      }
    }
    return std::nan("");
  }

  // t(v), x(v) and v(x) from rest, m/s.
  double timeTo(double v) const {
    return mass / std::sqrt(drive * drag) * std::atanh(v * std::sqrt(drag / drive));
  }
  double distanceTo(double v) const {
    return mass / (2 * drag) * std::log(drive / (drive - drag * v * v));
  }
  double speedAt(double x) const {
    return std::sqrt(drive / drag * (1 - std::exp(-2 * drag * x / mass)));
  }
  // Where the slipping force meets the road's load, which a clutch that never locks runs at.
  double slippingSpeed() const { return std::sqrt(drive / drag); }
  // What the clutch turns into heat until it locks, J: its torque times the slip, ω_s·t − k·x.
  double heat() const {
    return torque * (engineSpeed * timeTo(lockSpeed) - wheelPerMetre * distanceTo(lockSpeed));
  }

  double stallSpeed;
  double torque = 0;
  double mass = 0;
  double force = 0;
  double drive = 0;
  double drag = 0;
  double lockSpeed = 0;
  double wheelPerMetre = 0;
  double engineSpeed = 0;
};

QString Seconds(double value) {
  return Readable(value, 2);
}
QString Kmh(double metresPerSecond) {
  return Readable(metresPerSecond * 3.6, 2);
}

// Form1 with its analysis window open on "Accélération".
class AccelerationDriver : public vorlix::test::AnalysisWindowDriver {
 public:
  explicit AccelerationDriver(const Typing& form1 = kWorkedExample) {
    openOn(QStringLiteral("Accélération"), form1);
  }

  // A configuration's column of the results, from the top.
  QStringList column(int configuration) {
    auto* table = in<QTableWidget>("accelResults");
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row) {
      const QTableWidgetItem* item = table->item(row, configuration - 1);
      texts << (item == nullptr ? QString() : item->text());
    }
    return texts;
  }
  QString message() { return in<QLabel>("accelMessage")->text(); }
};

}  // namespace

class AccelerationTabTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void workedExample();
  void answersTheInputsTyped_data();
  void answersTheInputsTyped();
  void refusals_data();
  void refusals();
  void configurationOfItsOwn();
  void pairsRankedAndApplied();
  void inputsSharedAndKept();

 private:
  vorlix::test::SettingsSandbox m_settings;
};

void AccelerationTabTest::initTestCase() {
  m_settings.open();
}

void AccelerationTabTest::init() {
  vorlix::test::SettingsSandbox::start();
  // A text given a number it has no place for is a text the tab got wrong.
  QTest::failOnWarning(QRegularExpression(QStringLiteral("^QString::arg")));
}

// The worked example from rest, every row that the slipping clutch covers checked against the
// closed forms: the clutch locks at 57.76 km/h after 172.64 m, past the 100 m asked.
void AccelerationTabTest::workedExample() {
  AccelerationDriver w;
  const SlippingLaunch launch(9000);
  const QStringList column = w.column(1);
  QCOMPARE(column.size(), int(kRows));
  QCOMPARE(column[kToThirty], Seconds(launch.timeTo(30 / 3.6)));
  QCOMPARE(column[kToTarget], Seconds(launch.timeTo(50 / 3.6)));
  const double sixtyFeet = launch.speedAt(18.288);
  QCOMPARE(column[kSixtyFeetTime], Seconds(launch.timeTo(sixtyFeet)));
  QCOMPARE(column[kSixtyFeetSpeed], Kmh(sixtyFeet));
  const double hundred = launch.speedAt(100);
  QCOMPARE(column[kHundredTime], Seconds(launch.timeTo(hundred)));
  QCOMPARE(column[kHundredSpeed], Kmh(hundred));
  // The figures as the example gives them.
  QCOMPARE(column[kHundredTime], Localised("13.56"));
  QCOMPARE(column[kHundredSpeed], Localised("48.35"));
  QCOMPARE(column[kLockSpeed], Kmh(launch.lockSpeed));
  QCOMPARE(column[kLockSpeed], Localised("57.76"));
  QCOMPARE(column[kLockTime], Seconds(launch.timeTo(launch.lockSpeed)));
  QCOMPARE(column[kLockDistance], Readable(launch.distanceTo(launch.lockSpeed), 2));
  QCOMPARE(column[kHeat], Readable(launch.heat() / 1000, 2));
  QCOMPARE(column[kHeat], Localised("17.95"));
  // 201 m is past the lock-up: slower than the slipping clutch alone would be there, since the
  // engine's inertia joins the mass.
  QVERIFY(ReadNumber(column[kEighthTime]) > ReadNumber(column[kHundredTime]));
  QVERIFY(ReadNumber(column[kEighthSpeed]) > launch.lockSpeed * 3.6);
  // The typed distance is 100 m.
  QCOMPARE(column[kDistanceTime], column[kHundredTime]);
  QCOMPARE(column[kDistanceSpeed], column[kHundredSpeed]);
  // From rest the bike reaches the top speed of "Vitesse de pointe".
  QCOMPARE(column[kReached], Localised("72.86"));
  QCOMPARE(column[kLimit], "la puissance");
  QCOMPARE(w.message(), QString());
  // Configuration 2 (Form1's 110/50-6.5, 6 × 68) has a column of its own.
  QVERIFY(!w.column(2)[kDistanceTime].isEmpty());

  // The chart draws both runs with their lock-ups, and says both times in words.
  auto* view = w.in<QChartView>("accelChart");
  const QString described = view->accessibleDescription();
  QVERIFY2(described.startsWith(QStringLiteral("Configuration 1 : %1 m en %2 s, à %3 km/h.")
                                    .arg("100", Localised("13.56"), Localised("48.35"))),
           qPrintable(described));
  QVERIFY2(described.contains("Configuration 2 : "), qPrintable(described));
  int drawn = 0;
  for (QAbstractSeries* series : view->chart()->series()) {
    if (series->objectName() == "Course1") {
      const QList<QPointF> points = qobject_cast<QLineSeries*>(series)->points();
      // From the start to 201 m, the longer of it and the typed distance.
      QCOMPARE(points.first().x(), 0.0);
      QVERIFY(points.last().x() >= 201);
      ++drawn;
    } else if (series->objectName() == "Blocage1") {
      const QList<QPointF> points = qobject_cast<QScatterSeries*>(series)->points();
      QCOMPARE(points.size(), 1);
      QCOMPARE(qRound(points[0].x() * 100), qRound(launch.distanceTo(launch.lockSpeed) * 100));
      ++drawn;
    }
  }
  QCOMPARE(drawn, 2);
}

void AccelerationTabTest::answersTheInputsTyped_data() {
  QTest::addColumn<Typing>("typing");
  QTest::addColumn<int>("row");
  QTest::addColumn<QString>("text");
  // A clutch slipping to 12 500 rev/min would lock at 80.2 km/h, beyond where its force meets
  // the road's load.
  const SlippingLaunch never(12500);
  // 0.1 g binds from rest past 30 km/h: the time there is that of a steady 0.98 m/s².
  const SlippingLaunch capped(9000);
  const double freeAtThirty = (capped.drive - capped.drag * std::pow(30 / 3.6, 2)) / capped.mass;
  if (!(freeAtThirty > 0.1 * 9.80665 && never.slippingSpeed() < never.lockSpeed)) {
    qFatal("the cases no longer show what they are about");
  }
  // clang-format off
  QTest::newRow("a clutch that never locks")
      << Typing{{"clutchStallSpeed", "12500"}} << int(kLockSpeed)
      << "ne se bloque jamais : patine à " + Kmh(never.slippingSpeed()) + " km/h";
  QTest::newRow("never locks: what limits it")
      << Typing{{"clutchStallSpeed", "12500"}} << int(kLimit) << "l'embrayage qui patine";
  QTest::newRow("never locks: no heat until it locks")
      << Typing{{"clutchStallSpeed", "12500"}} << int(kHeat) << QString();
  QTest::newRow("never locks: the speed it slips at")
      << Typing{{"clutchStallSpeed", "12500"}} << int(kReached) << Kmh(never.slippingSpeed());
  QTest::newRow("a cap that binds")
      << Typing{{"accelMaxAcceleration", "0.1"}} << int(kToThirty)
      << Seconds(30 / 3.6 / (0.1 * 9.80665));
  QTest::newRow("a target never reached")
      << Typing{{"accelTargetSpeed", "80"}} << int(kToTarget)
      << Localised("n'atteint jamais 80 km/h : plafonne à 72.86 km/h");
  QTest::newRow("a rolling start past the lock-up")
      << Typing{{"accelTargetSpeed", "70"}, {"accelStartSpeed", "60"}} << int(kLockSpeed)
      << "bloqué dès le départ";
  QTest::newRow("a start past 30 km/h has no time to it")
      << Typing{{"accelStartSpeed", "35"}} << int(kToThirty) << QString();
  QTest::newRow("a slope too steep")
      << Typing{{"topSpeedSlope", "40"}} << int(kLimit) << "ne démarre pas";
  // clang-format on
}

// Every keystroke answers again, in the bike's fields as in the tab's own.
void AccelerationTabTest::answersTheInputsTyped() {
  QFETCH(Typing, typing);
  QFETCH(int, row);
  QFETCH(QString, text);
  AccelerationDriver w;
  w.typeAll(typing);
  QCOMPARE(w.column(1)[row], text);
}

void AccelerationTabTest::refusals_data() {
  QTest::addColumn<Typing>("typing");
  QTest::addColumn<QString>("message");
  // clang-format off
  QTest::newRow("start below 0") << Typing{{"accelStartSpeed", "-1"}}
      << "La vitesse de départ ne peut pas être négative : 0 pour un départ arrêté.";
  QTest::newRow("target at the start") << Typing{{"accelStartSpeed", "50"}}
      << "La vitesse visée doit dépasser la vitesse de départ.";
  QTest::newRow("no distance") << Typing{{"accelDistance", "0"}}
      << "La distance doit être supérieure à zéro.";
  QTest::newRow("a distance too long") << Typing{{"accelDistance", "10000.5"}}
      << "La distance doit rester d'au plus 10 000 m.";
  QTest::newRow("a cap of 0") << Typing{{"accelMaxAcceleration", "0"}}
      << "L'accélération maximale doit être supérieure à zéro, ou rester vide pour ne pas la "
         "limiter.";
  QTest::newRow("a word") << Typing{{"accelDistance", "cent"}}
      << "La distance n'est pas un nombre.";
  QTest::newRow("two at once") << Typing{{"accelStartSpeed", "-1"}, {"accelTargetSpeed", "x"}}
      << "La vitesse de départ ne peut pas être négative : 0 pour un départ arrêté.\n"
         "La vitesse visée n'est pas un nombre.";
  QTest::newRow("the bike's own") << Typing{{"engineInertia", "-1"}}
      << "L'inertie côté moteur ne peut pas être négative.";
  QTest::newRow("a stall speed below the curve") << Typing{{"clutchStallSpeed", "6000"}}
      << "Le régime de patinage de l'embrayage doit être d'au moins 7000 tr/min, le premier "
         "point de la courbe.";
  // clang-format on
}

// A refused input empties the results and the pairs and says why, a line each.
void AccelerationTabTest::refusals() {
  QFETCH(Typing, typing);
  QFETCH(QString, message);
  AccelerationDriver w;
  w.typeAll(typing);
  QCOMPARE(w.message(), message);
  for (int configuration = 1; configuration <= 2; ++configuration) {
    for (const QString& text : w.column(configuration)) {
      QCOMPARE(text, QString());
    }
  }
  QCOMPARE(w.in<QTableWidget>("accelPairs")->rowCount(), 0);
}

// A configuration that cannot make the run empties its own column only and says why; the other
// answers.
void AccelerationTabTest::configurationOfItsOwn() {
  AccelerationDriver w;
  w.typeAll({{"accelTargetSpeed", "70"}, {"accelStartSpeed", "65"}});
  const QString reached2 = w.column(2)[kReached];
  QVERIFY(ReadNumber(reached2) < 65);
  QCOMPARE(w.message(), QStringLiteral("La configuration 2 ne peut pas partir à %1 km/h : elle ne "
                                       "dépasse pas %2 km/h.")
                            .arg(Localised("65.00"), reached2));
  QCOMPARE(w.column(2)[kDistanceTime], QString());
  QVERIFY(!w.column(1)[kDistanceTime].isEmpty());
  QCOMPARE(w.column(1)[kLockSpeed], "bloqué dès le départ");
}

// Quickest first, ties to the hundredth by the smaller pinion, then the smaller crown; those
// that never get there last. A double-click puts the pair into the configuration chosen.
void AccelerationTabTest::pairsRankedAndApplied() {
  AccelerationDriver w;
  w.typeIn("accelDistance", "201.168");
  auto* pairs = w.in<QTableWidget>("accelPairs");
  // Pinions 5 to 10, crowns 58 to 78.
  QCOMPARE(pairs->rowCount(), 6 * 21);
  QString previous;
  int lastPinion = 0;
  int lastCrown = 0;
  bool pastTheTimed = false;
  for (int row = 0; row < pairs->rowCount(); ++row) {
    const QString time = pairs->item(row, 3)->text();
    const int pinion = pairs->item(row, 0)->text().toInt();
    const int crown = pairs->item(row, 1)->text().toInt();
    if (std::isnan(ReadNumber(time))) {
      pastTheTimed = true;
      continue;
    }
    QVERIFY2(!pastTheTimed, qPrintable(QString::number(row)));
    if (!previous.isEmpty()) {
      QVERIFY2(ReadNumber(time) >= ReadNumber(previous), qPrintable(QString::number(row)));
      if (time == previous) {
        QVERIFY(pinion > lastPinion || (pinion == lastPinion && crown > lastCrown));
      }
    }
    previous = time;
    lastPinion = pinion;
    lastCrown = crown;
  }
  // On the example's tyre, the quickest over 201 m are held by the limiter: 5 × 58 first.
  QCOMPARE(pairs->item(0, 0)->text(), "5");
  QCOMPARE(pairs->item(0, 1)->text(), "58");
  QCOMPARE(pairs->item(0, 3)->text(), Localised("17.43"));

  const QRect third = pairs->visualRect(pairs->model()->index(2, 3));
  const QString pinion = pairs->item(2, 0)->text();
  const QString crown = pairs->item(2, 1)->text();
  const QString time = pairs->item(2, 3)->text();
  QTest::mouseClick(pairs->viewport(), Qt::LeftButton, {}, third.center());
  QTest::mouseDClick(pairs->viewport(), Qt::LeftButton, {}, third.center());
  QCOMPARE(w.shown("Combo4"), pinion);
  QCOMPARE(w.shown("Combo5"), crown);
  QCOMPARE(w.in<QLabel>("accelPairsReport")->text(),
           QStringLiteral("Pignon %1 et couronne %2 reportés dans la transmission 1. "
                          "Cliquez sur « Calculez » pour mettre le tableau à jour.")
               .arg(pinion, crown));
  // Configuration 1 answers with the pair at once.
  QTRY_COMPARE(w.column(1)[kDistanceTime], time);
}

// The bike's inputs are one set: typed here, they are those of "Vitesse de pointe", and with the
// tab's own they are kept for the next run.
void AccelerationTabTest::inputsSharedAndKept() {
  {
    AccelerationDriver w;
    w.typeAll({{"accelStartSpeed", "25"},
               {"accelTargetSpeed", "45.5"},
               {"accelDistance", "150"},
               {"accelMaxAcceleration", "0.8"},
               {"clutchStallSpeed", "9500"},
               {"wheelInertia", "300"}});
    // Refused, so not kept: the distance typed before stays.
    w.typeIn("accelDistance", "-3");
    QCOMPARE(w.message(), "La distance doit être supérieure à zéro.");
    w.showTab("Vitesse de pointe");
    QCOMPARE(w.in<QLineEdit>("clutchStallSpeed")->text(), "9500");
    QVERIFY(w.in<QLineEdit>("clutchStallSpeed")->isVisible());
  }
  AccelerationDriver w;
  const QList<std::pair<const char*, QString>> kept = {
      {"accelStartSpeed", "25"},    {"accelTargetSpeed", Localised("45.5")},
      {"accelDistance", "150"},     {"accelMaxAcceleration", Localised("0.8")},
      {"clutchStallSpeed", "9500"}, {"wheelInertia", "300"}};
  for (const auto& [name, text] : kept) {
    QCOMPARE(w.in<QLineEdit>(name)->text(), text);
  }
  QCOMPARE(w.message(), QString());
  QVERIFY(!w.column(1)[kDistanceTime].isEmpty());
}

QTEST_MAIN(AccelerationTabTest)
#include "acceleration_tab_test.moc"
