#include <QtTest>

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "core/bike_inputs.h"
#include "core/power_curve.h"
#include "core/ride_log.h"
#include "core/ride_log_csv.h"
#include "core/ride_log_fit.h"
#include "core/transmission.h"

using namespace vorlix::core;

Q_DECLARE_METATYPE(RideLogFitProblem)
Q_DECLARE_METATYPE(RideLogLayout)
Q_DECLARE_METATYPE(PowerUnit)

namespace {

// The bike the logs are made of: the program's example bike on 110/50-6.5 at -4 % with 6 × 62,
// its tyre 2 % larger than the configuration computes, a clutch that stalls the engine at
// 8000 rev/min, an idle of 2500 and the rotating parts' usual inertias. Every number of the
// truth is the test's own; only the configuration's circumference is the program's, since the
// tyre is said to be larger than that.
constexpr double kStallSpeed = 8000;  // rev/min
constexpr double kIdleSpeed = 2500;   // rev/min
constexpr double kTyreGrowth = 1.02;
constexpr double kEngineInertia = 15e-4;  // kg·m²
constexpr double kWheelInertia = 250e-4;  // kg·m²
constexpr double kDensity = 1.2041;       // kg/m³, at 0 m and 20 °C
constexpr double kGravity = 9.80665;      // m/s²
constexpr double kTwoPi = 6.283185307179586;
constexpr double kKmh = 1 / 3.6;          // m/s
constexpr double kMph = 0.44704;          // m/s
constexpr double kLaunchTop = 65 * kKmh;  // the throttle closes there
constexpr double kCoastEnd = 7 * kKmh;    // the brakes go on there
constexpr double kBraking = 3;            // m/s²
constexpr double kEngineFall = 0.3;       // s, the engine's fall to idle once the clutch opens
constexpr double kEngineRise = 0.3;       // s, its rise from idle to the stall speed
constexpr double kRest = 3;               // s at rest before and after each run
constexpr double kStep = 1e-3;            // s, the integration's step
constexpr double kLongestRide = 600;      // s
constexpr double kWattsPerCh = 735.49875;
constexpr double kWattsPerHp = 745.69987;

const TyreSpec kTyre{110, 50, 6.5, -4};
const GearSpec kGear{6, 62};

struct Truth {
  BikeInputs bike = ExampleBikeInputs();
  double circumference = kTyreGrowth * CorrectedCircumference(kTyre).value();
  double ratio = kGear.Crown / kGear.Pinion;
  double radius = circumference / kTwoPi;
  double lockSpeed = circumference * kStallSpeed / (60 * ratio);

  // The example curve, in watts, on the straight lines between its points.
  double power(double engineSpeed) const {
    const std::vector<PowerPoint>& curve = bike.curve;
    for (std::size_t i = 1; i < curve.size(); ++i) {
      if (engineSpeed <= curve[i].engineSpeed) {
        const PowerPoint& a = curve[i - 1];
        const PowerPoint& b = curve[i];
        const double share = (engineSpeed - a.engineSpeed) / (b.engineSpeed - a.engineSpeed);
        return 1000 * (a.power + share * (b.power - a.power));
      }
    }
    return 1000 * curve.back().power;
  }
  double road(double speed, double slopePercent) const {
    const double angle = std::atan(slopePercent / 100);
    return bike.rolling * bike.mass * kGravity * std::cos(angle) +
           bike.mass * kGravity * std::sin(angle) + 0.5 * kDensity * bike.dragArea * speed * speed;
  }
  double openMass() const { return bike.mass + kWheelInertia / (radius * radius); }
  double lockedMass() const {
    const double k = ratio / radius;
    return openMass() + kEngineInertia * k * k;
  }
};

const Truth& TheBike() {
  static const Truth truth;
  return truth;
}

// What the bike does: at rest, the clutch slipping at full throttle, locked at full throttle,
// coasting with the clutch open, braking.
enum class Stage { Rest, Slip, Locked, Coast, Brake };

double Acceleration(Stage stage, double speed, double slopePercent) {
  const Truth& t = TheBike();
  const double efficiency = t.bike.efficiencyPercent / 100;
  switch (stage) {
    case Stage::Slip: {
      const double torque = t.power(kStallSpeed) / (kTwoPi * kStallSpeed / 60);
      const double force = efficiency * torque * t.ratio / t.radius;
      return (force - t.road(speed, 0)) / t.openMass();
    }
    case Stage::Locked: {
      const double engineSpeed = 60 * t.ratio * speed / t.circumference;
      return (efficiency * t.power(engineSpeed) / speed - t.road(speed, 0)) / t.lockedMass();
    }
    case Stage::Coast:
      return -t.road(speed, slopePercent) / t.openMass();
    case Stage::Brake:
      return -kBraking - t.road(speed, slopePercent) / t.openMass();
    case Stage::Rest:
      break;
  }
  return 0;
}

// When each run's stages began, s.
struct RunTimes {
  double launch = 0;
  double lock = 0;
  double close = 0;
  double brake = 0;
};

// How the logs are made: a run from rest to 65 km/h and a coast to 7 km/h for each slope, with
// noise from a seeded generator.
struct Script {
  double rate = 10;  // samples a second
  double speedNoise = 0.15;
  double engineNoise = 40;
  std::vector<double> coastSlopes{0};  // % for each run's coast
  unsigned seed = 1;
};

struct Ride {
  std::vector<RideSample> samples;
  std::vector<RunTimes> runs;
};

// The true engine speed in a stage, `since` seconds into it, from `before` when it began.
double EngineSpeed(Stage stage, double speed, double since, double before) {
  switch (stage) {
    case Stage::Slip:
      return since < kEngineRise ? kIdleSpeed + (kStallSpeed - kIdleSpeed) * since / kEngineRise
                                 : kStallSpeed;
    case Stage::Locked:
      return 60 * TheBike().ratio * speed / TheBike().circumference;
    case Stage::Coast:
    case Stage::Brake:
      return kIdleSpeed + (before - kIdleSpeed) * std::exp(-since / kEngineFall);
    case Stage::Rest:
      break;
  }
  return kIdleSpeed;
}

// The ride integrated by RK4 in steps of kStep, each run's stage changed where its speed is
// reached, sampled at the script's rate with its noise.
Ride MakeRide(const Script& script) {
  Ride ride;
  std::mt19937 random(script.seed);
  std::normal_distribution<double> normal(0, 1);
  const long stepsPerSample = std::lround(1 / (script.rate * kStep));
  Stage stage = Stage::Rest;
  std::size_t run = 0;
  double speed = 0;
  double stageStart = 0;
  double engineBefore = kIdleSpeed;
  double engineNow = kIdleSpeed;
  // A ride whose stage never ends (a coast downhill that holds its speed) stops at kLongestRide.
  for (long step = 0; static_cast<double>(step) * kStep < kLongestRide; ++step) {
    const double time = static_cast<double>(step) * kStep;
    if (step % stepsPerSample == 0) {
      const double logged = std::fmax(0.0, speed + script.speedNoise * normal(random));
      ride.samples.push_back({time, logged, engineNow + script.engineNoise * normal(random)});
    }
    const double slope = run < script.coastSlopes.size() ? script.coastSlopes[run] : 0;
    const auto f = [&](double v) { return Acceleration(stage, v, slope); };
    const double k1 = f(speed);
    const double k2 = f(speed + kStep / 2 * k1);
    const double k3 = f(speed + kStep / 2 * k2);
    const double k4 = f(speed + kStep * k3);
    speed = std::fmax(0.0, speed + kStep / 6 * (k1 + 2 * k2 + 2 * k3 + k4));
    const double now = time + kStep;
    std::optional<Stage> next;
    if (stage == Stage::Rest && now - stageStart >= kRest) {
      if (run == script.coastSlopes.size()) {
        break;
      }
      next = Stage::Slip;
      ride.runs.push_back({.launch = now});
    } else if (stage == Stage::Slip && speed >= TheBike().lockSpeed) {
      next = Stage::Locked;
      ride.runs.back().lock = now;
    } else if (stage == Stage::Locked && speed >= kLaunchTop) {
      next = Stage::Coast;
      ride.runs.back().close = now;
    } else if (stage == Stage::Coast && speed <= kCoastEnd) {
      next = Stage::Brake;
      ride.runs.back().brake = now;
    } else if (stage == Stage::Brake && speed <= 0) {
      next = Stage::Rest;
      ++run;
    }
    if (next) {
      engineBefore = engineNow;
      stage = *next;
      stageStart = now;
    }
    engineNow = EngineSpeed(stage, speed, now - stageStart, engineBefore);
  }
  return ride;
}

}  // namespace

Q_DECLARE_METATYPE(RunTimes)
Q_DECLARE_METATYPE(BikeInputs)
Q_DECLARE_METATYPE(GearSpec)
Q_DECLARE_METATYPE(std::vector<RideSample>)

namespace {

const Ride& StandardRide() {
  static const Ride ride = MakeRide({});
  return ride;
}

QString Number(double value, int decimals, char mark = '.') {
  QString text = QString::number(value, 'f', decimals);
  return mark == '.' ? text : text.replace('.', mark);
}

// The samples as each layout the reader reads writes them; the time from the first sample.
using Writer = QByteArray (*)(const std::vector<RideSample>& samples);

QByteArray Rows(const std::vector<RideSample>& samples, const char* header,
                QString (*row)(const RideSample&)) {
  QString text = header;
  for (const RideSample& sample : samples) {
    text += row(sample) + '\n';
  }
  return text.toUtf8();
}

QByteArray GenericCsv(const std::vector<RideSample>& samples) {
  return Rows(samples, "Time (s),Speed (km/h),RPM\n", [](const RideSample& s) {
    return Number(s.time, 2) + ',' + Number(*s.speed / kKmh, 2) + ',' + Number(*s.engineSpeed, 0);
  });
}

QByteArray FrenchCsv(const std::vector<RideSample>& samples) {
  return Rows(samples, "Temps (s);Vitesse (km/h);Régime (tr/min)\n", [](const RideSample& s) {
    return Number(s.time, 2, ',') + ';' + Number(*s.speed / kKmh, 2, ',') + ';' +
           Number(*s.engineSpeed, 0);
  });
}

QByteArray AimCsv(const std::vector<RideSample>& samples) {
  return Rows(samples,
              "\"Format\",\"AiM CSV File\"\n\"Venue\",\"Circuit\"\n\"Sample Rate\",\"10\"\n\n"
              "\"Time\",\"GPS Speed\",\"RPM\"\n\"s\",\"km/h\",\"rpm\"\n\n",
              [](const RideSample& s) {
                return '"' + Number(s.time, 3) + "\",\"" + Number(*s.speed / kKmh, 2) + "\",\"" +
                       Number(*s.engineSpeed, 0) + '"';
              });
}

QByteArray RaceChronoCsv(const std::vector<RideSample>& samples) {
  return Rows(samples,
              "This file is created using RaceChrono v8.0\nFormat,3\nSession title,\"Essai\"\n\n"
              "Time,Distance,Speed,RPM\ns,m,km/h,rpm\n,,100: gps,200: obd\n",
              [](const RideSample& s) {
                return Number(s.time, 3) + ",0," + Number(*s.speed / kKmh, 2) + ',' +
                       Number(*s.engineSpeed, 0);
              });
}

// The speeds and the engine speeds from their two sources, each on rows of its own, one after the
// other: the engine speed at each speed's time is read between its two neighbours.
QByteArray RaceChronoTwoSources(const std::vector<RideSample>& samples) {
  QString text =
      "This file is created using RaceChrono v8.0\nFormat,3\n\n"
      "Time,Distance,Speed,RPM\ns,m,km/h,rpm\n,,100: gps,200: obd\n";
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const RideSample& s = samples[i];
    text += Number(s.time, 3) + ",0," +
            (i % 2 == 0 ? Number(*s.speed / kKmh, 2) + ',' : ',' + Number(*s.engineSpeed, 0)) +
            '\n';
  }
  return text.toUtf8();
}

QByteArray HarrysLapTimer(const std::vector<RideSample>& samples) {
  return Rows(samples, "TIME,TIMEFROMSTART[s],SPEED[km/h],RPM,LAPINDEX\n", [](const RideSample& s) {
    return Number(1715522602 + s.time, 2) + ',' + Number(s.time, 2) + ',' +
           Number(*s.speed / kKmh, 2) + ',' + Number(*s.engineSpeed, 0) + ",0";
  });
}

QByteArray TrackAddict(const std::vector<RideSample>& samples) {
  return Rows(samples, "Time,Lap,MPH,RPM\n", [](const RideSample& s) {
    return Number(s.time, 3) + ",1," + Number(*s.speed / kMph, 3) + ',' + Number(*s.engineSpeed, 0);
  });
}

QByteArray RaceBox(const std::vector<RideSample>& samples) {
  return Rows(samples, "Time;KPH\n", [](const RideSample& s) {
    const QDateTime start(QDate(2024, 5, 12), QTime(14, 3, 0), QTimeZone::utc());
    const QDateTime at = start.addMSecs(std::llround(s.time * 1000));
    return at.toString("dd/MM/yyyy HH:mm:ss,zzz") + ';' + Number(*s.speed / kKmh, 2, ',');
  });
}

QByteArray Dragy(const std::vector<RideSample>& samples) {
  return Rows(samples, "Time,Speed (KMPH)\n", [](const RideSample& s) {
    return Number(s.time, 2) + ',' + Number(*s.speed / kKmh, 2);
  });
}

RideLog Read(const QByteArray& text) {
  const RideLogRead read = ReadRideLogText(
      std::string_view(text.constData(), static_cast<std::size_t>(text.size())), std::nullopt);
  if (!read.log) {
    qWarning("the log was refused at line %zu", read.refusal.line);
    return {};
  }
  return *read.log;
}

// The samples from `from` to `to` seconds, times kept.
std::vector<RideSample> Between(const std::vector<RideSample>& samples, double from, double to) {
  std::vector<RideSample> kept;
  for (const RideSample& sample : samples) {
    if (sample.time >= from && sample.time <= to) {
      kept.push_back(sample);
    }
  }
  return kept;
}

// The bike with the ride's inertias, as the acceleration takes them in kg·cm², and a stall speed
// other than the ride's: the fits do not read it.
BikeInputs WithInertias(BikeInputs bike) {
  bike.stallSpeed = 9000;
  bike.engineInertia = kEngineInertia * 1e4;
  bike.wheelInertia = kWheelInertia * 1e4;
  return bike;
}

RideLogFits Fit(const RideLog& log, const RideLogFitRequest& request = {},
                const BikeInputs& bike = TheBike().bike, const GearSpec& gear = kGear) {
  return FitRideLog(log, {.Tyre = kTyre, .Gear = gear}, WithInertias(bike), request);
}

// The root mean square of the curve's points' relative distances from the truth.
double CurveError(const CurveFit& fit) {
  const double watts = fit.unit == PowerUnit::MetricHorsepower ? kWattsPerCh
                       : fit.unit == PowerUnit::Horsepower     ? kWattsPerHp
                                                               : 1000.0;
  double squares = 0;
  for (const PowerPoint& point : fit.curve) {
    const double off = point.power * watts / TheBike().power(point.engineSpeed) - 1;
    squares += off * off;
  }
  return std::sqrt(squares / static_cast<double>(fit.curve.size()));
}

}  // namespace

class RideLogFitTest : public QObject {
  Q_OBJECT

 private slots:
  void fitsHoldTheirTolerances_data();
  void fitsHoldTheirTolerances();
  void refusals_data();
  void refusals();
  void hostileLogs_data();
  void hostileLogs();
};

void RideLogFitTest::fitsHoldTheirTolerances_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<RideLogLayout>("layout");
  QTest::addColumn<bool>("engine");
  QTest::addColumn<PowerUnit>("unit");
  QTest::addColumn<QList<RunTimes>>("runs");

  using L = RideLogLayout;
  const Ride& ride = StandardRide();
  const QList<RunTimes> runs(ride.runs.begin(), ride.runs.end());
  const auto row = [&](const char* name, Writer writer, L layout, bool engine, PowerUnit unit) {
    QTest::newRow(name) << writer(ride.samples) << layout << engine << unit << runs;
  };
  row("generic", GenericCsv, L::GenericCsv, true, PowerUnit::Kilowatt);
  row("generic, decimal commas", FrenchCsv, L::GenericCsv, true, PowerUnit::Kilowatt);
  row("AiM, the curve in ch", AimCsv, L::AimCsv, true, PowerUnit::MetricHorsepower);
  row("RaceChrono v3", RaceChronoCsv, L::RaceChronoCsv, true, PowerUnit::Kilowatt);
  row("Harry's LapTimer", HarrysLapTimer, L::HarrysLapTimer, true, PowerUnit::Kilowatt);
  row("TrackAddict, mph, the curve in hp", TrackAddict, L::TrackAddict, true,
      PowerUnit::Horsepower);
  row("RaceBox, no engine speed", RaceBox, L::RaceBox, false, PowerUnit::Kilowatt);
  row("Dragy, no engine speed", Dragy, L::Dragy, false, PowerUnit::Kilowatt);
  const Ride twoSources = MakeRide({.rate = 20});
  QTest::newRow("RaceChrono v3, speeds and engine speeds on rows of their own")
      << RaceChronoTwoSources(twoSources.samples) << L::RaceChronoCsv << true << PowerUnit::Kilowatt
      << QList<RunTimes>(twoSources.runs.begin(), twoSources.runs.end());
  // One way alone, the slope would read as rolling; both ways, it cancels out.
  const Ride bothWays = MakeRide({.coastSlopes = {1, -1}, .seed = 7});
  QTest::newRow("generic, coasts both ways on a 1 % slope")
      << GenericCsv(bothWays.samples) << L::GenericCsv << true << PowerUnit::Kilowatt
      << QList<RunTimes>(bothWays.runs.begin(), bothWays.runs.end());
}

namespace {

// The coasts from half a second past the close to before the brakes, and their numbers.
void CheckCoast(const CoastFit& coast, const QList<RunTimes>& runs) {
  const BikeInputs& bike = TheBike().bike;
  QCOMPARE(coast.problem, RideLogFitProblem::None);
  QCOMPARE(coast.stretches.size(), static_cast<std::size_t>(runs.size()));
  for (std::size_t i = 0; i < coast.stretches.size(); ++i) {
    const RideLogStretch& stretch = coast.stretches[i];
    const RunTimes& run = runs[static_cast<qsizetype>(i)];
    QVERIFY2(stretch.start >= run.close && stretch.start <= run.close + 1 &&
                 stretch.end <= run.brake && stretch.end >= run.brake - 1.5,
             qPrintable(QString("%1 to %2").arg(stretch.start).arg(stretch.end)));
  }
  QVERIFY2(qAbs(coast.rolling - bike.rolling) <= 0.002, qPrintable(QString::number(coast.rolling)));
  QVERIFY2(qAbs(coast.dragArea / bike.dragArea - 1) <= 0.08,
           qPrintable(QString::number(coast.dragArea)));
}

// The circumference, and what "Appliquer" writes: the correction that gives it.
void CheckCircumference(const CircumferenceFit& circumference) {
  QCOMPARE(circumference.problem, RideLogFitProblem::None);
  QVERIFY2(qAbs(circumference.measured / TheBike().circumference - 1) <= 0.003,
           qPrintable(QString::number(circumference.measured, 'g', 8)));
  QVERIFY(qAbs(circumference.differencePercent - 2) <= 0.3);
  QVERIFY(qAbs(circumference.measuredLine / circumference.configuredLine - kTyreGrowth) <= 0.003);
  TyreSpec applied = kTyre;
  applied.CorrectionPercent = circumference.correctionPercent;
  QVERIFY(qAbs(CorrectedCircumference(applied).value() / circumference.measured - 1) <= 1e-12);
}

// The stall speed, and each launch and its lock where the ride had them.
void CheckLaunches(const RideLogFits& fits, const QList<RunTimes>& runs) {
  QCOMPARE(fits.stallSpeed.problem, RideLogFitProblem::None);
  QVERIFY2(qAbs(fits.stallSpeed.stallSpeed - kStallSpeed) <= 100,
           qPrintable(QString::number(fits.stallSpeed.stallSpeed)));
  const std::vector<RideLogStretch> slips = fits.phases.of(RideLogPhase::Slipping);
  QCOMPARE(fits.phases.locks.size(), static_cast<std::size_t>(runs.size()));
  QCOMPARE(slips.size(), static_cast<std::size_t>(runs.size()));
  for (std::size_t i = 0; i < slips.size(); ++i) {
    const RunTimes& run = runs[static_cast<qsizetype>(i)];
    QVERIFY(qAbs(fits.phases.locks[i].time - run.lock) <= 0.3);
    QVERIFY(qAbs(slips[i].start - run.launch) <= 1);
  }
}

// The curve over the locked rise, 500 rev/min apart, in the unit asked, near the truth; its
// first point at the stall speed found, in whole rev/min below it, its power from the launches'
// slipping, so that the stall speed and the curve both applied make a bike the model takes. The
// truth's power there is what the test's own integration had the clutch pass on.
void CheckCurve(const CurveFit& curve, PowerUnit unit, const StallSpeedFit& stall) {
  QCOMPARE(curve.problem, RideLogFitProblem::None);
  QCOMPARE(curve.unit, unit);
  QVERIFY2(curve.curve.size() >= 3 && curve.curve.back().engineSpeed >= 12000,
           qPrintable(QString::number(curve.curve.front().engineSpeed) + " to " +
                      QString::number(curve.curve.back().engineSpeed)));
  QCOMPARE(curve.curve.front().engineSpeed, std::floor(stall.stallSpeed));
  const double first = curve.curve[1].engineSpeed - curve.curve[0].engineSpeed;
  QVERIFY2(first > 0 && first < 1000, qPrintable(QString::number(first)));
  for (std::size_t i = 2; i < curve.curve.size(); ++i) {
    QCOMPARE(curve.curve[i].engineSpeed - curve.curve[i - 1].engineSpeed, 500.0);
  }
  QVERIFY2(CurveError(curve) <= 0.08, qPrintable(QString::number(CurveError(curve))));
  BikeInputs applied = TheBike().bike;
  applied.curve = curve.curve;
  applied.powerUnit = curve.unit;
  applied.stallSpeed = std::round(stall.stallSpeed);
  QCOMPARE(CheckBikeInputs(applied), InputProblem::None);
}

}  // namespace

void RideLogFitTest::fitsHoldTheirTolerances() {
  QFETCH(QByteArray, text);
  QFETCH(RideLogLayout, layout);
  QFETCH(bool, engine);
  QFETCH(PowerUnit, unit);
  QFETCH(QList<RunTimes>, runs);
  const RideLog log = Read(text);
  QCOMPARE(log.layout, layout);
  QCOMPARE(log.hasEngineSpeed(), engine);
  BikeInputs bike = TheBike().bike;
  bike.powerUnit = unit;
  RideLogFitRequest request;
  if (!engine) {
    // Marked with the throttle still open and the bike at rest: the coast is found in it.
    request.coast = MarkedStretch{runs.front().close - 2, runs.front().brake + 5};
  }
  const RideLogFits fits = Fit(log, request, bike);
  CheckCoast(fits.coast, runs);
  if (!engine) {
    for (const RideLogFitProblem problem : {fits.circumference.problem, fits.stallSpeed.problem,
                                            fits.curve.problem, Fit(log).coast.problem}) {
      QCOMPARE(problem, RideLogFitProblem::NoEngineSpeed);
    }
    return;
  }
  CheckCircumference(fits.circumference);
  CheckLaunches(fits, runs);
  CheckCurve(fits.curve, unit, fits.stallSpeed);
}

namespace {

using P = RideLogFitProblem;

// Logs that lack what a fit needs, or marks that are no coast.
void AddLogRefusals() {
  const Ride& ride = StandardRide();
  const RunTimes& run = ride.runs.front();
  const QByteArray log = GenericCsv(ride.samples);
  const BikeInputs bike = WithInertias(TheBike().bike);
  const QList<double> none;
  // clang-format off
  QTest::newRow("4 speeds a second")
      << GenericCsv(MakeRide({.rate = 4}).samples) << bike << kGear << none
      << P::None << P::None << P::TooSparse << P::TooSparse;
  QTest::newRow("the launch left out")
      << GenericCsv(Between(ride.samples, run.lock + 1, 1e9)) << bike << kGear << none
      << P::None << P::NoLaunch << P::None << P::NoLaunch;
  QTest::newRow("the coast left out")
      << GenericCsv(Between(ride.samples, 0, run.close)) << bike << kGear << none
      << P::None << P::None << P::NoCoast << P::None;
  QTest::newRow("the coast alone")
      << GenericCsv(Between(ride.samples, run.close + 0.2, 1e9)) << bike << kGear << none
      << P::NoLockedStretch << P::NoLaunch << P::None << P::NoLaunch;
  QTest::newRow("the launch marked as a coast")
      << log << bike << kGear << QList<double>{run.launch, run.close}
      << P::None << P::None << P::MarkedNotACoast << P::None;
  QTest::newRow("a mark before the log")
      << log << bike << kGear << QList<double>{-10, -5}
      << P::None << P::None << P::MarkedNotACoast << P::None;
  QTest::newRow("a mark the wrong way round")
      << log << bike << kGear << QList<double>{run.brake, run.close}
      << P::None << P::None << P::MarkedNotACoast << P::None;
  // clang-format on
}

// Inputs a fit cannot use, and logs whose numbers no fit can stand behind: too noisy, or a
// coast whose slope the rolling cannot take.
void AddInputRefusals() {
  const QByteArray log = GenericCsv(StandardRide().samples);
  const BikeInputs bike = WithInertias(TheBike().bike);
  const auto with = [&](auto change) {
    BikeInputs changed = bike;
    change(changed);
    return changed;
  };
  const QList<double> none;
  // clang-format off
  QTest::newRow("no pinion")
      << log << bike << GearSpec{0, 62} << none
      << P::NoGearing << P::NoGearing << P::NoGearing << P::NoGearing;
  QTest::newRow("no mass")
      << log << with([](BikeInputs& b) { b.mass = 0; }) << kGear << none
      << P::None << P::None << P::InputsRefused << P::InputsRefused;
  QTest::newRow("no efficiency")
      << log << with([](BikeInputs& b) { b.efficiencyPercent = 0; }) << kGear << none
      << P::None << P::None << P::None << P::InputsRefused;
  QTest::newRow("no air")
      << log << with([](BikeInputs& b) { b.altitude = 50000; }) << kGear << none
      << P::None << P::None << P::InputsRefused << P::InputsRefused;
  QTest::newRow("a negative SCx")
      << log << with([](BikeInputs& b) { b.dragArea = -0.5; }) << kGear << none
      << P::None << P::None << P::None << P::InputsRefused;
  QTest::newRow("a mass beyond reason")
      << log << with([](BikeInputs& b) { b.mass = 1e300; }) << kGear << none
      << P::None << P::None << P::InputsRefused << P::InputsRefused;
  QTest::newRow("a negative inertia")
      << log << with([](BikeInputs& b) { b.wheelInertia = -1; }) << kGear << none
      << P::None << P::None << P::InputsRefused << P::InputsRefused;
  QTest::newRow("speeds scattered by 2 m/s")
      << GenericCsv(MakeRide({.speedNoise = 2}).samples) << bike << kGear << none
      << P::TooNoisy << P::TooNoisy << P::TooNoisy << P::TooNoisy;
  QTest::newRow("engine speeds scattered by 1500 rev/min")
      << GenericCsv(MakeRide({.engineNoise = 1500}).samples) << bike << kGear << none
      << P::TooNoisy << P::TooNoisy << P::None << P::TooNoisy;
  // Downhill at 2 %, the slope pushes harder than the tyres roll: rolling reads below zero.
  QTest::newRow("a coast one way down a slope")
      << GenericCsv(MakeRide({.coastSlopes = {-2}}).samples) << bike << kGear << none
      << P::None << P::None << P::NotPhysical << P::None;
  // At 5 Hz and as noisy, the speeds cannot give the circumference, nor a coast cut short its
  // numbers; the engine speed still gives the curve.
  QTest::newRow("5 noisy speeds a second, a short coast")
      << GenericCsv(Between(MakeRide({.rate = 5, .speedNoise = 0.45}).samples, 0,
                            StandardRide().runs.front().close + 8))
      << bike << kGear << none
      << P::TooNoisy << P::None << P::TooNoisy << P::None;
  // clang-format on
}

}  // namespace

void RideLogFitTest::refusals_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<BikeInputs>("bike");
  QTest::addColumn<GearSpec>("gear");
  QTest::addColumn<QList<double>>("marked");  // the coast the rider marked, if any: start, end
  QTest::addColumn<RideLogFitProblem>("circumference");
  QTest::addColumn<RideLogFitProblem>("stallSpeed");
  QTest::addColumn<RideLogFitProblem>("coast");
  QTest::addColumn<RideLogFitProblem>("curve");

  AddLogRefusals();
  AddInputRefusals();
}

void RideLogFitTest::refusals() {
  QFETCH(QByteArray, text);
  QFETCH(BikeInputs, bike);
  QFETCH(GearSpec, gear);
  QFETCH(QList<double>, marked);
  QFETCH(RideLogFitProblem, circumference);
  QFETCH(RideLogFitProblem, stallSpeed);
  QFETCH(RideLogFitProblem, coast);
  QFETCH(RideLogFitProblem, curve);
  RideLogFitRequest request;
  if (marked.size() == 2) {
    request.coast = MarkedStretch{marked[0], marked[1]};
  }
  const RideLogFits fits = FitRideLog(Read(text), {.Tyre = kTyre, .Gear = gear}, bike, request);
  QCOMPARE(fits.circumference.problem, circumference);
  QCOMPARE(fits.stallSpeed.problem, stallSpeed);
  QCOMPARE(fits.coast.problem, coast);
  QCOMPARE(fits.curve.problem, curve);
  // Each refusal has its words for the rider.
  for (const RideLogFitProblem problem : {circumference, stallSpeed, coast, curve}) {
    QCOMPARE(RideLogFitRefusalText(problem).empty(), problem == RideLogFitProblem::None);
  }
}

void RideLogFitTest::hostileLogs_data() {
  QTest::addColumn<std::vector<RideSample>>("samples");
  QTest::addColumn<bool>("fitted");  // every fit gives its number

  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<RideSample> sameTime;
  std::vector<RideSample> notNumbers = StandardRide().samples;
  std::vector<RideSample> extremes = StandardRide().samples;
  std::vector<RideSample> backwards = StandardRide().samples;
  std::vector<RideSample> saw;
  std::vector<RideSample> dense;
  std::mt19937 random(3);
  std::uniform_real_distribution<double> uniform(0, 1);
  for (int i = 0; i < 1000; ++i) {
    sameTime.push_back({5, 30 * uniform(random), 15000 * uniform(random)});
  }
  for (std::size_t i = 0; i + 5 < notNumbers.size(); i += 7) {
    notNumbers[i].speed = i % 2 ? nan : inf;
    notNumbers[i + 3].engineSpeed = i % 2 ? -inf : nan;
    notNumbers[i + 5].time = nan;
  }
  for (std::size_t i = 0; i + 4 < extremes.size(); i += 5) {
    extremes[i].speed = i % 2 ? -5 : 1e300;
    extremes[i + 2].engineSpeed = i % 2 ? -1 : 1e300;
    extremes[i + 4].speed = 1e-300;
  }
  for (std::size_t i = 0; i < backwards.size(); i += 11) {
    backwards[i].time -= 30;
  }
  for (int i = 0; i < 6000; ++i) {
    saw.push_back({i / 100.0, i % 2 ? 100.0 : 0.0, i % 3 ? 15000.0 : 0.0});
  }
  // A thousand samples a second for three minutes, the windows read every k-th sample.
  for (int i = 0; i < 180000; ++i) {
    const double time = i / 1000.0;
    dense.push_back(
        {time, 15 + 10 * std::sin(time / 5) + uniform(random), 9000 + 4000 * uniform(random)});
  }
  QTest::newRow("empty") << std::vector<RideSample>{} << false;
  QTest::newRow("one sample") << std::vector<RideSample>{{0, 10, 8000}} << false;
  QTest::newRow("every sample at one time") << sameTime << false;
  QTest::newRow("not numbers among the samples") << notNumbers << false;
  QTest::newRow("numbers no bike gives") << extremes << false;
  QTest::newRow("times going back") << backwards << false;
  QTest::newRow("a saw at 100 Hz") << saw << false;
  QTest::newRow("random at 1000 Hz") << dense << false;
  // No noise at all: the lines' weights stand on the least scatter a log is taken to have.
  QTest::newRow("a ride without noise")
      << MakeRide({.speedNoise = 0, .engineNoise = 0}).samples << true;
}

void RideLogFitTest::hostileLogs() {
  QFETCH(std::vector<RideSample>, samples);
  QFETCH(bool, fitted);
  RideLog log;
  log.samples = samples;
  log.speedSamples = samples.size();
  log.engineSpeedSamples = samples.size();
  log.duration = samples.empty() ? 0 : samples.back().time;
  for (const std::optional<MarkedStretch> marked :
       {std::optional<MarkedStretch>(), std::optional<MarkedStretch>({20, 70})}) {
    const RideLogFits fits = Fit(log, {.coast = marked, .curveFromCoast = true});
    const auto finite = [](std::initializer_list<double> values) {
      return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
    };
    for (const RideLogStretch& stretch : fits.phases.stretches) {
      QVERIFY(stretch.samples.first <= stretch.samples.last);
      QVERIFY(stretch.samples.last < fits.track.samples.size());
      QVERIFY(finite({stretch.start, stretch.end}) && stretch.start <= stretch.end);
    }
    const CircumferenceFit& c = fits.circumference;
    QVERIFY(finite({c.measured, c.measuredLine, c.differencePercent, c.correctionPercent}));
    QVERIFY(c.problem != RideLogFitProblem::None || c.measured > 0);
    QVERIFY(fits.stallSpeed.problem != RideLogFitProblem::None || fits.stallSpeed.stallSpeed > 0);
    const CoastFit& coast = fits.coast;
    QVERIFY(finite({coast.rolling, coast.dragArea, coast.rollingError, coast.dragAreaError}));
    QVERIFY(coast.problem != RideLogFitProblem::None ||
            (coast.rolling >= 0 && coast.dragArea >= 0));
    for (const PowerPoint& point : fits.curve.curve) {
      QVERIFY(finite({point.engineSpeed, point.power}) && point.power >= 0);
    }
    QVERIFY(fits.curve.problem != RideLogFitProblem::None ||
            CheckCurve(fits.curve.curve).problem == CurveProblem::None);
    if (fitted) {
      for (const RideLogFitProblem problem :
           {c.problem, fits.stallSpeed.problem, coast.problem, fits.curve.problem}) {
        QCOMPARE(problem, RideLogFitProblem::None);
      }
      QVERIFY(qAbs(c.measured / TheBike().circumference - 1) <= 1e-3);
      QVERIFY(qAbs(fits.stallSpeed.stallSpeed - kStallSpeed) <= 10);
      QVERIFY(qAbs(coast.dragArea / TheBike().bike.dragArea - 1) <= 0.01);
      QVERIFY(CurveError(fits.curve) <= 0.02);
    }
  }
}

QTEST_APPLESS_MAIN(RideLogFitTest)
#include "ride_log_fit_test.moc"
