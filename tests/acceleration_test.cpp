#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <random>
#include <vector>

#include "core/acceleration.h"
#include "core/acceleration_inputs.h"
#include "core/acceleration_search.h"
#include "core/bike_inputs.h"
#include "core/power_curve.h"
#include "core/top_speed.h"
#include "core/transmission.h"

using namespace vorlix::core;

// The expected figures below come from the model's formulas written out again here, with no
// code of the program's but the inputs' structures: the curve interpolated, the air's density,
// the forces and the masses computed afresh, and the run integrated in time by the classical
// fourth-order Runge–Kutta method with a fixed step of 10⁻⁴ s on dv/dt = a(v), dx/dt = v. Over
// the smooth parts its error per step is of the order of the step to the fifth power; a step
// over which the acceleration jumps (at the lock-up, where the cap starts or stops binding, at
// the limiter), or whose stages look past such a jump, is taken again in a thousand steps.
// Halving the step moves none of the times below by more than 10⁻⁹ s, nor any speed by more
// than 10⁻⁸ km/h; over 500 random bikes, roads, clutches and starts the program and this
// integration agreed to 2·10⁻⁷ s and 10⁻⁷ km/h. A time or a speed between
// two steps comes from the cubic through both with their slopes, in the finer steps. The speed
// reached is found by a scan of F − F_r from the start in steps of 10⁻⁴ m/s, halved down at the
// first that is no longer positive, as top_speed_test finds its top speeds. Where a figure is
// the worked example's, as the README gives it, or a closed form's, it says so.

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kG = 9.80665;

// 90/65-6.5 with no correction, the worked example's tyre: K = 0.886243 m.
const TyreSpec kTyre{90, 65, 6.5, 0};
// Form1's default tyre.
const TyreSpec kForm1Tyre{110, 50, 6.5, -4};

// A hole in the curve between 8500 and 10500 rev/min, below the stall speed of 11 000.
const std::vector<PowerPoint> kDip{{7000, 1.3},  {8500, 2.1},  {9500, 1.2},
                                   {10500, 3.5}, {12000, 3.6}, {13000, 3.0}};

// Everything a run depends on.
struct Ride {
  BikeInputs bike = ExampleBikeInputs();  // its clutch and inertias included
  AccelerationQuestion question;
  TyreSpec tyre = kTyre;
  GearSpec gear{7, 58};
};

using Change = void (*)(Ride&);

Ride Example(Change change = nullptr) {
  Ride ride;
  if (change != nullptr) {
    change(ride);
  }
  return ride;
}

double Circumference(const TyreSpec& tyre) {
  const double c =
      (0.0254 * tyre.RimSize / 2 + tyre.AspectRatio * tyre.Width / 100000) * 6.283185308;
  return c - tyre.CorrectionPercent * c / 100;
}

// The model, from its formulas.
class Reference {
 public:
  explicit Reference(const Ride& ride) : m_ride(ride) {
    const BikeInputs& b = ride.bike;
    m_k = Circumference(ride.tyre);
    m_ratio = ride.gear.Crown / ride.gear.Pinion;
    const double radius = m_k / (2 * std::numbers::pi);
    m_perRadius = m_ratio / radius;
    m_slipMass = b.mass + ride.bike.wheelInertia * 1e-4 / (radius * radius);
    m_lockMass = m_slipMass + ride.bike.engineInertia * 1e-4 * m_perRadius * m_perRadius;
    const double pressure = 101325 * std::pow(1 - 2.25577e-5 * b.altitude, 5.25588);
    m_density = pressure / (287.058 * (b.temperature + 273.15));
    const double angle = std::atan(b.slopePercent / 100);
    m_grade = b.mass * kG * (b.rolling * std::cos(angle) + std::sin(angle));
    m_wind = b.headwind / 3.6;
    m_topEngineSpeed = std::min(b.revLimit, b.curve.back().engineSpeed);
    m_cap = ride.question.maxAcceleration ? *ride.question.maxAcceleration * kG : kInf;
  }

  double slippingMass() const { return m_slipMass; }
  double lockedMass() const { return m_lockMass; }
  double engineSpeed(double v) const { return 60 * m_ratio * v / m_k; }
  double speedAt(double n) const { return n * m_k / (60 * m_ratio); }
  double lockSpeed() const { return speedAt(m_ride.bike.stallSpeed); }
  double topSpeed() const { return speedAt(m_topEngineSpeed); }
  // The crankshaft's power, W.
  double power(double n) const {
    const std::vector<PowerPoint>& c = m_ride.bike.curve;
    for (std::size_t i = 0; i + 1 < c.size(); ++i) {
      if (n <= c[i + 1].engineSpeed) {
        const double f = (n - c[i].engineSpeed) / (c[i + 1].engineSpeed - c[i].engineSpeed);
        return 1000 * (c[i].power + f * (c[i + 1].power - c[i].power));
      }
    }
    return 1000 * c.back().power;
  }
  double torque(double n) const { return power(n) / (2 * std::numbers::pi * n / 60); }
  double force(double v) const {
    const double n = std::max(engineSpeed(v), m_ride.bike.stallSpeed);
    return m_ride.bike.efficiencyPercent / 100 * torque(n) * m_perRadius;
  }
  double roadForce(double v) const {
    const double air = v + m_wind;
    return m_grade + 0.5 * m_density * m_ride.bike.dragArea * air * std::fabs(air);
  }
  double acceleration(double v) const {
    if (v >= topSpeed()) {
      return 0;
    }
    return std::min((force(v) - roadForce(v)) / mass(v), m_cap);
  }
  double mass(double v) const {
    return engineSpeed(v) < m_ride.bike.stallSpeed ? m_slipMass : m_lockMass;
  }
  // Which formula the acceleration follows at a speed: it jumps from one to the next.
  int regime(double v) const {
    if (v >= topSpeed()) {
      return 0;
    }
    const bool capped = (force(v) - roadForce(v)) / mass(v) >= m_cap;
    return (engineSpeed(v) < m_ride.bike.stallSpeed ? 1 : 2) + (capped ? 2 : 0);
  }
  // The first speed above v0 where F <= F_r, else the top speed, m/s.
  double speedReached(double v0) const {
    const double step = 1e-4;
    for (double v = v0; v < topSpeed(); v += step) {
      const double next = std::min(v + step, topSpeed());
      if (!(force(next) - roadForce(next) > 0)) {
        double lo = v;
        double hi = next;
        for (int i = 0; i < 100; ++i) {
          const double mid = (lo + hi) / 2;
          (force(mid) - roadForce(mid) > 0 ? lo : hi) = mid;
        }
        return hi;
      }
    }
    return topSpeed();
  }

 private:
  Ride m_ride;
  double m_k = 0, m_ratio = 0, m_perRadius = 0, m_slipMass = 0, m_lockMass = 0, m_density = 0;
  double m_grade = 0, m_wind = 0, m_topEngineSpeed = 0, m_cap = 0;
};

struct State {
  double t = 0, x = 0, v = 0, a = 0;
};

// One step of the classical Runge–Kutta method on dv/dt = a(v), dx/dt = v; the speed kept at or
// below the top speed, which the bike holds.
State Step(const Reference& reference, const State& s, double step) {
  const double top = reference.topSpeed();
  const auto a = [&](double v) { return reference.acceleration(std::min(v, top)); };
  const double k1 = s.a;
  const double k2 = a(s.v + step / 2 * k1);
  const double k3 = a(s.v + step / 2 * k2);
  const double k4 = a(s.v + step * k3);
  State n;
  n.t = s.t + step;
  n.v = std::min(s.v + step / 6 * (k1 + 2 * k2 + 2 * k3 + k4), top);
  n.x = s.x + step / 6 *
                  (s.v + 2 * (s.v + step / 2 * k1) + 2 * (s.v + step / 2 * k2) + (s.v + step * k3));
  n.a = a(n.v);
  return n;
}

// The step from `from` again in a thousand steps, for one over which the acceleration jumps: at
// the lock-up, where the cap starts or stops binding, at the limiter.
std::vector<State> Refine(const Reference& reference, const State& from, double step) {
  std::vector<State> fine{from};
  for (int i = 0; i < 1000; ++i) {
    fine.push_back(Step(reference, fine.back(), step / 1000));
  }
  return fine;
}

// The run integrated in time from the start speed, each step kept, until it has covered the
// distance and reached the speed (which must lie below the speed reached). A step over which
// the acceleration jumps is taken in finer steps, so that the jump costs no more than 10⁻¹⁰.
std::vector<State> Integrate(const Reference& reference, double startSpeed, double untilDistance,
                             double untilSpeed, double step = 1e-4) {
  std::vector<State> trace;
  trace.push_back({0, 0, startSpeed, reference.acceleration(startSpeed)});
  while ((trace.back().x < untilDistance || trace.back().v < untilSpeed) && trace.back().t < 3000) {
    const State& from = trace.back();
    State next = Step(reference, from, step);
    // The method's stages look ahead by up to a step's worth of speed: a jump there counts too.
    const int regime = reference.regime(from.v);
    if (reference.regime(next.v) != regime ||
        reference.regime(from.v + 2 * step * from.a) != regime) {
      next = Refine(reference, from, step).back();
    }
    trace.push_back(next);
  }
  return trace;
}

// The cubic through two states with their slopes, at a fraction of the step.
double Hermite(double y0, double y1, double d0, double d1, double h, double f) {
  const double f2 = f * f;
  const double f3 = f2 * f;
  return (2 * f3 - 3 * f2 + 1) * y0 + (f3 - 2 * f2 + f) * h * d0 + (3 * f2 - 2 * f3) * y1 +
         (f3 - f2) * h * d1;
}

// The fraction of the step where g, rising from g(0) < 0 to g(1) >= 0, crosses zero.
template <typename G>
double Crossing(G g) {
  double lo = 0;
  double hi = 1;
  for (int i = 0; i < 60; ++i) {
    const double mid = (lo + hi) / 2;
    (g(mid) < 0 ? lo : hi) = mid;
  }
  return hi;
}

struct Mark {
  double t = 0, x = 0, v = 0;
};

// Where the trace reaches a speed (m/s); none if it never does. The step where it does is
// integrated again in finer steps, unless it is one of those already.
std::optional<Mark> AtSpeed(const Reference& reference, const std::vector<State>& trace,
                            double speed, bool refined = false) {
  for (std::size_t i = 1; i < trace.size(); ++i) {
    const State& a = trace[i - 1];
    const State& b = trace[i];
    if (b.v >= speed && a.v < speed) {
      const double h = b.t - a.t;
      if (!refined) {
        return AtSpeed(reference, Refine(reference, a, h), speed, true);
      }
      const double f =
          Crossing([&](double f) { return Hermite(a.v, b.v, a.a, b.a, h, f) - speed; });
      return Mark{a.t + f * h, Hermite(a.x, b.x, a.v, b.v, h, f), speed};
    }
  }
  return std::nullopt;
}

// Where the trace has covered a distance (m); past its end, on at its last speed.
Mark AtDistance(const Reference& reference, const std::vector<State>& trace, double distance,
                bool refined = false) {
  const auto after = std::lower_bound(trace.begin(), trace.end(), distance,
                                      [](const State& s, double d) { return s.x < d; });
  if (after == trace.end()) {
    const State& last = trace.back();
    return {last.t + (distance - last.x) / last.v, distance, last.v};
  }
  if (after == trace.begin()) {
    return {after->t, distance, after->v};
  }
  const State& a = *(after - 1);
  const State& b = *after;
  const double h = b.t - a.t;
  if (!refined) {
    return AtDistance(reference, Refine(reference, a, h), distance, true);
  }
  const double f = Crossing([&](double f) { return Hermite(a.x, b.x, a.v, b.v, h, f) - distance; });
  return {a.t + f * h, distance, Hermite(a.v, b.v, a.a, b.a, h, f)};
}

// The heat into the clutch until the trace reaches the lock-up: P(n_s)·∫ (1 − v/v_lock)·dt,
// which is P(n_s)·(t − x/v_lock) from the start, kJ.
double Heat(const Reference& reference, const Mark& lock, double stallSpeed) {
  return reference.power(stallSpeed) * (lock.t - lock.x / reference.lockSpeed()) / 1000;
}

AccelerationModel ModelOf(const Ride& ride) {
  return AccelerationModel(ride.bike);
}

Gearing GearingOf(const Ride& ride) {
  return Gearing({.Tyre = ride.tyre, .Gear = ride.gear});
}

QString Figure(double value) {
  return QString::number(value, 'g', 12);
}

// Fails with both figures where they are farther apart than `tolerance`.
#define COMPARE_NEAR(actual, expected, tolerance)      \
  QVERIFY2(                                            \
      std::fabs((actual) - (expected)) <= (tolerance), \
      qPrintable(                                      \
          QStringLiteral("%1: %2, expected %3").arg(#actual, Figure(actual), Figure(expected))))

}  // namespace

Q_DECLARE_METATYPE(Ride)
Q_DECLARE_METATYPE(AccelerationLimit)
Q_DECLARE_METATYPE(LockUpKind)
Q_DECLARE_METATYPE(InputProblem)
Q_DECLARE_METATYPE(AccelerationQuestion)
Q_DECLARE_METATYPE(QuestionProblem)
Q_DECLARE_METATYPE(RunProblem)
Q_DECLARE_METATYPE(Undefined)
Q_DECLARE_METATYPE(std::vector<double>)

class AccelerationTest : public QObject {
  Q_OBJECT

 private slots:
  void workedExample();
  void closedForm_data();
  void closedForm();
  void slippingApproach_data();
  void slippingApproach();
  void run_data();
  void run();
  void exactToASpeed_data();
  void exactToASpeed();
  void curve_data();
  void curve();
  void speedReached_data();
  void speedReached();
  void clutchRefusals_data();
  void clutchRefusals();
  void questionRefusals_data();
  void questionRefusals();
  void everyQuestionRefusal();
  void runRefusals_data();
  void runRefusals();
  void ranking_data();
  void ranking();
  void quickestOverAnEighthMile();
  void tabAnswer();
  void anyInputs();
};

// The worked example's figures, to the 0.001 they are given to.
void AccelerationTest::workedExample() {
  const Ride ride = Example();
  const Acceleration run = ModelOf(ride).accelerate(GearingOf(ride), ride.question);
  QCOMPARE(run.reached.problem, RunProblem::None);
  COMPARE_NEAR(run.slippingMass, 99.257, 0.0005);
  COMPARE_NEAR(run.lockedMass, 104.433, 0.0005);
  QCOMPARE(run.lockUp.kind, LockUpKind::AtSpeed);
  COMPARE_NEAR(run.lockUp.speed, 57.759, 0.0005);
  COMPARE_NEAR(run.lockUp.time, 18.453, 0.0005);
  COMPARE_NEAR(run.lockUp.distance, 172.64, 0.005);
  COMPARE_NEAR(run.lockUp.heat, 17.950, 0.0005);
  QCOMPARE(run.distances[1].distance, 100.0);
  COMPARE_NEAR(run.distances[1].time, 13.556, 0.0005);
  COMPARE_NEAR(run.distances[1].speed, 48.347, 0.0005);
  QCOMPARE(run.reached.limit, AccelerationLimit::Power);
  COMPARE_NEAR(run.reached.speed, 72.858, 0.0005);
  // The top speed's own figure stays: the clutch locks long before the power runs out.
  const TopSpeed top = TopSpeedModel(ride.bike).topSpeed(GearingOf(ride));
  QCOMPARE(run.reached.speed, top.speed);
  QCOMPARE(run.reached.engineSpeed, top.engineSpeed);
}

void AccelerationTest::closedForm_data() {
  QTest::addColumn<Ride>("ride");
  QTest::addColumn<bool>("locks");
  // clang-format off
  QTest::newRow("worked example") << Example() << true;
  QTest::newRow("stiffer clutch, heavier rider, 7/64")
      << Example([](Ride& r) {
           r.bike.stallSpeed = 10500;
           r.bike.mass = 120;
           r.gear = {7, 64};
         })
      << true;
  QTest::newRow("no inertia") << Example([](Ride& r) {
    r.bike.engineInertia = 0;
    r.bike.wheelInertia = 0;
  }) << true;
  // At 12 000 rev/min the clutch would lock at 77.0 km/h, but its 124.7 N are all the road takes
  // at 68.9 km/h.
  QTest::newRow("a clutch that never locks")
      << Example([](Ride& r) { r.bike.stallSpeed = 12000; }) << false;
  // clang-format on
}

// From rest on the flat with no wind and no cap, the slipping phase has a closed form: with
// A = F_slip − C_rr·m·g, c = ½·ρ·SCx and m_s the slipping mass, t(v) = m_s/√(A·c)·artanh(v·√(c/A))
// and x(v) = m_s/(2c)·ln(A/(A − c·v²)); the clutch never locks where √(A/c) is below v_lock,
// and the bike then runs on at √(A/c).
void AccelerationTest::closedForm() {
  QFETCH(Ride, ride);
  QFETCH(bool, locks);
  const Reference reference(ride);
  const double slipForce =
      ride.bike.efficiencyPercent / 100 * reference.torque(ride.bike.stallSpeed) *
      (2 * std::numbers::pi * ride.gear.Crown / ride.gear.Pinion / Circumference(ride.tyre));
  const double pressure = 101325.0;
  const double c = 0.5 * pressure / (287.058 * 293.15) * ride.bike.dragArea;
  const double a = slipForce - ride.bike.rolling * ride.bike.mass * kG;
  const double m = reference.slippingMass();
  const auto time = [&](double v) {
    return m / std::sqrt(a * c) * std::atanh(v * std::sqrt(c / a));
  };
  const auto distance = [&](double v) { return m / (2 * c) * std::log(a / (a - c * v * v)); };

  ride.question.distance = 50;
  const Acceleration run = ModelOf(ride).accelerate(GearingOf(ride), ride.question);
  QCOMPARE(run.reached.problem, RunProblem::None);
  COMPARE_NEAR(run.slippingMass, m, 1e-9);
  if (locks) {
    const double lock = reference.lockSpeed();
    QCOMPARE(run.lockUp.kind, LockUpKind::AtSpeed);
    COMPARE_NEAR(run.lockUp.time, time(lock), 1e-7);
    COMPARE_NEAR(run.lockUp.distance, distance(lock), 1e-6);
  } else {
    QCOMPARE(run.lockUp.kind, LockUpKind::Never);
    QCOMPARE(run.reached.limit, AccelerationLimit::SlippingClutch);
    QCOMPARE(run.reached.engineSpeed, ride.bike.stallSpeed);
    COMPARE_NEAR(run.reached.speed, std::sqrt(a / c) * 3.6, 1e-9);
    COMPARE_NEAR(run.lockUp.speed, run.reached.speed, 1e-12);
  }
  // Every time and speed of the run, as long as the clutch slips.
  QCOMPARE(run.firstMark.state, MarkState::Reached);
  COMPARE_NEAR(run.firstMark.time, time(30 / 3.6), 1e-7);
  COMPARE_NEAR(run.firstMark.distance, distance(30 / 3.6), 1e-6);
  QCOMPARE(run.targetMark.state, MarkState::Reached);
  COMPARE_NEAR(run.targetMark.time, time(50 / 3.6), 1e-7);
  for (const DistanceMark& mark : run.distances) {
    if (mark.speed / 3.6 < reference.lockSpeed()) {
      // v(x) = √(A/c·(1 − e^(−2c·x/m_s))).
      const double v = std::sqrt(a / c * -std::expm1(-2 * c * mark.distance / m));
      COMPARE_NEAR(mark.speed, v * 3.6, 1e-7);
      COMPARE_NEAR(mark.time, time(v), 1e-7);
    }
  }
}

void AccelerationTest::slippingApproach_data() {
  QTest::addColumn<double>("headwind");    // km/h
  QTest::addColumn<double>("startSpeed");  // km/h
  QTest::addColumn<double>("gap");  // what is left of v∞ + w at the distance, a share of it
  QTest::newRow("no wind, 10⁻³ left") << 0.0 << 0.0 << 1e-3;
  QTest::newRow("no wind, 10⁻⁹ left") << 0.0 << 0.0 << 1e-9;
  QTest::newRow("headwind 15 km/h, 10⁻⁹ left") << 15.0 << 0.0 << 1e-9;
  QTest::newRow("tailwind 5 km/h from 10 km/h, 10⁻⁹ left") << -5.0 << 10.0 << 1e-9;
  QTest::newRow("tailwind 5 km/h from rest, 10⁻⁹ left") << -5.0 << 0.0 << 1e-9;
}

// A clutch that never locks on the flat, the bike faster than the air throughout: with y = v + w,
// A' = F_slip − C_rr·m·g and Y = √(A'/c) the airspeed it approaches,
// t(v) = m_s/(2c·Y)·ln((Y + y)(Y − y₀) / ((Y − y)(Y + y₀))) and
// x(v) = m_s/(2c)·ln((Y² − y₀²) / (Y² − y²)) − w·t(v). Slower than a tailwind, the air pushes:
// up to the wind's speed, t₁ = m_s/√(A'·c)·atan(−y₀·√(c/A')) and
// x₁ = −m_s/(2c)·ln(1 + c·y₀²/A') − w·t₁. Far into the approach the speed at a distance is set
// by the gap Y − y alone: it must come out to a small share of that gap.
void AccelerationTest::slippingApproach() {
  QFETCH(double, headwind);
  QFETCH(double, startSpeed);
  QFETCH(double, gap);
  Ride ride = Example([](Ride& r) { r.bike.stallSpeed = 12000; });
  ride.bike.headwind = headwind;
  ride.question.startSpeed = startSpeed;
  ride.question.targetSpeed = startSpeed + 10;
  const Reference reference(ride);
  const long double slipForce =
      ride.bike.efficiencyPercent / 100 * reference.torque(ride.bike.stallSpeed) *
      (2 * std::numbers::pi * ride.gear.Crown / ride.gear.Pinion / Circumference(ride.tyre));
  const long double c = 0.5L * 101325.0L / (287.058L * 293.15L) * ride.bike.dragArea;
  const long double a = slipForce - ride.bike.rolling * ride.bike.mass * kG;
  const long double m = reference.slippingMass();
  const long double w = headwind / 3.6L;
  const long double top = std::sqrt(a / c);
  long double y0 = startSpeed / 3.6L + w;
  long double pushed = 0;
  long double pushedDistance = 0;
  if (y0 < 0) {
    pushed = m / std::sqrt(a * c) * std::atan(-y0 * std::sqrt(c / a));
    pushedDistance = -m / (2 * c) * std::log1p(c * y0 * y0 / a) - w * pushed;
    y0 = 0;
  }
  const long double left = gap * top;
  const long double y = top - left;
  const long double t =
      pushed + m / (2 * c * top) * std::log((top + y) * (top - y0) / (left * (top + y0)));
  const long double x = pushedDistance +
                        m / (2 * c) * std::log((top * top - y0 * y0) / (left * (top + y))) -
                        w * (t - pushed);
  QVERIFY(x > 0 && x <= kLongestDistance);
  ride.question.distance = static_cast<double>(x);

  const AccelerationModel model = ModelOf(ride);
  const Acceleration run = model.accelerate(GearingOf(ride), ride.question);
  QCOMPARE(run.lockUp.kind, LockUpKind::Never);
  const double speed = static_cast<double>(y - w);
  COMPARE_NEAR(run.reached.speed / 3.6, static_cast<double>(top - w), 1e-11 * speed);
  COMPARE_NEAR(run.distances[3].speed / 3.6, speed, 1e-3 * static_cast<double>(left));
  COMPARE_NEAR(run.distances[3].time, static_cast<double>(t), 1e-6);
  const TimeOverDistance pair = model.timeOverDistance(GearingOf(ride).correctedCircumference(),
                                                       GearingOf(ride).ratio(), ride.question);
  COMPARE_NEAR(pair.speed / 3.6, speed, 1e-3 * static_cast<double>(left));
  COMPARE_NEAR(pair.time, static_cast<double>(t), 1e-6);
}

void AccelerationTest::run_data() {
  QTest::addColumn<Ride>("ride");
  QTest::addColumn<AccelerationLimit>("limit");
  QTest::addColumn<LockUpKind>("lockUp");
  using L = AccelerationLimit;
  using K = LockUpKind;
  // clang-format off
  QTest::newRow("worked example") << Example() << L::Power << K::AtSpeed;
  QTest::newRow("rolling start below the lock-up")
      << Example([](Ride& r) { r.question.startSpeed = 30; }) << L::Power << K::AtSpeed;
  QTest::newRow("rolling start above the lock-up: locked from the start, 30 km/h behind")
      << Example([](Ride& r) {
           r.question.startSpeed = 60;
           r.question.targetSpeed = 70;
         })
      << L::Power << K::FromTheStart;
  QTest::newRow("a clutch that never locks")
      << Example([](Ride& r) { r.bike.stallSpeed = 12000; }) << L::SlippingClutch << K::Never;
  // The slipping force gives 1.20 m/s² at rest: capped up to 8.6 m/s.
  QTest::newRow("a cap that binds at first")
      << Example([](Ride& r) { r.question.maxAcceleration = 0.1; }) << L::Power << K::AtSpeed;
  // Through the lock-up and up to the limiter, which the bike reaches within 100 m.
  QTest::newRow("short gearing 6/78 capped at 0.15 g: the limiter")
      << Example([](Ride& r) {
           r.gear = {6, 78};
           r.question.maxAcceleration = 0.15;
         })
      << L::RevLimiter << K::AtSpeed;
  QTest::newRow("the limiter before the typed distance")
      << Example([](Ride& r) {
           r.gear = {6, 78};
           r.question.distance = 350;
         })
      << L::RevLimiter << K::AtSpeed;
  QTest::newRow("the curve's end before the limiter")
      << Example([](Ride& r) {
           r.gear = {6, 78};
           r.bike.revLimit = 14000;
         })
      << L::EndOfCurve << K::AtSpeed;
  QTest::newRow("uphill 8 %, 6/72") << Example([](Ride& r) {
    r.bike.slopePercent = 8;
    r.gear = {6, 72};
  }) << L::Power << K::AtSpeed;
  QTest::newRow("uphill 8 %, 7/64: the clutch never locks") << Example([](Ride& r) {
    r.bike.slopePercent = 8;
    r.gear = {7, 64};
  }) << L::SlippingClutch << K::Never;
  QTest::newRow("downhill 5 %")
      << Example([](Ride& r) { r.bike.slopePercent = -5; }) << L::Power << K::AtSpeed;
  QTest::newRow("headwind 20 km/h, 6/64") << Example([](Ride& r) {
    r.bike.headwind = 20;
    r.gear = {6, 64};
  }) << L::Power << K::AtSpeed;
  // Slower than the wind at first, pushed by it, faster after 30 km/h.
  QTest::newRow("tailwind 30 km/h, 8/58") << Example([](Ride& r) {
    r.bike.headwind = -30;
    r.gear = {8, 58};
  }) << L::Power << K::AtSpeed;
  QTest::newRow("tailwind 30 km/h, never locks")
      << Example([](Ride& r) {
           r.bike.headwind = -30;
           r.bike.stallSpeed = 12500;
           r.bike.dragArea = 0.9;
         })
      << L::SlippingClutch << K::Never;
  // 133.8 N from the slipping clutch against 142.2 N of rolling and climbing: only the wind
  // moves the bike, up to where its push, 0.301·(w + v)², makes up the 8.4 N, 41.0 km/h.
  QTest::newRow("uphill 15 %, pushed by a 60 km/h tailwind to below its speed")
      << Example([](Ride& r) {
           r.bike.slopePercent = 15;
           r.bike.headwind = -60;
         })
      << L::SlippingClutch << K::Never;
  QTest::newRow("headwind 15 km/h, never locks, 10 km")
      << Example([](Ride& r) {
           r.bike.headwind = 15;
           r.bike.stallSpeed = 12000;
           r.question.distance = 10000;
         })
      << L::SlippingClutch << K::Never;
  // The hole lies below the stall speed: the slipping clutch takes the bike through it.
  QTest::newRow("a dip below the stall speed")
      << Example([](Ride& r) {
           r.bike.curve = kDip;
           r.bike.stallSpeed = 11000;
         })
      << L::Power << K::AtSpeed;
  QTest::newRow("target never reached")
      << Example([](Ride& r) { r.question.targetSpeed = 80; }) << L::Power << K::AtSpeed;
  QTest::newRow("10 km: on at the speed reached")
      << Example([](Ride& r) { r.question.distance = 10000; }) << L::Power << K::AtSpeed;
  QTest::newRow("no drag, no rolling, Form1's tyre")
      << Example([](Ride& r) {
           r.bike.dragArea = 0;
           r.bike.rolling = 0;
           r.tyre = kForm1Tyre;
           r.gear = {6, 68};
         })
      << L::RevLimiter << K::AtSpeed;
  QTest::newRow("light bike, heavy wheels, 1500 m, 35 °C, in ch")
      << Example([](Ride& r) {
           r.bike.mass = 60;
           r.bike.wheelInertia = 900;
           r.bike.engineInertia = 40;
           r.bike.altitude = 1500;
           r.bike.temperature = 35;
         })
      << L::Power << K::AtSpeed;
  // clang-format on
}

// Every figure of the run against the integration in time, to 10⁻⁶ s, m and km/h: far below
// what the tab shows.
void AccelerationTest::run() {
  QFETCH(Ride, ride);
  QFETCH(AccelerationLimit, limit);
  QFETCH(LockUpKind, lockUp);
  const Acceleration run = ModelOf(ride).accelerate(GearingOf(ride), ride.question);
  QCOMPARE(run.reached.problem, RunProblem::None);
  const Reference reference(ride);
  const double start = ride.question.startSpeed / 3.6;
  // Up to the farthest distance and the highest speed asked that the bike reaches; over 10 km
  // with a step of 10⁻³ s, as fine for these smooth parts.
  const double reached = reference.speedReached(start);
  double untilSpeed = 0;
  for (const double speed : {30 / 3.6, ride.question.targetSpeed / 3.6, reference.lockSpeed()}) {
    if (speed < reached) {
      untilSpeed = std::max(untilSpeed, speed);
    }
  }
  const double longest = std::max(ride.question.distance, 201.168);
  const std::vector<State> trace =
      Integrate(reference, start, longest, untilSpeed, longest > 1000 ? 1e-3 : 1e-4);
  constexpr double kTolerance = 1e-6;

  COMPARE_NEAR(run.slippingMass, reference.slippingMass(), 1e-9);
  COMPARE_NEAR(run.lockedMass, reference.lockedMass(), 1e-9);
  // The limit as the integration's model has it.
  const bool slips = start < reference.lockSpeed() && reached <= reference.lockSpeed();
  const bool heldAtTop = reached >= reference.topSpeed();
  const AccelerationLimit modelLimit =
      heldAtTop ? (ride.bike.revLimit <= ride.bike.curve.back().engineSpeed
                       ? AccelerationLimit::RevLimiter
                       : AccelerationLimit::EndOfCurve)
      : slips   ? AccelerationLimit::SlippingClutch
                : AccelerationLimit::Power;
  QCOMPARE(modelLimit, limit);
  QCOMPARE(run.reached.limit, limit);
  COMPARE_NEAR(run.reached.speed, reference.speedReached(start) * 3.6, kTolerance);

  QCOMPARE(run.lockUp.kind, lockUp);
  if (lockUp == LockUpKind::AtSpeed) {
    const std::optional<Mark> lock = AtSpeed(reference, trace, reference.lockSpeed());
    QVERIFY(lock);
    COMPARE_NEAR(run.lockUp.speed, reference.lockSpeed() * 3.6, 1e-9);
    COMPARE_NEAR(run.lockUp.time, lock->t, kTolerance);
    COMPARE_NEAR(run.lockUp.distance, lock->x, kTolerance);
    COMPARE_NEAR(run.lockUp.heat, Heat(reference, *lock, ride.bike.stallSpeed), kTolerance);
  } else {
    QCOMPARE(run.lockUp.heat, 0.0);
  }

  const auto checkMark = [&](const SpeedMark& mark, double speed) {
    QCOMPARE(mark.speed, speed);
    if (!(speed > ride.question.startSpeed)) {
      QCOMPARE(mark.state, MarkState::AtOrBelowStart);
      return;
    }
    if (!(speed / 3.6 < reference.speedReached(start))) {
      QCOMPARE(mark.state, MarkState::NeverReached);
      return;
    }
    const std::optional<Mark> at = AtSpeed(reference, trace, speed / 3.6);
    QVERIFY(at);
    QCOMPARE(mark.state, MarkState::Reached);
    COMPARE_NEAR(mark.time, at->t, kTolerance);
    COMPARE_NEAR(mark.distance, at->x, kTolerance);
  };
  checkMark(run.firstMark, 30);
  checkMark(run.targetMark, ride.question.targetSpeed);

  const std::array<double, 4> distances{18.288, 100, 201.168, ride.question.distance};
  for (std::size_t i = 0; i < distances.size(); ++i) {
    const Mark at = AtDistance(reference, trace, distances[i]);
    QCOMPARE(run.distances[i].distance, distances[i]);
    COMPARE_NEAR(run.distances[i].time, at.t, kTolerance);
    COMPARE_NEAR(run.distances[i].speed, at.v * 3.6, kTolerance);
  }
}

void AccelerationTest::exactToASpeed_data() {
  QTest::addColumn<Ride>("ride");
  // clang-format off
  QTest::newRow("locked from 60 km/h to 72 km/h, near the speed reached")
      << Example([](Ride& r) {
           r.question.startSpeed = 60;
           r.question.targetSpeed = 72;
         });
  QTest::newRow("from rest through the lock-up to 65 km/h")
      << Example([](Ride& r) { r.question.targetSpeed = 65; });
  QTest::newRow("from 50 km/h, just below the lock-up, to 70 km/h")
      << Example([](Ride& r) {
           r.question.startSpeed = 50;
           r.question.targetSpeed = 70;
         });
  QTest::newRow("headwind 20 km/h, 6/64, to 50 km/h") << Example([](Ride& r) {
    r.bike.headwind = 20;
    r.gear = {6, 64};
    r.question.targetSpeed = 50;
  });
  QTest::newRow("tailwind 30 km/h, 8/58, to 75 km/h") << Example([](Ride& r) {
    r.bike.headwind = -30;
    r.gear = {8, 58};
    r.question.targetSpeed = 75;
  });
  QTest::newRow("a dip below the stall speed, uphill 3 %, to 60 km/h")
      << Example([](Ride& r) {
           r.bike.curve = kDip;
           r.bike.stallSpeed = 11000;
           r.bike.slopePercent = 3;
           r.question.targetSpeed = 60;
         });
  // clang-format on
}

// The time and the distance to a speed, integrated over the speed by Simpson's rule in long
// double, 2·10⁵ panels between each two speeds where the force's formula changes (the lock-up,
// the curve's points, the tailwind's speed): exact to far below the 10⁻¹¹ of themselves that the
// program must give, where the integration in time can tell no better than 10⁻⁷.
void AccelerationTest::exactToASpeed() {
  QFETCH(Ride, ride);
  const Reference reference(ride);
  const double start = ride.question.startSpeed / 3.6;
  const double target = ride.question.targetSpeed / 3.6;
  std::vector<double> ends{start, target};
  for (const PowerPoint& point : ride.bike.curve) {
    ends.push_back(reference.speedAt(point.engineSpeed));
  }
  ends.push_back(reference.lockSpeed());
  ends.push_back(-ride.bike.headwind / 3.6);
  std::sort(ends.begin(), ends.end());
  long double time = 0;
  long double distance = 0;
  constexpr int kPanels = 200000;
  for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
    const double lo = std::max(ends[i], start);
    const double hi = std::min(ends[i + 1], target);
    if (!(hi > lo)) {
      continue;
    }
    const long double h = (static_cast<long double>(hi) - lo) / kPanels;
    // Inside the stretch only: at its ends the force takes the formula of either side.
    const auto at = [&](int k) {
      const double v = static_cast<double>(lo + h * k);
      const double inside = k == 0         ? std::nextafter(v, hi)
                            : k == kPanels ? std::nextafter(v, lo)
                                           : v;
      return 1.0L / reference.acceleration(inside);
    };
    long double sumTime = 0;
    long double sumDistance = 0;
    for (int k = 0; k <= kPanels; ++k) {
      const long double weight = k == 0 || k == kPanels ? 1 : k % 2 == 1 ? 4 : 2;
      const long double perSpeed = at(k);
      sumTime += weight * perSpeed;
      sumDistance += weight * perSpeed * (lo + h * k);
    }
    time += sumTime * h / 3;
    distance += sumDistance * h / 3;
  }
  const Acceleration run = ModelOf(ride).accelerate(GearingOf(ride), ride.question);
  QCOMPARE(run.targetMark.state, MarkState::Reached);
  COMPARE_NEAR(run.targetMark.time, static_cast<double>(time), 1e-11 * static_cast<double>(time));
  COMPARE_NEAR(run.targetMark.distance, static_cast<double>(distance),
               1e-11 * static_cast<double>(distance));
}

void AccelerationTest::curve_data() {
  QTest::addColumn<Ride>("ride");
  // clang-format off
  QTest::newRow("worked example, to 1/8 mile") << Example();
  QTest::newRow("worked example, 1000 m")
      << Example([](Ride& r) { r.question.distance = 1000; });
  QTest::newRow("the limiter, then on at its speed")
      << Example([](Ride& r) {
           r.gear = {6, 78};
           r.question.distance = 400;
         });
  QTest::newRow("rolling start, locked from the start")
      << Example([](Ride& r) {
           r.question.startSpeed = 60;
           r.question.targetSpeed = 70;
         });
  QTest::newRow("a clutch that never locks")
      << Example([](Ride& r) { r.bike.stallSpeed = 12000; });
  QTest::newRow("tailwind 30 km/h, 8/58, capped at 0.1 g")
      << Example([](Ride& r) {
           r.bike.headwind = -30;
           r.gear = {8, 58};
           r.question.maxAcceleration = 0.1;
         });
  // clang-format on
}

// The chart's points run from the start to the longer of the typed distance and 1/8 mile, lie
// on the run, and are close enough that straight lines between them stay within 0.5 % of the
// highest speed of it: less than a pixel of the chart.
void AccelerationTest::curve() {
  QFETCH(Ride, ride);
  const Acceleration run = ModelOf(ride).accelerate(GearingOf(ride), ride.question);
  const Reference reference(ride);
  const double start = ride.question.startSpeed / 3.6;
  const double longest = std::max(ride.question.distance, 201.168);
  const std::vector<State> trace = Integrate(reference, start, longest, 0);
  const std::vector<CurvePoint>& curve = run.curve;
  QVERIFY(curve.size() >= 10 && curve.size() <= 200);
  QCOMPARE(curve.front().distance, 0.0);
  COMPARE_NEAR(curve.front().speed, ride.question.startSpeed, 1e-9);
  COMPARE_NEAR(curve.back().distance, longest, 1e-9);
  for (std::size_t i = 0; i < curve.size(); ++i) {
    if (i > 0) {
      QVERIFY(curve[i].distance > curve[i - 1].distance);
      // Halfway between two points, the run is near the straight line between them.
      const double middle = (curve[i].distance + curve[i - 1].distance) / 2;
      COMPARE_NEAR((curve[i].speed + curve[i - 1].speed) / 2,
                   AtDistance(reference, trace, middle).v * 3.6, 0.005 * curve.back().speed);
    }
    COMPARE_NEAR(curve[i].speed, AtDistance(reference, trace, curve[i].distance).v * 3.6, 1e-6);
  }
  if (run.lockUp.kind == LockUpKind::AtSpeed && run.lockUp.distance < longest) {
    QVERIFY(run.lockPoint < curve.size());
    COMPARE_NEAR(curve[run.lockPoint].speed, run.lockUp.speed, 1e-9);
    COMPARE_NEAR(curve[run.lockPoint].distance, run.lockUp.distance, 1e-9);
  } else {
    QCOMPARE(run.lockPoint, curve.size());
  }
}

void AccelerationTest::speedReached_data() {
  QTest::addColumn<Ride>("ride");
  QTest::addColumn<RunProblem>("problem");
  QTest::addColumn<AccelerationLimit>("limit");
  using L = AccelerationLimit;
  using P = RunProblem;
  // clang-format off
  QTest::newRow("worked example") << Example() << P::None << L::Power;
  QTest::newRow("never locks: the slipping speed") << Example([](Ride& r) {
    r.bike.stallSpeed = 12000;
  }) << P::None << L::SlippingClutch;
  // Without the clutch the top speed stops at the hole's first crossing, 57.98 km/h.
  QTest::newRow("a dip below the stall speed no longer stops the bike")
      << Example([](Ride& r) {
           r.bike.curve = kDip;
           r.bike.stallSpeed = 11000;
         })
      << P::None << L::Power;
  // With the stall speed below the hole, the bike stops at it once locked.
  QTest::newRow("a dip above the stall speed")
      << Example([](Ride& r) { r.bike.curve = kDip; }) << P::None << L::Power;
  QTest::newRow("the limiter") << Example([](Ride& r) { r.gear = {6, 78}; }) << P::None
                               << L::RevLimiter;
  // The slipping force, 133.8 N on 7/58, against 142.2 N of rolling and climbing.
  QTest::newRow("a slope too steep") << Example([](Ride& r) { r.bike.slopePercent = 15; })
                                     << P::DoesNotStart << L::Power;
  // clang-format on
}

// The speed reached from rest, as the top speed will read it with the clutch: the first speed
// where the force falls to the road's, against the scan.
void AccelerationTest::speedReached() {
  QFETCH(Ride, ride);
  QFETCH(RunProblem, problem);
  QFETCH(AccelerationLimit, limit);
  const SpeedReached reached = ModelOf(ride).speedReached(GearingOf(ride));
  QCOMPARE(reached.problem, problem);
  const Reference reference(ride);
  if (problem != RunProblem::None) {
    QCOMPARE(reached.speed, 0.0);
    return;
  }
  QCOMPARE(reached.limit, limit);
  const double speed = reference.speedReached(0);
  COMPARE_NEAR(reached.speed, speed * 3.6, 1e-9);
  const double engineSpeed = limit == AccelerationLimit::SlippingClutch
                                 ? ride.bike.stallSpeed
                                 : reference.engineSpeed(speed);
  COMPARE_NEAR(reached.engineSpeed, engineSpeed, 1e-6);
}

void AccelerationTest::clutchRefusals_data() {
  QTest::addColumn<double>("stallSpeed");
  QTest::addColumn<double>("engineInertia");
  QTest::addColumn<double>("wheelInertia");
  QTest::addColumn<InputProblem>("problem");
  using P = InputProblem;
  // The example's curve starts at 7000 rev/min and its limiter is 13 000.
  // clang-format off
  QTest::newRow("the defaults")                           << 9000.0 << 15.0 << 250.0 << P::None;
  QTest::newRow("stall speed not a number")               << kNan   << 15.0 << 250.0 << P::NotANumber;
  QTest::newRow("stall speed infinite")                   << kInf   << 15.0 << 250.0 << P::StallSpeedNotBelowTop;
  QTest::newRow("stall speed below the curve")            << 6999.0 << 15.0 << 250.0 << P::StallSpeedBelowCurve;
  QTest::newRow("stall speed at the curve's first point") << 7000.0 << 15.0 << 250.0 << P::None;
  QTest::newRow("stall speed just below the limiter")     << 12999.0 << 15.0 << 250.0 << P::None;
  QTest::newRow("stall speed at the limiter")             << 13000.0 << 15.0 << 250.0 << P::StallSpeedNotBelowTop;
  QTest::newRow("engine inertia negative")                << 9000.0 << -1.0 << 250.0 << P::EngineInertiaNegative;
  QTest::newRow("engine inertia not a number")            << 9000.0 << kNan << 250.0 << P::NotANumber;
  QTest::newRow("wheel inertia negative")                 << 9000.0 << 15.0 << -0.5  << P::WheelInertiaNegative;
  QTest::newRow("inertias 0")                             << 9000.0 << 0.0  << 0.0   << P::None;
  QTest::newRow("engine inertia infinite")                << 9000.0 << kInf << 250.0 << P::OutOfRange;
  QTest::newRow("the first field at fault")               << 5000.0 << -1.0 << -1.0  << P::StallSpeedBelowCurve;
  // clang-format on
}

// The clutch's and the inertias' rules are the bike's: the model goes by the first refusal.
void AccelerationTest::clutchRefusals() {
  QFETCH(double, stallSpeed);
  QFETCH(double, engineInertia);
  QFETCH(double, wheelInertia);
  QFETCH(InputProblem, problem);
  BikeInputs bike = ExampleBikeInputs();
  bike.stallSpeed = stallSpeed;
  bike.engineInertia = engineInertia;
  bike.wheelInertia = wheelInertia;
  const AccelerationModel model(bike);
  QCOMPARE(model.bike().inputProblem(), problem);
  QCOMPARE(model.isUsable(), problem == InputProblem::None);
  const Ride ride = Example();
  const Acceleration run = model.accelerate(GearingOf(ride), ride.question);
  QCOMPARE(run.reached.problem,
           problem == InputProblem::None ? RunProblem::None : RunProblem::InputsRefused);
}

void AccelerationTest::questionRefusals_data() {
  QTest::addColumn<AccelerationQuestion>("question");
  QTest::addColumn<QuestionProblem>("problem");
  using P = QuestionProblem;
  using Q = AccelerationQuestion;
  // clang-format off
  QTest::newRow("the defaults") << Q{} << P::None;
  QTest::newRow("start below 0") << Q{-1, 50, 100, {}} << P::StartSpeedNegative;
  QTest::newRow("start not a number") << Q{kNan, 50, 100, {}} << P::NotANumber;
  QTest::newRow("target at the start") << Q{50, 50, 100, {}} << P::TargetNotAboveStart;
  QTest::newRow("target below the start") << Q{60, 50, 100, {}} << P::TargetNotAboveStart;
  QTest::newRow("target not a number") << Q{0, kNan, 100, {}} << P::NotANumber;
  QTest::newRow("target infinite") << Q{0, kInf, 100, {}} << P::OutOfRange;
  QTest::newRow("distance 0") << Q{0, 50, 0, {}} << P::DistanceNotPositive;
  QTest::newRow("distance not a number") << Q{0, 50, kNan, {}} << P::NotANumber;
  QTest::newRow("distance 10 000 m") << Q{0, 50, 10000, {}} << P::None;
  QTest::newRow("distance above 10 000 m") << Q{0, 50, 10000.5, {}} << P::DistanceTooLong;
  QTest::newRow("cap 0") << Q{0, 50, 100, 0.0} << P::MaxAccelerationNotPositive;
  QTest::newRow("cap negative") << Q{0, 50, 100, -0.5} << P::MaxAccelerationNotPositive;
  QTest::newRow("cap not a number") << Q{0, 50, 100, kNan} << P::NotANumber;
  QTest::newRow("cap infinite") << Q{0, 50, 100, kInf} << P::OutOfRange;
  QTest::newRow("the first field at fault") << Q{-1, -2, 0, 0.0} << P::StartSpeedNegative;
  // clang-format on
}

// Every field refused is said at once, each in its own words; a target is not refused for a
// start speed that is refused itself.
void AccelerationTest::everyQuestionRefusal() {
  const AccelerationQuestion question{
      .startSpeed = kNan, .targetSpeed = -5, .distance = 20000, .maxAcceleration = 0.0};
  QStringList said;
  for (const AccelerationRefusal& refusal : CheckEachQuestionField(question)) {
    said << QString::fromStdString(QuestionRefusalText(refusal));
  }
  QCOMPARE(said, (QStringList{"La vitesse de départ n'est pas un nombre.",
                              "La vitesse visée doit dépasser la vitesse de départ.",
                              "La distance doit rester d'au plus 10 000 m.",
                              "L'accélération maximale doit être supérieure à zéro, ou rester "
                              "vide pour ne pas la limiter."}));
  QVERIFY(CheckEachQuestionField({}).empty());
  QCOMPARE(CheckQuestion(question), QuestionProblem::NotANumber);
}

void AccelerationTest::questionRefusals() {
  QFETCH(AccelerationQuestion, question);
  QFETCH(QuestionProblem, problem);
  QCOMPARE(CheckQuestion(question), problem);
  const Ride ride = Example();
  const AccelerationModel model = ModelOf(ride);
  const Acceleration run = model.accelerate(GearingOf(ride), question);
  const TimeOverDistance time = model.timeOverDistance(GearingOf(ride).correctedCircumference(),
                                                       GearingOf(ride).ratio(), question);
  const RunProblem expected =
      problem == QuestionProblem::None ? RunProblem::None : RunProblem::InputsRefused;
  QCOMPARE(run.reached.problem, expected);
  QCOMPARE(time.reached.problem, expected);
}

void AccelerationTest::runRefusals_data() {
  QTest::addColumn<Ride>("ride");
  QTest::addColumn<RunProblem>("problem");
  QTest::addColumn<Undefined>("undefined");
  QTest::addColumn<double>("speed");  // km/h
  using P = RunProblem;
  using U = Undefined;
  // clang-format off
  QTest::newRow("pinion 0: #DIV/0!") << Example([](Ride& r) { r.gear = {0, 58}; })
                                     << P::NoRatio << U::DivisionByZero << 0.0;
  QTest::newRow("crown 0") << Example([](Ride& r) { r.gear = {7, 0}; }) << P::NoRatio << U::None
                           << 0.0;
  QTest::newRow("correction 100: K = 0")
      << Example([](Ride& r) { r.tyre.CorrectionPercent = 100; }) << P::NoCircumference
      << U::None << 0.0;
  QTest::newRow("width 1e308: #NOMBRE!") << Example([](Ride& r) { r.tyre.Width = 1e308; })
                                         << P::NoCircumference << U::TooLarge << 0.0;
  QTest::newRow("rim 1e300: speeds beyond a double")
      << Example([](Ride& r) { r.tyre.RimSize = 1e300; }) << P::OutOfRange << U::None << 0.0;
  QTest::newRow("speeds below a double")
      << Example([](Ride& r) {
           r.tyre = {1e-150, 1e-150, 0, 0};
           r.gear = {1e-10, 1e290};
         })
      << P::OutOfRange << U::None << 0.0;
  // A tyre of 0.06 mm: J_w/r² beyond a double.
  QTest::newRow("wheels beyond a double")
      << Example([](Ride& r) {
           r.bike.wheelInertia = 1e308;
           r.tyre = {0.001, 1, 0, 0};
         })
      << P::OutOfRange << U::None << 0.0;
  // A bike of 10³⁰⁷ kg with nothing to roll against: its clutch's heat is beyond a double.
  QTest::newRow("heat beyond a double")
      << Example([](Ride& r) {
           r.bike.mass = 1e307;
           r.bike.rolling = 0;
         })
      << P::OutOfRange << U::None << 0.0;
  // 133.8 N from the slipping clutch against 142.2 N of rolling and climbing.
  QTest::newRow("a slope that stops the bike")
      << Example([](Ride& r) { r.bike.slopePercent = 15; }) << P::DoesNotStart << U::None << 0.0;
  // On 10/58 the clutch locks at 82.5 km/h: slipping at 80 km/h, it passes on 93.7 N where the
  // road takes 163 N.
  QTest::newRow("a rolling start the bike cannot hold")
      << Example([](Ride& r) {
           r.gear = {10, 58};
           r.question.startSpeed = 80;
           r.question.targetSpeed = 90;
         })
      << P::DoesNotStart << U::None << 80.0;
  // 7/58 reaches the limiter at 83.43 km/h.
  QTest::newRow("a start just above the speed reached")
      << Example([](Ride& r) {
           r.question.startSpeed = 83.43;
           r.question.targetSpeed = 100;
         })
      << P::StartNotBelowSpeedReached << U::None << 83.4291;
  QTest::newRow("a start above it")
      << Example([](Ride& r) {
           r.question.startSpeed = 90;
           r.question.targetSpeed = 100;
         })
      << P::StartNotBelowSpeedReached << U::None << 83.4291;
  // clang-format on
}

void AccelerationTest::runRefusals() {
  QFETCH(Ride, ride);
  QFETCH(RunProblem, problem);
  QFETCH(Undefined, undefined);
  QFETCH(double, speed);
  const Acceleration run = ModelOf(ride).accelerate(GearingOf(ride), ride.question);
  QCOMPARE(run.reached.problem, problem);
  QCOMPARE(run.reached.undefined, undefined);
  COMPARE_NEAR(run.reached.speed, speed, 0.0001);
  QVERIFY(run.curve.empty());
  const Reference reference(ride);
  if (problem == RunProblem::DoesNotStart) {
    const double start = ride.question.startSpeed / 3.6;
    QVERIFY(!(reference.force(start) > reference.roadForce(start)));
  }
}

void AccelerationTest::ranking_data() {
  QTest::addColumn<Ride>("ride");
  QTest::addColumn<std::vector<double>>("pinions");
  QTest::addColumn<std::vector<double>>("crowns");
  // clang-format off
  // 4/32, 8/64 and 9/72 share a ratio, and so their times.
  QTest::newRow("ties by the smaller pinion")
      << Example() << std::vector<double>{9, 8, 4, 7} << std::vector<double>{72, 64, 32, 58};
  QTest::newRow("ties by the smaller crown, over 201 m, Form1's tyre")
      << Example([](Ride& r) {
           r.question.distance = 201.168;
           r.tyre = kForm1Tyre;
         })
      << std::vector<double>{6, 5} << std::vector<double>{61, 60, 59, 72, 71, 73};
  // The tallest do not start up a 12 % slope; repeated and impossible counts are left out.
  QTest::newRow("no run last, in the lists' order")
      << Example([](Ride& r) { r.bike.slopePercent = 12; })
      << std::vector<double>{9, 0, 7, 8, 7, -3} << std::vector<double>{58, 72, 58, 0, 64};
  QTest::newRow("a rolling start, with a cap")
      << Example([](Ride& r) {
           r.question.startSpeed = 25;
           r.question.maxAcceleration = 0.12;
           r.question.distance = 150;
         })
      << std::vector<double>{6, 7, 8} << std::vector<double>{60, 66, 72};
  // clang-format on
}

// The order comes from the integration in time of every pair, its times rounded to 0.01 s as
// the tab shows them; none of these lies within 10⁻⁵ s of a halfway point, so that either
// rounding agrees.
void AccelerationTest::ranking() {
  QFETCH(Ride, ride);
  QFETCH(std::vector<double>, pinions);
  QFETCH(std::vector<double>, crowns);
  const std::vector<PairAcceleration> pairs =
      RankPairsByTime(ModelOf(ride), ride.question, ride.tyre, pinions, crowns);
  struct Expected {
    GearSpec gear;
    bool runs;
    double time;
    long hundredths;
    std::size_t order;
  };
  std::vector<Expected> expected;
  std::vector<double> seenPinions;
  for (const double pinion : pinions) {
    if (!(pinion > 0) || std::count(seenPinions.begin(), seenPinions.end(), pinion) > 0) {
      continue;
    }
    seenPinions.push_back(pinion);
    std::vector<double> seenCrowns;
    for (const double crown : crowns) {
      if (!(crown > 0) || std::count(seenCrowns.begin(), seenCrowns.end(), crown) > 0) {
        continue;
      }
      seenCrowns.push_back(crown);
      Ride pair = ride;
      pair.gear = {pinion, crown};
      const Reference reference(pair);
      const double start = ride.question.startSpeed / 3.6;
      const bool runs = reference.force(start) > reference.roadForce(start);
      double time = 0;
      if (runs) {
        time = AtDistance(reference, Integrate(reference, start, ride.question.distance, 0),
                          ride.question.distance)
                   .t;
        const double hundredths = time * 100;
        QVERIFY(std::fabs(hundredths - std::floor(hundredths) - 0.5) > 1e-3);
      }
      expected.push_back({pair.gear, runs, time, std::lround(time * 100), expected.size()});
    }
  }
  std::sort(expected.begin(), expected.end(), [](const Expected& a, const Expected& b) {
    if (a.runs != b.runs) {
      return a.runs;
    }
    if (!a.runs) {
      return a.order < b.order;
    }
    if (a.hundredths != b.hundredths) {
      return a.hundredths < b.hundredths;
    }
    if (a.gear.Pinion != b.gear.Pinion) {
      return a.gear.Pinion < b.gear.Pinion;
    }
    return a.gear.Crown < b.gear.Crown;
  });
  QCOMPARE(pairs.size(), expected.size());
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const PairAcceleration& pair = pairs[i];
    QVERIFY2(
        pair.gear.Pinion == expected[i].gear.Pinion && pair.gear.Crown == expected[i].gear.Crown,
        qPrintable(QStringLiteral("at %1: %2/%3, expected %4/%5")
                       .arg(i)
                       .arg(pair.gear.Pinion)
                       .arg(pair.gear.Crown)
                       .arg(expected[i].gear.Pinion)
                       .arg(expected[i].gear.Crown)));
    QCOMPARE(pair.run.reached.isReached(), expected[i].runs);
    if (expected[i].runs) {
      COMPARE_NEAR(pair.run.time, expected[i].time, 1e-6);
    } else {
      QCOMPARE(pair.run.reached.problem, RunProblem::DoesNotStart);
    }
  }
}

// The figures given for the example bike from rest over 201 m, on the worked example's tyre
// (90/65-6.5 with no correction): the quickest pairs, 5/58, 5/59, 6/70 and 6/71, take 17.43 s,
// held to 58–60 km/h by the limiter, and 8/64 takes 20.6 s. (On Form1's 110/50-6.5 at −4 % the
// quickest are 5/59, 5/60, 6/71 and 6/72, and 8/64 takes 20.76 s.)
void AccelerationTest::quickestOverAnEighthMile() {
  std::vector<double> pinions;
  std::vector<double> crowns;
  for (int count = 5; count <= 10; ++count) {
    pinions.push_back(count);
  }
  for (int count = 58; count <= 78; ++count) {
    crowns.push_back(count);
  }
  AccelerationQuestion question;
  question.distance = 201.168;
  const std::vector<PairAcceleration> pairs =
      RankPairsByTime(ModelOf(Example()), question, kTyre, pinions, crowns);
  QCOMPARE(pairs.size(), std::size_t{126});
  const std::array<GearSpec, 4> quickest{{{5, 58}, {5, 59}, {6, 70}, {6, 71}}};
  for (std::size_t i = 0; i < quickest.size(); ++i) {
    QCOMPARE(pairs[i].gear.Pinion, quickest[i].Pinion);
    QCOMPARE(pairs[i].gear.Crown, quickest[i].Crown);
    QCOMPARE(std::lround(pairs[i].run.time * 100), 1743L);
    QCOMPARE(pairs[i].run.reached.limit, AccelerationLimit::RevLimiter);
    QVERIFY(pairs[i].run.speed > 58 && pairs[i].run.speed < 60);
  }
  QVERIFY(std::lround(pairs[4].run.time * 100) > 1743);
  const auto eight = std::find_if(pairs.begin(), pairs.end(), [](const PairAcceleration& p) {
    return p.gear.Pinion == 8 && p.gear.Crown == 64;
  });
  QVERIFY(eight != pairs.end());
  QCOMPARE(std::lround(eight->run.time * 10), 206L);
}

// One call answers the tab: both configurations and the pairs on the chosen tyre, each as its
// own function gives it; the tab's refusals empty everything.
void AccelerationTest::tabAnswer() {
  AccelerationTabQuestion question;
  question.bike = ExampleBikeInputs();
  question.configurations = {Configuration{kForm1Tyre, {6, 68}}, Configuration{kTyre, {7, 58}}};
  question.ranked = 2;
  question.pinions = {6, 7};
  question.crowns = {58, 68};
  const AccelerationTabAnswer answer = AnswerAccelerationTab(question);
  QCOMPARE(answer.questionProblem, QuestionProblem::None);
  for (std::size_t i = 0; i < 2; ++i) {
    const Gearing gearing(question.configurations[i]);
    const Acceleration run = answer.model.accelerate(gearing, question.question);
    QCOMPARE(answer.runs[i].distances[3].time, run.distances[3].time);
    QCOMPARE(answer.runs[i].reached.speed, run.reached.speed);
    QCOMPARE(answer.gearings[i].ratio().value(), gearing.ratio().value());
  }
  const std::vector<PairAcceleration> pairs =
      RankPairsByTime(answer.model, question.question, kTyre, question.pinions, question.crowns);
  QCOMPARE(answer.pairs.size(), pairs.size());
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    QCOMPARE(answer.pairs[i].run.time, pairs[i].run.time);
  }

  question.question.distance = -1;
  const AccelerationTabAnswer refused = AnswerAccelerationTab(question);
  QCOMPARE(refused.questionProblem, QuestionProblem::DistanceNotPositive);
  QCOMPARE(refused.runs[0].reached.problem, RunProblem::InputsRefused);
  QVERIFY(refused.pairs.empty());
  question.question.distance = 100;
  question.bike.stallSpeed = 20000;
  const AccelerationTabAnswer refusedClutch = AnswerAccelerationTab(question);
  QCOMPARE(refusedClutch.model.bike().inputProblem(), InputProblem::StallSpeedNotBelowTop);
  QCOMPARE(refusedClutch.runs[1].reached.problem, RunProblem::InputsRefused);
  QVERIFY(refusedClutch.pairs.empty());
}

// Any inputs the checks let through give finite figures in order, and an answer soon: the bike
// never goes back, nor beyond the speed it reaches.
void AccelerationTest::anyInputs() {
  std::mt19937_64 random(20240611);
  const auto uniform = [&](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(random);
  };
  const auto logUniform = [&](double lo, double hi) {
    return std::exp(uniform(std::log(lo), std::log(hi)));
  };
  int runs = 0;
  for (int i = 0; i < 400; ++i) {
    Ride ride;
    std::vector<PowerPoint> curve;
    double n = uniform(1000, 8000);
    const int points = 2 + static_cast<int>(uniform(0, 12));
    for (int p = 0; p < points; ++p) {
      curve.push_back({n, logUniform(1e-3, 50)});
      n += logUniform(1, 4000);
    }
    ride.bike.curve = curve;
    ride.bike.revLimit = uniform(curve.front().engineSpeed + 1, n + 2000);
    ride.bike.mass = logUniform(1, 1000);
    ride.bike.dragArea = i % 7 == 0 ? 0 : logUniform(1e-3, 3);
    ride.bike.rolling = i % 11 == 0 ? 0 : uniform(0, 0.05);
    ride.bike.slopePercent = uniform(-30, 30);
    ride.bike.headwind = uniform(-80, 80);
    const double top = std::min(ride.bike.revLimit, curve.back().engineSpeed);
    ride.bike.stallSpeed = uniform(curve.front().engineSpeed, top);
    ride.bike.engineInertia = logUniform(1e-3, 1e4);
    ride.bike.wheelInertia = logUniform(1e-3, 1e5);
    ride.question.startSpeed = i % 3 == 0 ? 0 : uniform(0, 120);
    ride.question.targetSpeed = ride.question.startSpeed + logUniform(0.01, 200);
    ride.question.distance = logUniform(0.01, 10000);
    if (i % 4 == 0) {
      ride.question.maxAcceleration = logUniform(1e-3, 5);
    }
    ride.tyre = {uniform(50, 150), uniform(30, 90), uniform(4, 12), uniform(-20, 20)};
    ride.gear = {std::round(uniform(3, 15)), std::round(uniform(20, 100))};
    const AccelerationModel model = ModelOf(ride);
    QVERIFY(model.isUsable());
    const Acceleration run = model.accelerate(GearingOf(ride), ride.question);
    if (!run.reached.isReached()) {
      continue;
    }
    ++runs;
    const QString what = QStringLiteral("case %1").arg(i);
    QVERIFY2(
        std::isfinite(run.reached.speed) && std::isfinite(run.lockUp.heat) && run.lockUp.heat >= 0,
        qPrintable(what));
    double time = 0;
    double distance = 0;
    for (const DistanceMark& mark : run.distances) {
      QVERIFY2(std::isfinite(mark.time) && std::isfinite(mark.speed), qPrintable(what));
      QVERIFY2(mark.speed >= ride.question.startSpeed * (1 - 1e-12) &&
                   mark.speed <= run.reached.speed * (1 + 1e-12),
               qPrintable(what));
      if (mark.distance > distance) {
        QVERIFY2(mark.time > time, qPrintable(what));
        time = mark.time;
        distance = mark.distance;
      }
    }
    for (std::size_t p = 1; p < run.curve.size(); ++p) {
      QVERIFY2(run.curve[p].distance > run.curve[p - 1].distance &&
                   run.curve[p].speed >= run.curve[p - 1].speed * (1 - 1e-12),
               qPrintable(what));
    }
  }
  QVERIFY(runs > 100);
}

QTEST_APPLESS_MAIN(AccelerationTest)
#include "acceleration_test.moc"
