#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/acceleration.h"
#include "core/bike_inputs.h"
#include "core/drag_calibration.h"
#include "core/power_curve.h"
#include "core/readable_number.h"
#include "core/top_speed.h"
#include "core/top_speed_search.h"
#include "core/transmission.h"

using namespace vorlix::core;

// Where a figure below is not the worked example's, it was found apart from the program: a short
// script, in double precision, that walks the engine speed up from the curve's first point in
// steps of 0.25 rev/min, computing η·P(n) − P_r(K·n / (60·R)) straight from the model's
// formulas, stops at the first step where it is no longer positive and halves that step down
// to the crossing. It knows nothing of the program's segments, tangents or root finding.

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// 90/65-6.5 with no correction: K = (0.0254 × 6.5 / 2 + 65 × 90 / 100000) × 6.283185308
// = 0.886243 m.
const TyreSpec kTyre{90, 65, 6.5, 0};

const std::vector<PowerPoint> kExample{{7000, 1.3},  {8500, 2.1},  {10000, 2.8},
                                       {11000, 3.1}, {12000, 2.9}, {13000, 2.2}};
// A hole in the middle: with 7/58 the power falls below the road's between 8500 and 9500 rev/min
// and rises above it again from 10500 on (by hand: at 9500, 1104 W at the wheel against 1707 W
// on the road; at 10500, 3220 W against 2244 W).
const std::vector<PowerPoint> kDip{{7000, 1.3},  {8500, 2.1},  {9500, 1.2},
                                   {10500, 3.5}, {12000, 3.6}, {13000, 3.0}};
// One long segment. Up a 10 % hill with a 70 km/h wind behind, the road's power bends the
// other way between 2/3 of the wind's speed and the wind's speed: pushed by the wind, the bike
// needs less power there than the straight line of the curve gives, then more, then less again,
// then more. On 7/42 the difference changes sign at about 5562, 6898 and 10112 rev/min, the
// first two below the wind's speed, in the one segment: its two ends alone say nothing of them.
const std::vector<PowerPoint> kGale{{5000, 1.0}, {15000, 6.0}};

using Change = void (*)(BikeInputs&);

// The worked example's inputs with a change. The clutch is held at the lowest engine speed the
// curve allows, unless the change says otherwise: what these tests check is the crossing of the
// powers, which the clutch then leaves as it is from the curve's first point up.
BikeInputs Example(Change change = nullptr) {
  BikeInputs inputs = ExampleBikeInputs();
  inputs.stallSpeed = 0;
  if (change != nullptr) {
    change(inputs);
  }
  if (inputs.stallSpeed == 0) {
    const bool firstPoint =
        !inputs.curve.empty() && std::isfinite(inputs.curve.front().engineSpeed);
    inputs.stallSpeed =
        firstPoint ? inputs.curve.front().engineSpeed : ExampleBikeInputs().stallSpeed;
  }
  return inputs;
}

void UpAHillWithAGaleBehind(BikeInputs& inputs) {
  inputs.curve = kGale;
  inputs.revLimit = 15000;
  inputs.slopePercent = 10;
  inputs.headwind = -70;
  inputs.dragArea = 1.2;
}

// The curve with the same watts in another unit.
std::vector<PowerPoint> InUnit(const std::vector<PowerPoint>& kilowatts, double wattsPerUnit) {
  std::vector<PowerPoint> points;
  for (const PowerPoint& point : kilowatts) {
    points.push_back({point.engineSpeed, point.power * 1000 / wattsPerUnit});
  }
  return points;
}

TopSpeed TopSpeedOf(const BikeInputs& inputs, const GearSpec& gear) {
  return TopSpeedModel(inputs).topSpeed(Gearing({.Tyre = kTyre, .Gear = gear}));
}

// The most points a curve may hold: the bound its reader and the tab set.
constexpr std::size_t kCurvePointsLimit = kMaxCurvePoints;

// A curve at that limit, as the search finds hardest: kCurvePointsLimit rising points, 12 rev/min
// apart from 1000 rev/min, each power above the one before by alternately more and less.
std::vector<PowerPoint> RisingCurveAtTheLimit() {
  std::vector<PowerPoint> curve;
  for (std::size_t i = 0; i < kCurvePointsLimit; ++i) {
    const double t = static_cast<double>(i) / (kCurvePointsLimit - 1);
    curve.push_back(
        {1000 + 12.0 * static_cast<double>(i), 0.2 + 2 * t + t * t + (i % 2 == 1 ? 0.0015 : 0.0)});
  }
  return curve;
}

// The bike of a set of inputs (in kW, a rev limiter above the curve's end), straight from the
// model's formulas, with nothing of the program's: the power at the wheel and the road's.
class ScannedBike {
 public:
  explicit ScannedBike(const BikeInputs& in) : m_in(in) {
    const double pressure = 101325 * std::pow(1 - 2.25577e-5 * in.altitude, 5.25588);
    const double density = pressure / (287.058 * (in.temperature + 273.15));
    const double angle = std::atan(in.slopePercent / 100);
    m_rolling =
        in.rolling * in.mass * 9.80665 * std::cos(angle) + in.mass * 9.80665 * std::sin(angle);
    m_drag = 0.5 * density * in.dragArea;
    m_wind = in.headwind / 3.6;
  }

  double stallSpeed() const { return m_in.stallSpeed; }
  double lastEngineSpeed() const { return m_in.curve.back().engineSpeed; }
  // η·P(n), W, on the straight line between the points around n; `segment` is where to start
  // looking for them, and is left where they are.
  double wheelPower(double n, std::size_t& segment) const {
    while (segment + 2 < m_in.curve.size() && m_in.curve[segment + 1].engineSpeed < n) {
      ++segment;
    }
    while (segment > 0 && m_in.curve[segment].engineSpeed > n) {
      --segment;
    }
    const PowerPoint& a = m_in.curve[segment];
    const PowerPoint& b = m_in.curve[segment + 1];
    const double kw =
        a.power + (b.power - a.power) * (n - a.engineSpeed) / (b.engineSpeed - a.engineSpeed);
    return m_in.efficiencyPercent / 100 * kw * 1000;
  }
  double roadForce(double v) const {
    const double air = v + m_wind;
    return m_rolling + m_drag * air * std::fabs(air);
  }
  double roadPower(double v) const { return roadForce(v) * v; }

 private:
  BikeInputs m_in;
  double m_rolling = 0;
  double m_drag = 0;
  double m_wind = 0;
};

struct ScannedTopSpeed {
  double speed = 0;        // km/h; 0 where the bike does not start
  double engineSpeed = 0;  // rev/min
  bool locks = false;      // the clutch locks on the way
};

// The top speed with c = K / (60·R). While the clutch slips, the force at the wheel is the stall
// speed's power at the lock-up speed, whatever the speed: the road speed walked up from rest in
// steps of a 200 000th of the lock-up speed, to the first where the road takes as much, halved
// down from there; once locked, the engine speed walked up from the stall speed in `step`s, to
// the first where the wheel's power is no longer above the road's, halved down from there to
// the crossing; the curve's end where there is none.
ScannedTopSpeed Scan(const ScannedBike& bike, double circumference, double ratio, double step) {
  const double c = circumference / (60 * ratio);
  std::size_t segment = 0;
  const double stall = bike.stallSpeed();
  const double lockSpeed = c * stall;
  const double force = bike.wheelPower(stall, segment) / lockSpeed;
  if (!(force > bike.roadForce(0))) {
    return {.engineSpeed = stall};
  }
  // The load grows with the speed: a force above it at the lock-up is above it all the way.
  const double dv = lockSpeed / 200000;
  for (double v = force > bike.roadForce(lockSpeed) ? kInf : dv; v <= lockSpeed; v += dv) {
    if (!(force > bike.roadForce(v))) {
      double lo = v - dv;
      double hi = v;
      for (int halving = 0; halving < 60; ++halving) {
        const double mid = (lo + hi) / 2;
        (force > bike.roadForce(mid) ? lo : hi) = mid;
      }
      return {.speed = hi * 3.6, .engineSpeed = stall};
    }
  }
  const auto surplus = [&](double n) {
    return bike.wheelPower(n, segment) - bike.roadPower(c * n);
  };
  for (double n = stall + step; n < bike.lastEngineSpeed() + step; n += step) {
    double hi = std::min(n, bike.lastEngineSpeed());
    if (!(surplus(hi) > 0)) {
      double lo = hi - step;
      for (int halving = 0; halving < 60; ++halving) {
        const double mid = (lo + hi) / 2;
        (surplus(mid) > 0 ? lo : hi) = mid;
      }
      return {.speed = c * hi * 3.6, .engineSpeed = hi, .locks = true};
    }
  }
  return {.speed = c * bike.lastEngineSpeed() * 3.6,
          .engineSpeed = bike.lastEngineSpeed(),
          .locks = true};
}

QString Pairs(const std::vector<PairTopSpeed>& pairs) {
  QStringList texts;
  for (const PairTopSpeed& pair : pairs) {
    texts << QStringLiteral("%1/%2").arg(pair.gear.Pinion).arg(pair.gear.Crown);
  }
  return texts.join(' ');
}

// A row of the curve's table: a cell typed, or blank.
constexpr std::optional<double> kBlank = std::nullopt;

// The refusals of a typed curve, each as its row and the row it must pass counted from 1, as
// the table shows them.
QStringList Said(const std::vector<CurveCheck>& refusals) {
  static const QMap<CurveProblem, QString> names = {
      {CurveProblem::TooFewPoints, "too few"},
      {CurveProblem::TooManyPoints, "too many"},
      {CurveProblem::EngineSpeedNotANumber, "engine speed not a number"},
      {CurveProblem::EngineSpeedNotPositive, "engine speed not positive"},
      {CurveProblem::EngineSpeedNotIncreasing, "engine speed not above point %1"},
      {CurveProblem::PowerNotANumber, "power not a number"},
      {CurveProblem::PowerNegative, "power negative"}};
  QStringList said;
  for (const CurveCheck& check : refusals) {
    const QString name = names.value(check.problem).arg(check.before + 1);
    said << (check.problem == CurveProblem::TooFewPoints ||
                     check.problem == CurveProblem::TooManyPoints
                 ? name
                 : QStringLiteral("%1: %2").arg(check.point + 1).arg(name));
  }
  return said;
}

}  // namespace

Q_DECLARE_METATYPE(BikeInputs)
Q_DECLARE_METATYPE(GearSpec)
Q_DECLARE_METATYPE(TyreSpec)
Q_DECLARE_METATYPE(TopSpeedLimit)
Q_DECLARE_METATYPE(CurveProblem)
Q_DECLARE_METATYPE(InputProblem)
Q_DECLARE_METATYPE(Undefined)
Q_DECLARE_METATYPE(BestRatioProblem)
Q_DECLARE_METATYPE(DragProblem)
Q_DECLARE_METATYPE(std::vector<PowerPoint>)
Q_DECLARE_METATYPE(std::vector<TypedPoint>)
Q_DECLARE_METATYPE(std::vector<double>)

class TopSpeedTest : public QObject {
  Q_OBJECT

 private slots:
  void units();
  void workedExample();
  void topSpeed_data();
  void topSpeed();
  void fromRestAsTheAccelerationRuns_data();
  void fromRestAsTheAccelerationRuns();
  void rankingWithTheClutch();
  void airDensity_data();
  void airDensity();
  void curveRefusals_data();
  void curveRefusals();
  void inputRefusals_data();
  void inputRefusals();
  void everyInputRefusal_data();
  void everyInputRefusal();
  void typedCurve_data();
  void typedCurve();
  void configurationRefusals_data();
  void configurationRefusals();
  void bestRatioAtTheTop_data();
  void bestRatioAtTheTop();
  void bestRatioBeatsEveryRatio_data();
  void bestRatioBeatsEveryRatio();
  void bestRatioProblems_data();
  void bestRatioProblems();
  void bestRatioBeyondFourDecimals();
  void curveAtTheLimit_data();
  void curveAtTheLimit();
  void ranking_data();
  void ranking();
  void dragCalibration_data();
  void dragCalibration();
  void dragRefusals_data();
  void dragRefusals();
};

void TopSpeedTest::units() {
  QCOMPARE(ToWatts(2, PowerUnit::Kilowatt), 2000.0);
  QCOMPARE(ToWatts(2, PowerUnit::MetricHorsepower), 1470.9975);
  QCOMPARE(ToWatts(2, PowerUnit::Horsepower), 1491.39974);
  QCOMPARE(FromWatts(1470.9975, PowerUnit::MetricHorsepower), 2.0);
  QCOMPARE(FromWatts(1491.39974, PowerUnit::Horsepower), 2.0);
  QCOMPARE(FromWatts(2000, PowerUnit::Kilowatt), 2.0);
  QCOMPARE(MilesPerHour(160.9344), 100.0);
}

// The worked example's figures, as the tab writes them: 72.86 km/h (45.27 mph) at 11 353 rev/min.
void TopSpeedTest::workedExample() {
  const TopSpeedModel model(ExampleBikeInputs());
  QVERIFY(model.isUsable());
  const Gearing gearing({.Tyre = kTyre, .Gear = {7, 58}});
  QCOMPARE(FormatReadable(gearing.correctedCircumference(), 6, '.'), "0.886243");
  const TopSpeed top = model.topSpeed(gearing);
  QCOMPARE(top.limit, TopSpeedLimit::Power);
  QCOMPARE(FormatReadable(top.speed, 2, '.'), "72.86");
  QCOMPARE(FormatReadable(MilesPerHour(top.speed), 2, '.'), "45.27");
  QCOMPARE(FormatReadable(top.engineSpeed, 0, '.'), "11 353");
  // The speed is the one the table gives at that engine speed.
  QCOMPARE(top.speed, gearing.roadSpeed(top.engineSpeed).value());
}

void TopSpeedTest::topSpeed_data() {
  QTest::addColumn<BikeInputs>("inputs");
  QTest::addColumn<GearSpec>("gear");
  QTest::addColumn<TopSpeedLimit>("limit");
  QTest::addColumn<double>("speed");        // km/h
  QTest::addColumn<double>("engineSpeed");  // rev/min
  using L = TopSpeedLimit;
  // clang-format off
  QTest::newRow("worked example: 7/58, limited by the power")
      << Example() << GearSpec{7, 58} << L::Power << 72.8583 << 11352.85;
  // By hand: 0.886243 × 13000 × 60 / 1000 / 13 = 53.1746 km/h; there the road takes 1183 W of
  // the 2024 W at the wheel. A limiter equal to the curve's last point is the limiter.
  QTest::newRow("short gearing 6/78: the limiter")
      << Example() << GearSpec{6, 78} << L::RevLimiter << 53.1746 << 13000.0;
  QTest::newRow("limiter at 10500, below the crossing")
      << Example([](BikeInputs& in) { in.revLimit = 10500; })
      << GearSpec{7, 58} << L::RevLimiter << 67.3850 << 10500.0;
  QTest::newRow("limiter above the curve: its end")
      << Example([](BikeInputs& in) { in.revLimit = 14000; })
      << GearSpec{6, 78} << L::EndOfCurve << 53.1746 << 13000.0;
  // By hand: at 7000 rev/min on 10/58, 17.83 m/s, the road takes 257 + 1706 W, the wheel
  // has 1196 W: the clutch never locks. While it slips the wheel gets 1196 W / 17.83 m/s =
  // 67.08 N, which the road's 14.42 + 0.30102·v² N meet at 13.228 m/s.
  QTest::newRow("tall gearing 10/58: the clutch never locks")
      << Example() << GearSpec{10, 58} << L::SlippingClutch << 47.6216 << 7000.0;
  QTest::newRow("dip: the first of two crossings")
      << Example([](BikeInputs& in) { in.curve = kDip; })
      << GearSpec{7, 58} << L::Power << 57.9786 << 9034.27;
  QTest::newRow("gale behind: the first of three crossings in one segment")
      << Example(UpAHillWithAGaleBehind)
      << GearSpec{7, 42} << L::Power << 49.2959 << 5562.35;
  QTest::newRow("uphill 5 %, 6/64")
      << Example([](BikeInputs& in) { in.slopePercent = 5; })
      << GearSpec{6, 64} << L::Power << 60.9730 << 12231.01;
  QTest::newRow("uphill 5 %, 7/58: the clutch never locks")
      << Example([](BikeInputs& in) { in.slopePercent = 5; })
      << GearSpec{7, 58} << L::SlippingClutch << 37.9507 << 7000.0;
  QTest::newRow("downhill 5 %")
      << Example([](BikeInputs& in) { in.slopePercent = -5; })
      << GearSpec{7, 58} << L::Power << 79.1161 << 12327.95;
  QTest::newRow("headwind 20 km/h, 6/62")
      << Example([](BikeInputs& in) { in.headwind = 20; })
      << GearSpec{6, 62} << L::Power << 60.0895 << 11677.10;
  QTest::newRow("tailwind 20 km/h")
      << Example([](BikeInputs& in) { in.headwind = -20; })
      << GearSpec{7, 58} << L::Power << 80.9937 << 12620.51;
  QTest::newRow("tailwind 40 km/h: the limiter")
      << Example([](BikeInputs& in) { in.headwind = -40; })
      << GearSpec{7, 58} << L::RevLimiter << 83.4291 << 13000.0;
  QTest::newRow("1500 m")
      << Example([](BikeInputs& in) { in.altitude = 1500; })
      << GearSpec{7, 58} << L::Power << 76.2309 << 11878.37;
  QTest::newRow("1500 m and 35 °C")
      << Example([](BikeInputs& in) {
           in.altitude = 1500;
           in.temperature = 35;
         })
      << GearSpec{7, 58} << L::Power << 77.1146 << 12016.07;
  QTest::newRow("the same numbers in ch")
      << Example([](BikeInputs& in) { in.powerUnit = PowerUnit::MetricHorsepower; })
      << GearSpec{7, 58} << L::Power << 62.0553 << 9669.51;
  QTest::newRow("the same numbers in hp")
      << Example([](BikeInputs& in) { in.powerUnit = PowerUnit::Horsepower; })
      << GearSpec{7, 58} << L::Power << 62.8923 << 9799.94;
  // The worked example's watts written in another unit give the worked example's answer.
  QTest::newRow("the example's watts in ch")
      << Example([](BikeInputs& in) {
           in.curve = InUnit(kExample, kWattsPerMetricHorsepower);
           in.powerUnit = PowerUnit::MetricHorsepower;
         })
      << GearSpec{7, 58} << L::Power << 72.8583 << 11352.85;
  QTest::newRow("the example's watts in hp")
      << Example([](BikeInputs& in) {
           in.curve = InUnit(kExample, kWattsPerHorsepower);
           in.powerUnit = PowerUnit::Horsepower;
         })
      << GearSpec{7, 58} << L::Power << 72.8583 << 11352.85;
  QTest::newRow("efficiency 100 %")
      << Example([](BikeInputs& in) { in.efficiencyPercent = 100; })
      << GearSpec{7, 58} << L::Power << 74.5849 << 11621.88;
  QTest::newRow("heavier rider")
      << Example([](BikeInputs& in) { in.mass = 130; })
      << GearSpec{7, 58} << L::Power << 72.1565 << 11243.49;
  // By hand: 0.886243 × 13000 × 60 / 1000 / 5.8 = 119.1844 km/h.
  QTest::newRow("no drag, no rolling: the limiter, however tall")
      << Example([](BikeInputs& in) {
           in.dragArea = 0;
           in.rolling = 0;
         })
      << GearSpec{10, 58} << L::RevLimiter << 119.1844 << 13000.0;
  // The clutch's stall speed above the curve's first point: below it the clutch slips, and the
  // curve there no longer matters.
  QTest::newRow("worked example at its stall speed, 9000")
      << Example([](BikeInputs& in) { in.stallSpeed = 9000; })
      << GearSpec{7, 58} << L::Power << 72.8583 << 11352.85;
  // At 12 500 rev/min, 2346 W at the wheel on 22.28 m/s, 105.3 N, which the road meets at
  // 17.374 m/s.
  QTest::newRow("stall speed 12 500: the clutch never locks")
      << Example([](BikeInputs& in) { in.stallSpeed = 12500; })
      << GearSpec{7, 58} << L::SlippingClutch << 62.5462 << 12500.0;
  QTest::newRow("headwind 20 km/h, stall speed 12 000: the clutch never locks")
      << Example([](BikeInputs& in) {
           in.headwind = 20;
           in.stallSpeed = 12000;
         })
      << GearSpec{7, 58} << L::SlippingClutch << 48.9125 << 12000.0;
  // Locked at 10 000 rev/min, past the hole that stops the bike at 9034 rev/min from 7000.
  QTest::newRow("a dip below the stall speed no longer stops the bike")
      << Example([](BikeInputs& in) {
           in.curve = kDip;
           in.stallSpeed = 10000;
         })
      << GearSpec{7, 58} << L::Power << 77.2882 << 12043.11;
  QTest::newRow("stall speed in the dip: the clutch never locks")
      << Example([](BikeInputs& in) {
           in.curve = kDip;
           in.stallSpeed = 9500;
         })
      << GearSpec{7, 58} << L::SlippingClutch << 46.7542 << 9500.0;
  // 1196 W at the wheel on 12.48 m/s is 95.8 N; up 40 % the road takes 98 × 9.80665 ×
  // (0.015 cos θ + sin θ) = 370.6 N at rest.
  QTest::newRow("up a 40 % slope the bike does not start")
      << Example([](BikeInputs& in) { in.slopePercent = 40; })
      << GearSpec{7, 58} << L::DoesNotStart << 0.0 << 7000.0;
  // clang-format on
}

// To 0.001 km/h, the precision the solver promises, and to 0.2 rev/min, what 0.001 km/h is at
// these gearings; the figures above are rounded to 0.0001 km/h and 0.01 rev/min.
void TopSpeedTest::topSpeed() {
  QFETCH(BikeInputs, inputs);
  QFETCH(GearSpec, gear);
  QFETCH(TopSpeedLimit, limit);
  QFETCH(double, speed);
  QFETCH(double, engineSpeed);
  const TopSpeed top = TopSpeedOf(inputs, gear);
  QCOMPARE(top.limit, limit);
  QVERIFY2(std::fabs(top.speed - speed) < 0.001, qPrintable(QString::number(top.speed, 'g', 10)));
  QVERIFY2(std::fabs(top.engineSpeed - engineSpeed) < 0.2,
           qPrintable(QString::number(top.engineSpeed, 'g', 10)));
}

void TopSpeedTest::fromRestAsTheAccelerationRuns_data() {
  topSpeed_data();
}

// The top speed is the speed the bike reaches from rest at full throttle: the acceleration's
// run, which integrates its way there through the clutch, ends where the top speed says, for
// the same reason.
void TopSpeedTest::fromRestAsTheAccelerationRuns() {
  QFETCH(BikeInputs, inputs);
  QFETCH(GearSpec, gear);
  const TopSpeed top = TopSpeedOf(inputs, gear);
  const SpeedReached run =
      AccelerationModel(inputs).speedReached(Gearing({.Tyre = kTyre, .Gear = gear}));
  if (top.limit == TopSpeedLimit::DoesNotStart) {
    QCOMPARE(run.problem, RunProblem::DoesNotStart);
    return;
  }
  QCOMPARE(run.problem, RunProblem::None);
  const std::map<TopSpeedLimit, AccelerationLimit> same = {
      {TopSpeedLimit::Power, AccelerationLimit::Power},
      {TopSpeedLimit::RevLimiter, AccelerationLimit::RevLimiter},
      {TopSpeedLimit::EndOfCurve, AccelerationLimit::EndOfCurve},
      {TopSpeedLimit::SlippingClutch, AccelerationLimit::SlippingClutch}};
  QCOMPARE(run.limit, same.at(top.limit));
  QVERIFY2(std::fabs(run.speed - top.speed) < 0.001,
           qPrintable(
               QStringLiteral("%1 and %2").arg(run.speed, 0, 'g', 10).arg(top.speed, 0, 'g', 10)));
  QVERIFY(std::fabs(run.engineSpeed - top.engineSpeed) < 0.2);
}

// With a clutch that slips up to 11 000 rev/min on the flat, the tall pairs never lock: every
// pair that locks comes first, highest first, then those that slip, by the speed they slip at;
// each is the top speed of its own ratio.
void TopSpeedTest::rankingWithTheClutch() {
  const BikeInputs inputs = Example([](BikeInputs& in) { in.stallSpeed = 11000; });
  const TopSpeedModel model(inputs);
  const std::vector<double> pinions{5, 6, 7, 8, 9, 10};
  const std::vector<double> crowns{58, 64, 70, 78};
  const std::vector<PairTopSpeed> pairs = RankPairs(model, kTyre, pinions, crowns);
  QCOMPARE(pairs.size(), pinions.size() * crowns.size());
  int slipping = 0;
  bool pastTheLocked = false;
  double previous = kInf;
  for (const PairTopSpeed& pair : pairs) {
    const TopSpeed alone =
        model.topSpeed(CorrectedCircumference(kTyre), pair.gear.Crown / pair.gear.Pinion);
    QCOMPARE(pair.topSpeed.limit, alone.limit);
    QCOMPARE(pair.topSpeed.speed, alone.speed);
    QVERIFY(pair.topSpeed.isReached());
    if (!pair.topSpeed.clutchLocks()) {
      QCOMPARE(pair.topSpeed.engineSpeed, 11000.0);
      ++slipping;
      if (!pastTheLocked) {
        pastTheLocked = true;
        previous = kInf;
      }
    }
    QVERIFY2(!pastTheLocked || !pair.topSpeed.clutchLocks(), qPrintable(Pairs(pairs)));
    QVERIFY2(pair.topSpeed.speed <= previous + 0.005, qPrintable(Pairs(pairs)));
    previous = pair.topSpeed.speed;
  }
  // Both kinds are there, and the fastest that slips is faster than the slowest that locks.
  QVERIFY(slipping > 0 && slipping < static_cast<int>(pairs.size()));
  QVERIFY(pairs[pairs.size() - static_cast<std::size_t>(slipping)].topSpeed.speed >
          pairs[pairs.size() - static_cast<std::size_t>(slipping) - 1].topSpeed.speed);
}

void TopSpeedTest::airDensity_data() {
  QTest::addColumn<double>("altitude");
  QTest::addColumn<double>("temperature");
  QTest::addColumn<InputProblem>("problem");
  QTest::addColumn<double>("density");
  using P = InputProblem;
  // By hand: 101325 × (1 − 2.25577e-5 × h)^5.25588 / (287.058 × (t + 273.15)).
  // clang-format off
  QTest::newRow("0 m, 20 °C") << 0.0 << 20.0 << P::None << 1.2041;
  QTest::newRow("1500 m, 20 °C") << 1500.0 << 20.0 << P::None << 1.0048;
  QTest::newRow("1500 m, 35 °C") << 1500.0 << 35.0 << P::None << 0.9559;
  QTest::newRow("below the sea, -400 m") << -400.0 << 20.0 << P::None << 1.2623;
  QTest::newRow("just above absolute zero") << 0.0 << -273.0 << P::None << 2353.1830;
  QTest::newRow("absolute zero") << 0.0 << -273.15 << P::TemperatureNotAboveAbsoluteZero << 0.0;
  QTest::newRow("below absolute zero") << 0.0 << -300.0 << P::TemperatureNotAboveAbsoluteZero
                                       << 0.0;
  // 1 − 2.25577e-5 × h is 0 at 44 330.8 m.
  QTest::newRow("no air left: 44 331 m") << 44331.0 << 20.0 << P::AltitudeTooHigh << 0.0;
  QTest::newRow("altitude not a number") << kNan << 20.0 << P::AltitudeTooHigh << 0.0;
  QTest::newRow("temperature not a number") << 0.0 << kNan << P::TemperatureNotAboveAbsoluteZero
                                            << 0.0;
  QTest::newRow("infinitely deep") << -kInf << 20.0 << P::OutOfRange << 0.0;
  QTest::newRow("infinitely hot") << 0.0 << kInf << P::OutOfRange << 0.0;
  // clang-format on
}

void TopSpeedTest::airDensity() {
  QFETCH(double, altitude);
  QFETCH(double, temperature);
  QFETCH(InputProblem, problem);
  QFETCH(double, density);
  const Air air = AirAt(altitude, temperature);
  QCOMPARE(air.problem, problem);
  QVERIFY2(std::fabs(air.density - density) < 0.00005,
           qPrintable(QString::number(air.density, 'g', 10)));
}

void TopSpeedTest::curveRefusals_data() {
  QTest::addColumn<std::vector<PowerPoint>>("curve");
  QTest::addColumn<CurveProblem>("problem");
  QTest::addColumn<int>("point");
  using P = CurveProblem;
  // clang-format off
  QTest::newRow("no point") << std::vector<PowerPoint>{} << P::TooFewPoints << 0;
  QTest::newRow("one point") << std::vector<PowerPoint>{{7000, 1}} << P::TooFewPoints << 0;
  QTest::newRow("engine speed 0")
      << std::vector<PowerPoint>{{0, 1}, {8000, 2}} << P::EngineSpeedNotPositive << 0;
  QTest::newRow("engine speed negative")
      << std::vector<PowerPoint>{{-500, 1}, {8000, 2}} << P::EngineSpeedNotPositive << 0;
  QTest::newRow("engine speed repeated")
      << std::vector<PowerPoint>{{7000, 1}, {8000, 2}, {8000, 3}} << P::EngineSpeedNotIncreasing
      << 2;
  QTest::newRow("engine speed falling")
      << std::vector<PowerPoint>{{7000, 1}, {6000, 2}} << P::EngineSpeedNotIncreasing << 1;
  QTest::newRow("engine speed not a number")
      << std::vector<PowerPoint>{{7000, 1}, {kNan, 2}} << P::EngineSpeedNotANumber << 1;
  QTest::newRow("engine speed infinite")
      << std::vector<PowerPoint>{{7000, 1}, {kInf, 2}} << P::EngineSpeedNotANumber << 1;
  QTest::newRow("power negative")
      << std::vector<PowerPoint>{{7000, 1}, {8000, -0.1}} << P::PowerNegative << 1;
  QTest::newRow("power not a number")
      << std::vector<PowerPoint>{{7000, kNan}, {8000, 2}} << P::PowerNotANumber << 0;
  QTest::newRow("power infinite")
      << std::vector<PowerPoint>{{7000, 1}, {8000, kInf}} << P::PowerNotANumber << 1;
  QTest::newRow("the first point at fault is named")
      << std::vector<PowerPoint>{{7000, 1}, {8000, -1}, {7500, 2}} << P::PowerNegative << 1;
  QTest::newRow("power 0 is a power")
      << std::vector<PowerPoint>{{7000, 0}, {8000, 0}} << P::None << 0;
  // clang-format on
}

// Refused by the check and by the model, which then gives no top speed.
void TopSpeedTest::curveRefusals() {
  QFETCH(std::vector<PowerPoint>, curve);
  QFETCH(CurveProblem, problem);
  QFETCH(int, point);
  const CurveCheck check = CheckCurve(curve);
  QCOMPARE(check.problem, problem);
  QCOMPARE(check.point, static_cast<std::size_t>(point));
  BikeInputs inputs = Example();
  inputs.curve = curve;
  inputs.revLimit = 9000;
  const TopSpeedModel model(inputs);
  QCOMPARE(model.curveCheck().problem, problem);
  QCOMPARE(model.isUsable(), problem == CurveProblem::None);
  if (problem != CurveProblem::None) {
    QCOMPARE(model.topSpeed(Gearing({.Tyre = kTyre, .Gear = {7, 58}})).limit,
             TopSpeedLimit::InputsRefused);
  }
}

void TopSpeedTest::inputRefusals_data() {
  QTest::addColumn<BikeInputs>("inputs");
  QTest::addColumn<InputProblem>("problem");
  using P = InputProblem;
  // clang-format off
  QTest::newRow("limiter at the first point")
      << Example([](BikeInputs& in) { in.revLimit = 7000; }) << P::RevLimitNotAboveFirstPoint;
  QTest::newRow("limiter below it")
      << Example([](BikeInputs& in) { in.revLimit = 5000; }) << P::RevLimitNotAboveFirstPoint;
  QTest::newRow("limiter just above it")
      << Example([](BikeInputs& in) { in.revLimit = 7001; }) << P::None;
  QTest::newRow("limiter not a number")
      << Example([](BikeInputs& in) { in.revLimit = kNan; }) << P::NotANumber;
  QTest::newRow("limiter infinite")
      << Example([](BikeInputs& in) { in.revLimit = kInf; }) << P::OutOfRange;
  QTest::newRow("efficiency 0")
      << Example([](BikeInputs& in) { in.efficiencyPercent = 0; }) << P::EfficiencyOutOfRange;
  QTest::newRow("efficiency negative")
      << Example([](BikeInputs& in) { in.efficiencyPercent = -5; }) << P::EfficiencyOutOfRange;
  QTest::newRow("efficiency above 100")
      << Example([](BikeInputs& in) { in.efficiencyPercent = 100.5; })
      << P::EfficiencyOutOfRange;
  QTest::newRow("efficiency not a number")
      << Example([](BikeInputs& in) { in.efficiencyPercent = kNan; }) << P::NotANumber;
  QTest::newRow("mass 0") << Example([](BikeInputs& in) { in.mass = 0; })
                          << P::MassNotPositive;
  QTest::newRow("mass negative") << Example([](BikeInputs& in) { in.mass = -98; })
                                 << P::MassNotPositive;
  QTest::newRow("mass infinite") << Example([](BikeInputs& in) { in.mass = kInf; })
                                 << P::OutOfRange;
  QTest::newRow("SCx negative") << Example([](BikeInputs& in) { in.dragArea = -0.01; })
                                << P::DragAreaNegative;
  QTest::newRow("SCx 0") << Example([](BikeInputs& in) { in.dragArea = 0; }) << P::None;
  QTest::newRow("SCx not a number") << Example([](BikeInputs& in) { in.dragArea = kNan; })
                                    << P::NotANumber;
  QTest::newRow("rolling negative") << Example([](BikeInputs& in) { in.rolling = -0.001; })
                                    << P::RollingNegative;
  QTest::newRow("rolling 0") << Example([](BikeInputs& in) { in.rolling = 0; }) << P::None;
  QTest::newRow("altitude with no air")
      << Example([](BikeInputs& in) { in.altitude = 50000; }) << P::AltitudeTooHigh;
  QTest::newRow("absolute zero")
      << Example([](BikeInputs& in) { in.temperature = -273.15; })
      << P::TemperatureNotAboveAbsoluteZero;
  QTest::newRow("slope infinite") << Example([](BikeInputs& in) { in.slopePercent = kInf; })
                                  << P::OutOfRange;
  QTest::newRow("headwind not a number")
      << Example([](BikeInputs& in) { in.headwind = kNan; }) << P::NotANumber;
  QTest::newRow("a power beyond a double in watts")
      << Example([](BikeInputs& in) { in.curve[3].power = 1e306; }) << P::OutOfRange;
  QTest::newRow("a road beyond a double")
      << Example([](BikeInputs& in) { in.mass = 1e308; }) << P::OutOfRange;
  // In the tab's order: the limiter before the efficiency before the mass.
  QTest::newRow("the first field at fault")
      << Example([](BikeInputs& in) {
           in.revLimit = 0;
           in.efficiencyPercent = 0;
           in.mass = 0;
         })
      << P::RevLimitNotAboveFirstPoint;
  QTest::newRow("mass before SCx")
      << Example([](BikeInputs& in) {
           in.mass = 0;
           in.dragArea = -1;
         })
      << P::MassNotPositive;
  // clang-format on
}

void TopSpeedTest::inputRefusals() {
  QFETCH(BikeInputs, inputs);
  QFETCH(InputProblem, problem);
  const TopSpeedModel model(inputs);
  QCOMPARE(model.curveCheck().problem, CurveProblem::None);
  QCOMPARE(model.inputProblem(), problem);
  const TopSpeed top = model.topSpeed(Gearing({.Tyre = kTyre, .Gear = {7, 58}}));
  if (problem == InputProblem::None) {
    QVERIFY(top.isReached());
  } else {
    QCOMPARE(top.limit, TopSpeedLimit::InputsRefused);
  }
  QVERIFY(std::isfinite(top.speed) && std::isfinite(top.engineSpeed));
}

void TopSpeedTest::everyInputRefusal_data() {
  QTest::addColumn<BikeInputs>("inputs");
  QTest::addColumn<QStringList>("said");
  // clang-format off
  QTest::newRow("none") << Example() << QStringList{};
  // A text that holds no number is not said to break the field's rule: it is no value at all.
  QTest::newRow("mass not a number") << Example([](BikeInputs& in) { in.mass = kNan; })
      << QStringList{"La masse n'est pas un nombre."};
  QTest::newRow("each field in its own words, in the window's order")
      << Example([](BikeInputs& in) {
           in.headwind = kNan;
           in.temperature = -300;
           in.mass = kNan;
           in.revLimit = 0;
           in.dragArea = -1;
         })
      << QStringList{"Le régime maxi doit dépasser les tours moteur du premier point de la courbe, 7000 tr/min.",
                     "La masse n'est pas un nombre.",
                     "Le SCx ne peut pas être négatif.",
                     "La température doit dépasser -273,15 °C, le zéro absolu.",
                     "Le vent de face n'est pas un nombre."};
  // The curve says its own faults; the limiter is then held to zero, not to a number it lacks.
  QTest::newRow("limiter with a first point that is no number")
      << Example([](BikeInputs& in) {
           in.curve[0].engineSpeed = kNan;
           in.revLimit = -1;
         })
      << QStringList{"Le régime maxi doit dépasser les tours moteur du premier point de la courbe, 0 tr/min."};
  QTest::newRow("every field not a number")
      << Example([](BikeInputs& in) {
           for (const BikeInputField& field : kBikeInputFields) {
             in.*field.value = kNan;
           }
         })
      << QStringList{"Le régime maxi n'est pas un nombre.",
                     "Le rendement de la transmission n'est pas un nombre.",
                     "La masse n'est pas un nombre.", "Le SCx n'est pas un nombre.",
                     "Le coefficient de roulement n'est pas un nombre.",
                     "L'altitude n'est pas un nombre.", "La température n'est pas un nombre.",
                     "La pente n'est pas un nombre.", "Le vent de face n'est pas un nombre.",
                     "Le régime de patinage de l'embrayage n'est pas un nombre.",
                     "L'inertie côté moteur n'est pas un nombre.",
                     "L'inertie des roues n'est pas un nombre."};
  // clang-format on
}

// Every field refused is said at once, each in its words; the model goes by the first.
void TopSpeedTest::everyInputRefusal() {
  QFETCH(BikeInputs, inputs);
  QFETCH(QStringList, said);
  const std::vector<BikeInputRefusal> refusals = CheckEachBikeInput(inputs);
  QStringList texts;
  for (const BikeInputRefusal& refusal : refusals) {
    texts << QString::fromStdString(InputRefusalText(refusal, inputs, ','));
  }
  QCOMPARE(texts, said);
  QCOMPARE(CheckBikeInputs(inputs),
           refusals.empty() ? InputProblem::None : refusals.front().problem);
}

void TopSpeedTest::typedCurve_data() {
  QTest::addColumn<std::vector<TypedPoint>>("rows");
  QTest::addColumn<QString>("points");  // the rows the curve is made of, from 1
  QTest::addColumn<QString>("beingTyped");
  QTest::addColumn<QStringList>("said");
  using Rows = std::vector<TypedPoint>;
  // clang-format off
  QTest::newRow("complete") << Rows{{7000, 1.3}, {8500, 2.1}} << "1 2" << "" << QStringList{};
  // A point added between two others, nothing typed in it yet, or one cell of it.
  QTest::newRow("a row being added") << Rows{{7000, 1.3}, {kBlank, kBlank}, {8500, 2.1}}
      << "1 3" << "2" << QStringList{};
  QTest::newRow("its engine speed typed") << Rows{{7000, 1.3}, {8500, 2.1}, {9000, kBlank}}
      << "1 2" << "3" << QStringList{};
  QTest::newRow("its power typed") << Rows{{7000, 1.3}, {8500, 2.1}, {kBlank, 2.4}}
      << "1 2" << "3" << QStringList{};
  // What was typed and is no number is refused at once.
  QTest::newRow("a word in a row being typed") << Rows{{7000, 1.3}, {8500, 2.1}, {kNan, kBlank}}
      << "1 2" << "3" << QStringList{"3: engine speed not a number"};
  // The order is that of the points, a row being typed left out.
  QTest::newRow("not above the point before the one being typed")
      << Rows{{7000, 1.3}, {kBlank, kBlank}, {6500, 2.1}}
      << "1 3" << "2" << QStringList{"3: engine speed not above point 1"};
  QTest::newRow("every point at fault")
      << Rows{{7000, 1}, {kNan, 2}, {8000, -1}, {7500, 2}, {0, 1}}
      << "1 2 3 4 5" << ""
      << QStringList{"2: engine speed not a number", "3: power negative",
                     "4: engine speed not above point 3", "5: engine speed not positive"};
  QTest::newRow("too few") << Rows{{7000, 1.3}, {kBlank, kBlank}} << "1" << "2"
      << QStringList{"too few"};
  QTest::newRow("too few, and at fault") << Rows{{kNan, 1.3}} << "1" << ""
      << QStringList{"too few", "1: engine speed not a number"};
  QTest::newRow("no row") << Rows{} << "" << "" << QStringList{"too few"};
  Rows many;
  for (int i = 0; i < 1001; ++i) {
    many.push_back({1000.0 + i, i == 3 ? -1.0 : 1.0});
  }
  many.push_back({kBlank, kBlank});
  QTest::newRow("too many, said alone") << many << "" << "1002" << QStringList{"too many"};
  // clang-format on
}

// The curve's table as the rider types it: the complete rows make the curve, and every fault
// is said at its row.
void TopSpeedTest::typedCurve() {
  QFETCH(std::vector<TypedPoint>, rows);
  QFETCH(QString, points);
  QFETCH(QString, beingTyped);
  QFETCH(QStringList, said);
  const TypedCurve typed = ReadTypedCurve(rows);
  const auto counted = [](const std::vector<std::size_t>& indices) {
    QStringList texts;
    for (const std::size_t index : indices) {
      texts << QString::number(index + 1);
    }
    return texts.join(' ');
  };
  if (typed.points.size() <= kMaxCurvePoints) {
    QCOMPARE(counted(typed.rows), points);
  }
  QCOMPARE(typed.points.size(), typed.rows.size());
  QCOMPARE(counted(typed.beingTyped), beingTyped);
  QCOMPARE(Said(typed.refusals), said);
  // What the model is given is refused by its check exactly when a point of it is.
  const bool pointRefused =
      std::any_of(typed.refusals.begin(), typed.refusals.end(), [&typed](const CurveCheck& check) {
        return std::find(typed.rows.begin(), typed.rows.end(), check.point) != typed.rows.end() ||
               check.problem == CurveProblem::TooFewPoints ||
               check.problem == CurveProblem::TooManyPoints;
      });
  QCOMPARE(CheckCurve(typed.points).problem != CurveProblem::None, pointRefused);
}

void TopSpeedTest::configurationRefusals_data() {
  QTest::addColumn<BikeInputs>("inputs");
  QTest::addColumn<TyreSpec>("tyre");
  QTest::addColumn<GearSpec>("gear");
  QTest::addColumn<TopSpeedLimit>("limit");
  QTest::addColumn<Undefined>("undefined");
  using L = TopSpeedLimit;
  using U = Undefined;
  // clang-format off
  QTest::newRow("pinion 0: #DIV/0!") << Example() << kTyre << GearSpec{0, 58} << L::NoRatio
                                     << U::DivisionByZero;
  QTest::newRow("crown 0: ratio 0") << Example() << kTyre << GearSpec{7, 0} << L::NoRatio
                                    << U::None;
  QTest::newRow("crown negative") << Example() << kTyre << GearSpec{7, -58} << L::NoRatio
                                  << U::None;
  QTest::newRow("pinion 1e-308: #NOMBRE!") << Example() << kTyre << GearSpec{1e-308, 58}
                                           << L::NoRatio << U::TooLarge;
  QTest::newRow("correction 100: K = 0") << Example() << TyreSpec{90, 65, 6.5, 100}
                                         << GearSpec{7, 58} << L::NoCircumference << U::None;
  QTest::newRow("width 1e308: #NOMBRE!") << Example() << TyreSpec{1e308, 65, 6.5, 0}
                                         << GearSpec{7, 58} << L::NoCircumference
                                         << U::TooLarge;
  QTest::newRow("no tyre and no pinion: the tyre first")
      << Example() << TyreSpec{0, 0, 0, 0} << GearSpec{0, 58} << L::NoCircumference << U::None;
  // K and R are numbers, but the speeds or the road's power are not.
  QTest::newRow("rim 1e300") << Example() << TyreSpec{90, 65, 1e300, 0} << GearSpec{7, 58}
                             << L::OutOfRange << U::None;
  QTest::newRow("speeds below a double")
      << Example() << TyreSpec{1e-150, 1e-150, 0, 0} << GearSpec{1e-10, 1e290} << L::OutOfRange
      << U::None;
  // Rim 1E308 inches, 110/50, no correction: K = 7.98E306 m; on 1/1 000 000, c = 1.33E299 m/s
  // per rev/min and 1.73E303 m/s at 13 000 rev/min. Without drag and downhill the road's power is
  // A·v with A = -417 W per m/s, 7.2E305 W there: the m/s and the powers are numbers. The speed
  // table's K × 60 × 13 = 6.2E309 is not, as the main window's #NOMBRE! says.
  QTest::newRow("speed table beyond a double, no drag, downhill 50 %")
      << Example([](BikeInputs& in) {
           in.dragArea = 0;
           in.slopePercent = -50;
         })
      << TyreSpec{110, 50, 1e308, 0} << GearSpec{1, 1e6} << L::OutOfRange << U::None;
  // Rim 3.13E306 inches and no sidewall: K = 2.50E305 m. On 1/2.29E306, c = 0.00182 m/s per
  // rev/min, as 7/58 on 90/65-6.5 gives 0.00107: the power falls to the road's near 11 000
  // rev/min, where K × 60 × 11 = 1.6E308 is a number. At 13 000 rev/min, where the chart draws
  // the wheel's power to, K × 60 × 13 = 1.9E308 is not.
  QTest::newRow("speed table beyond a double at the top engine speed only")
      << Example() << TyreSpec{0, 0, 3.13e306, 0} << GearSpec{1, 2.29e306} << L::OutOfRange
      << U::None;
  // clang-format on
}

// Refused by the top speed, and by the ranking where the pair is one of its lists'.
void TopSpeedTest::configurationRefusals() {
  QFETCH(BikeInputs, inputs);
  QFETCH(TyreSpec, tyre);
  QFETCH(GearSpec, gear);
  QFETCH(TopSpeedLimit, limit);
  QFETCH(Undefined, undefined);
  const TopSpeedModel model(inputs);
  const TopSpeed top = model.topSpeed(Gearing({.Tyre = tyre, .Gear = gear}));
  QCOMPARE(top.limit, limit);
  QCOMPARE(top.undefined, undefined);
  QCOMPARE(top.speed, 0.0);
  QCOMPARE(top.engineSpeed, 0.0);
  if (gear.Pinion > 0 && gear.Crown > 0) {
    const std::vector<double> pinions{gear.Pinion};
    const std::vector<double> crowns{gear.Crown};
    const std::vector<PairTopSpeed> pairs = RankPairs(model, tyre, pinions, crowns);
    QCOMPARE(pairs.size(), std::size_t{1});
    QCOMPARE(pairs[0].topSpeed.limit, limit);
    QCOMPARE(pairs[0].topSpeed.undefined, undefined);
    QCOMPARE(pairs[0].topSpeed.speed, 0.0);
  }
}

void TopSpeedTest::bestRatioAtTheTop_data() {
  QTest::addColumn<BikeInputs>("inputs");
  QTest::addColumn<double>("ratio");
  QTest::addColumn<double>("speed");
  QTest::addColumn<double>("engineSpeed");
  // The curve rises to a single peak, 3.1 kW at 11000 rev/min: the best ratio puts the top
  // speed there. By hand: 0.92 × 3100 W = 14.416·v + 0.30102·v³ at v = 20.4060 m/s
  // (73.4617 km/h), R = 0.886243 × 11000 / (60 × 20.4060) = 7.96226. Of the two ratios of four
  // decimals beside it, 7.9623 gives 73.4616 km/h at 11000.05 rev/min, 7.9622 73.4614 km/h at
  // 10999.88 (the short script).
  QTest::newRow("single peak") << Example() << 7.9623 << 73.4616 << 11000.05;
  // With the limiter at 10500, on the curve's way up, the best is to reach it just as the
  // power runs out: 0.92 × 2950 W held at 20.0465 m/s (72.1675 km/h), R = 7.73663; 7.7366 gives
  // 72.1673 km/h at 10499.93 rev/min, limited by the power, 7.7367 72.1669 km/h at the limiter.
  QTest::newRow("limiter below the peak")
      << Example([](BikeInputs& in) { in.revLimit = 10500; }) << 7.7366 << 72.1673 << 10499.93;
}

void TopSpeedTest::bestRatioAtTheTop() {
  QFETCH(BikeInputs, inputs);
  QFETCH(double, ratio);
  QFETCH(double, speed);
  QFETCH(double, engineSpeed);
  const BestRatio best = FindBestRatio(TopSpeedModel(inputs), kTyre);
  QCOMPARE(best.problem, BestRatioProblem::None);
  QCOMPARE(best.ratio, ratio);
  QCOMPARE(best.topSpeed.limit, TopSpeedLimit::Power);
  QVERIFY2(std::fabs(best.topSpeed.speed - speed) < 0.0001,
           qPrintable(QString::number(best.topSpeed.speed, 'g', 10)));
  QVERIFY2(std::fabs(best.topSpeed.engineSpeed - engineSpeed) < 0.01,
           qPrintable(QString::number(best.topSpeed.engineSpeed, 'g', 10)));
}

void TopSpeedTest::bestRatioBeatsEveryRatio_data() {
  QTest::addColumn<BikeInputs>("inputs");
  // clang-format off
  QTest::newRow("single peak") << Example();
  QTest::newRow("limiter below the peak")
      << Example([](BikeInputs& in) { in.revLimit = 10500; });
  // The highest power lies past the hole, where a ratio that would use it stops at the hole.
  QTest::newRow("dip") << Example([](BikeInputs& in) { in.curve = kDip; });
  QTest::newRow("gale behind, up a hill")
      << Example(UpAHillWithAGaleBehind);
  // There the speed the wheel's power holds, per engine speed, falls from 5000 to about
  // 6450 rev/min, rises to about 8500, then falls again. With the limiter at 9000 the best is to
  // just hold 6450 and run on to the limiter: a ratio found at neither of the curve's points.
  QTest::newRow("gale behind, up a hill, limiter at 9000")
      << Example([](BikeInputs& in) {
           UpAHillWithAGaleBehind(in);
           in.revLimit = 9000;
         });
  QTest::newRow("power falling from the first point")
      << Example([](BikeInputs& in) { in.curve = {{7000, 3.0}, {13000, 1.0}}; });
  QTest::newRow("downhill 5 %, headwind 30 km/h")
      << Example([](BikeInputs& in) {
           in.slopePercent = -5;
           in.headwind = 30;
         });
  QTest::newRow("no drag, uphill 5 %")
      << Example([](BikeInputs& in) {
           in.dragArea = 0;
           in.slopePercent = 5;
         });
  // The tallest ratios slip all the way; the best is among those that lock.
  QTest::newRow("stall speed 12 000")
      << Example([](BikeInputs& in) { in.stallSpeed = 12000; });
  // clang-format on
}

// No ratio of four decimals from 2 to 20 whose clutch locks gives a higher top speed than the
// best ratio: each is tried in turn, every one through the solver checked above.
void TopSpeedTest::bestRatioBeatsEveryRatio() {
  QFETCH(BikeInputs, inputs);
  const TopSpeedModel model(inputs);
  const BestRatio best = FindBestRatio(model, kTyre);
  QCOMPARE(best.problem, BestRatioProblem::None);
  QVERIFY2(best.ratio > 2 && best.ratio < 20, qPrintable(QString::number(best.ratio)));
  QCOMPARE(best.ratio, std::round(best.ratio * 10000) / 10000);
  const Quantity circumference = CorrectedCircumference(kTyre);
  const TopSpeed atBest = model.topSpeed(circumference, best.ratio);
  QCOMPARE(atBest.speed, best.topSpeed.speed);
  double highest = 0;
  double highestRatio = 0;
  for (int step = 20000; step <= 200000; ++step) {
    const double ratio = step / 10000.0;
    const TopSpeed top = model.topSpeed(circumference, ratio);
    if (top.clutchLocks() && top.speed > highest) {
      highest = top.speed;
      highestRatio = ratio;
    }
  }
  QVERIFY2(best.topSpeed.speed >= highest, qPrintable(QStringLiteral("%1 at %2 beats %3 at %4")
                                                          .arg(highest, 0, 'g', 15)
                                                          .arg(highestRatio)
                                                          .arg(best.topSpeed.speed, 0, 'g', 15)
                                                          .arg(best.ratio)));
}

void TopSpeedTest::bestRatioProblems_data() {
  QTest::addColumn<BikeInputs>("inputs");
  QTest::addColumn<TyreSpec>("tyre");
  QTest::addColumn<BestRatioProblem>("problem");
  QTest::addColumn<Undefined>("undefined");
  using P = BestRatioProblem;
  // clang-format off
  QTest::newRow("inputs refused") << Example([](BikeInputs& in) { in.mass = 0; }) << kTyre
                                  << P::InputsRefused << Undefined::None;
  QTest::newRow("no circumference") << Example() << TyreSpec{90, 65, 6.5, 100}
                                    << P::NoCircumference << Undefined::None;
  QTest::newRow("circumference #NOMBRE!") << Example() << TyreSpec{1e308, 65, 6.5, 0}
                                          << P::NoCircumference << Undefined::TooLarge;
  // K = 2.50E305 m: K × 60 × 13 is beyond a double, whatever the ratio divides it by then.
  QTest::newRow("speed table beyond a double at the top engine speed")
      << Example() << TyreSpec{0, 0, 3.13e306, 0} << P::NoCircumference << Undefined::TooLarge;
  QTest::newRow("no drag, no rolling: faster without end")
      << Example([](BikeInputs& in) {
           in.dragArea = 0;
           in.rolling = 0;
         })
      << kTyre << P::Unbounded << Undefined::None;
  QTest::newRow("no drag, downhill: faster without end")
      << Example([](BikeInputs& in) {
           in.dragArea = 0;
           in.slopePercent = -5;
         })
      << kTyre << P::Unbounded << Undefined::None;
  // No power at the first point: on the flat, any ratio's road takes more than none there.
  QTest::newRow("no power at the first point")
      << Example([](BikeInputs& in) { in.curve[0].power = 0; }) << kTyre << P::NoRatioHolds
      << Undefined::None;
  // clang-format on
}

void TopSpeedTest::bestRatioProblems() {
  QFETCH(BikeInputs, inputs);
  QFETCH(TyreSpec, tyre);
  QFETCH(BestRatioProblem, problem);
  QFETCH(Undefined, undefined);
  const BestRatio best = FindBestRatio(TopSpeedModel(inputs), tyre);
  QCOMPARE(best.problem, problem);
  QCOMPARE(best.undefined, undefined);
  QCOMPARE(best.ratio, 0.0);
}

// K = 0.0254 × 1E306 / 2 × 6.283185308 = 7.98E304 m: K × n is beyond a double at every point,
// and the ratio's ten thousands with it, but not the speed table's K × 60 × 13. As "single
// peak" in bestRatioAtTheTop, by hand: the best is to just hold 20.4060 m/s (73.4617 km/h) at
// 11 000 rev/min, R = K / (60 × 20.4060) × 11000, which has no decimals to round.
void TopSpeedTest::bestRatioBeyondFourDecimals() {
  const TyreSpec huge{0, 0, 1e306, 0};
  const double circumference = CorrectedCircumference(huge).value();
  const BestRatio best = FindBestRatio(TopSpeedModel(Example()), huge);
  QCOMPARE(best.problem, BestRatioProblem::None);
  const double ratio = circumference / (60 * 20.4060) * 11000;
  QVERIFY2(std::fabs(best.ratio / ratio - 1) < 1e-5, qPrintable(QString::number(best.ratio)));
  QVERIFY2(std::fabs(best.topSpeed.speed - 73.4617) < 0.0001,
           qPrintable(QString::number(best.topSpeed.speed, 'g', 10)));
  QVERIFY2(std::fabs(best.topSpeed.engineSpeed - 11000) < 0.01,
           qPrintable(QString::number(best.topSpeed.engineSpeed, 'g', 10)));
}

void TopSpeedTest::curveAtTheLimit_data() {
  QTest::addColumn<TyreSpec>("tyre");
  QTest::newRow("90/65-6.5") << kTyre;
  QTest::newRow("110/50-6.5, -4 %") << TyreSpec{110, 50, 6.5, -4};
}

// With a curve at the limit of its points and a 10 km/h wind behind, the top speeds and the best
// ratio are those a scan finds: each ratio of four decimals from 4 to 14 tried with the curve's
// points walked 3 rev/min at a time, and some pairs' top speeds by steps of 0.25 rev/min.
void TopSpeedTest::curveAtTheLimit() {
  QFETCH(TyreSpec, tyre);
  const BikeInputs inputs = Example([](BikeInputs& in) {
    in.curve = RisingCurveAtTheLimit();
    in.headwind = -10;
  });
  const TopSpeedModel model(inputs);
  QVERIFY(model.isUsable());
  QCOMPARE(model.wheelCurve().size(), kCurvePointsLimit);
  const ScannedBike bike(inputs);
  const double circumference = CorrectedCircumference(tyre).value();

  const std::vector<double> pinions{6, 7, 9};
  const std::vector<double> crowns{58, 66, 74};
  for (const PairTopSpeed& pair : RankPairs(model, tyre, pinions, crowns)) {
    const ScannedTopSpeed scanned =
        Scan(bike, circumference, pair.gear.Crown / pair.gear.Pinion, 0.25);
    const QString shown = QStringLiteral("%1/%2: %3 km/h at %4, scanned %5 at %6")
                              .arg(pair.gear.Pinion)
                              .arg(pair.gear.Crown)
                              .arg(pair.topSpeed.speed, 0, 'g', 10)
                              .arg(pair.topSpeed.engineSpeed, 0, 'g', 10)
                              .arg(scanned.speed, 0, 'g', 10)
                              .arg(scanned.engineSpeed, 0, 'g', 10);
    QCOMPARE(pair.topSpeed.clutchLocks(), scanned.locks);
    QVERIFY2(pair.topSpeed.isReached(), qPrintable(shown));
    QVERIFY2(std::fabs(pair.topSpeed.speed - scanned.speed) < 0.001, qPrintable(shown));
    QVERIFY2(std::fabs(pair.topSpeed.engineSpeed - scanned.engineSpeed) < 0.2, qPrintable(shown));
  }

  double bestSpeed = 0;
  double bestRatio = 0;
  for (int step = 40000; step <= 140000; ++step) {
    const double ratio = step / 10000.0;
    const ScannedTopSpeed scanned = Scan(bike, circumference, ratio, 3);
    const double speed = scanned.speed;
    if (scanned.locks && speed >= bestSpeed) {
      bestSpeed = speed;
      bestRatio = ratio;
    }
  }
  const BestRatio best = FindBestRatio(model, tyre);
  QCOMPARE(best.problem, BestRatioProblem::None);
  QCOMPARE(best.ratio, bestRatio);
  QVERIFY2(std::fabs(best.topSpeed.speed - bestSpeed) < 0.001,
           qPrintable(QStringLiteral("%1 km/h, scanned %2")
                          .arg(best.topSpeed.speed, 0, 'g', 10)
                          .arg(bestSpeed, 0, 'g', 10)));
}

void TopSpeedTest::ranking_data() {
  QTest::addColumn<std::vector<double>>("pinions");
  QTest::addColumn<std::vector<double>>("crowns");
  QTest::addColumn<QString>("order");
  // Top speeds of the worked example's bike by the short script, km/h: 9/72 and 8/64 (ratio 8)
  // 73.3911; 8/66.2793 72.8598 and 7/58 72.8583, equal to 0.01; 8/72 71.3010; 7/64 70.7201;
  // 7/66.2793 69.4151; 9/66.2793 68.7135; 8/58 66.8705; 7/72 66.2586; 10/72 66.0084; 9/64
  // 64.3659. On 9/58, 10/58, 10/64 and 10/66.2793 the clutch never locks: they come after,
  // by the speed they slip at, 51.7700 for 10/66.2793, 50.8798 for 9/58, 50.6619 for 10/64 and
  // 47.6216 for 10/58.
  const QString order =
      "8/64 9/72 7/58 8/66.2793 8/72 7/64 7/66.2793 9/66.2793 8/58 7/72 10/72 9/64 "
      "10/66.2793 9/58 10/64 10/58";
  // clang-format off
  QTest::newRow("by top speed, ties by the smaller pinion")
      << std::vector<double>{9, 8, 7, 10} << std::vector<double>{58, 72, 64, 66.2793} << order;
  QTest::newRow("repeated and impossible counts left out")
      << std::vector<double>{9, 8, 0, 7, 8, -3, 10} << std::vector<double>{58, 72, 58, 64, 0,
                                                                          66.2793}
      << order;
  QTest::newRow("no pinion") << std::vector<double>{0} << std::vector<double>{58} << "";
  // clang-format on
}

void TopSpeedTest::ranking() {
  QFETCH(std::vector<double>, pinions);
  QFETCH(std::vector<double>, crowns);
  QFETCH(QString, order);
  const std::vector<PairTopSpeed> pairs =
      RankPairs(TopSpeedModel(Example()), kTyre, pinions, crowns);
  QCOMPARE(Pairs(pairs), order);
}

void TopSpeedTest::dragCalibration_data() {
  QTest::addColumn<BikeInputs>("inputs");
  QTest::addColumn<GearSpec>("gear");
  QTest::addColumn<double>("measuredSpeed");
  QTest::addColumn<double>("dragArea");
  // clang-format off
  // The worked example's top speed by the short script gives back its SCx.
  QTest::newRow("the worked example") << Example() << GearSpec{7, 58} << 72.8583097 << 0.5;
  // By hand: 70 km/h is 19.444 m/s and 10907.46 rev/min on 7/58, where the wheel has
  // 0.92 × 3072.2 W; SCx = 2 × (2826.46 − 14.416 × 19.444) / (1.20408 × 19.444³) = 0.575269.
  QTest::newRow("70 km/h") << Example() << GearSpec{7, 58} << 70.0 << 0.575269;
  // Measured on the flat with no wind, whatever the tab's slope, wind and SCx say.
  QTest::newRow("slope, wind and SCx play no part")
      << Example([](BikeInputs& in) {
           in.slopePercent = 3;
           in.headwind = 15;
           in.dragArea = -1;
         })
      << GearSpec{7, 58} << 70.0 << 0.575269;
  // Before the hole: 55 km/h at 8570.15 rev/min; SCx = 0.770269, and with it the bike stops
  // there, at the first crossing.
  QTest::newRow("before a dip") << Example([](BikeInputs& in) { in.curve = kDip; })
                                << GearSpec{7, 58} << 55.0 << 0.770269;
  // clang-format on
}

void TopSpeedTest::dragCalibration() {
  QFETCH(BikeInputs, inputs);
  QFETCH(GearSpec, gear);
  QFETCH(double, measuredSpeed);
  QFETCH(double, dragArea);
  const Configuration configuration{.Tyre = kTyre, .Gear = gear};
  const DragCalibration calibration = CalibrateDrag(inputs, configuration, measuredSpeed);
  QCOMPARE(calibration.problem, DragProblem::None);
  QVERIFY2(std::fabs(calibration.dragArea - dragArea) < 0.000001,
           qPrintable(QString::number(calibration.dragArea, 'g', 10)));
  // With that SCx, on the flat with no wind, the model reaches the measured speed.
  inputs.dragArea = calibration.dragArea;
  inputs.slopePercent = 0;
  inputs.headwind = 0;
  const TopSpeed top = TopSpeedOf(inputs, gear);
  QCOMPARE(top.limit, TopSpeedLimit::Power);
  QVERIFY(std::fabs(top.speed - measuredSpeed) < 1e-6);
}

void TopSpeedTest::dragRefusals_data() {
  QTest::addColumn<BikeInputs>("inputs");
  QTest::addColumn<GearSpec>("gear");
  QTest::addColumn<double>("measuredSpeed");
  QTest::addColumn<DragProblem>("problem");
  using P = DragProblem;
  // On 7/58 the curve's first point, 7000 rev/min, is 44.9234 km/h and the limiter 83.4291.
  // clang-format off
  QTest::newRow("at the limiter's speed")
      << Example() << GearSpec{7, 58}
      << Gearing({.Tyre = kTyre, .Gear = {7, 58}}).roadSpeed(13000).value() << P::SetByLimiter;
  QTest::newRow("above it") << Example() << GearSpec{7, 58} << 90.0 << P::SetByLimiter;
  QTest::newRow("beyond the curve's end, below the limiter")
      << Example([](BikeInputs& in) { in.revLimit = 14000; }) << GearSpec{7, 58} << 83.43
      << P::BeyondCurve;
  QTest::newRow("below the curve") << Example() << GearSpec{7, 58} << 44.9 << P::BelowCurve;
  // On 7/58 the clutch slipping to 9000 rev/min locks at 57.76 km/h: at 50 km/h it still slips.
  QTest::newRow("below the clutch's lock-up")
      << Example([](BikeInputs& in) { in.stallSpeed = 9000; }) << GearSpec{7, 58} << 50.0
      << P::BelowStallSpeed;
  QTest::newRow("below the curve, below the lock-up")
      << Example([](BikeInputs& in) { in.stallSpeed = 9000; }) << GearSpec{7, 58} << 44.9
      << P::BelowCurve;
  QTest::newRow("measured 0") << Example() << GearSpec{7, 58} << 0.0 << P::SpeedNotPositive;
  QTest::newRow("measured negative") << Example() << GearSpec{7, 58} << -70.0
                                     << P::SpeedNotPositive;
  QTest::newRow("measured not a number") << Example() << GearSpec{7, 58} << kNan
                                         << P::SpeedNotPositive;
  QTest::newRow("measured infinite") << Example() << GearSpec{7, 58} << kInf << P::OutOfRange;
  // At 70 km/h rolling at 0.2 takes 0.2 × 98 × 9.80665 × 19.444 = 3737 W of the wheel's 2826.
  QTest::newRow("rolling takes it all")
      << Example([](BikeInputs& in) { in.rolling = 0.2; }) << GearSpec{7, 58} << 70.0
      << P::NoPositiveDragArea;
  // Past the hole: 75 km/h balances with SCx 0.5497, with which the bike stops in the hole, at
  // 57.37 km/h (the short script).
  QTest::newRow("past a dip") << Example([](BikeInputs& in) { in.curve = kDip; })
                              << GearSpec{7, 58} << 75.0 << P::StopsEarlier;
  QTest::newRow("inputs refused") << Example([](BikeInputs& in) { in.mass = 0; })
                                  << GearSpec{7, 58} << 70.0 << P::InputsRefused;
  QTest::newRow("no ratio") << Example() << GearSpec{0, 58} << 70.0 << P::NoRatio;
  // clang-format on
}

void TopSpeedTest::dragRefusals() {
  QFETCH(BikeInputs, inputs);
  QFETCH(GearSpec, gear);
  QFETCH(double, measuredSpeed);
  QFETCH(DragProblem, problem);
  const DragCalibration calibration =
      CalibrateDrag(inputs, {.Tyre = kTyre, .Gear = gear}, measuredSpeed);
  QCOMPARE(calibration.problem, problem);
  QCOMPARE(calibration.dragArea, 0.0);
}

QTEST_APPLESS_MAIN(TopSpeedTest)
#include "top_speed_test.moc"
