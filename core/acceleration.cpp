#include "core/acceleration.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "core/acceleration_profile.h"
#include "core/transmission.h"

namespace vorlix::core {
namespace {

constexpr double kPerHour = kKilometresPerHourPerMetrePerSecond;
// A power this share above the road's, both rounded, is above it exactly.
constexpr double kDrivenMargin = 1e-9;
// The chart's points: this many steps of speed from the start to the speed at its last
// distance, and more where one step covers more than this share of that distance.
constexpr int kCurveSteps = 32;
constexpr int kFirstStepHalvings = 5;
// However the steps shorten, no more than this many.
constexpr int kMaxCurveSteps = 4 * kCurveSteps;

double CapOf(const AccelerationQuestion& question) {
  return question.maxAcceleration ? *question.maxAcceleration * kStandardGravity
                                  : std::numeric_limits<double>::infinity();
}

// The speed against the distance for the chart, up to `longest` (m), into `curve`: steps of
// speed from the start, each shortened where it would cover more than its share of the road (as
// it does approaching a speed), with the lock-up and the top speed reached among them, then the
// point at `longest`. Each point is the run's own at its speed, in closed form where the force
// is constant. Returns the lock-up's index, or the curve's size where it is not on it.
std::size_t DrawCurve(AccelerationProfile& profile, double longest, std::optional<double> lockSpeed,
                      std::vector<CurvePoint>& curve) {
  const RunPoint last = profile.atDistance(longest);
  const double start = profile.startSpeed();
  const double step = (last.speed - start) / kCurveSteps;
  const double widest = longest / kCurveSteps;
  const bool lockShown = lockSpeed && *lockSpeed > start && *lockSpeed < last.speed;
  // The top speed, where the run reaches it before `longest`: the chart bends there.
  const bool topShown = !profile.approachesEnd() && !(last.speed < profile.endSpeed());
  curve.reserve(2 * kCurveSteps);
  curve.push_back({0.0, start * kPerHour});
  std::size_t lockPoint = std::numeric_limits<std::size_t>::max();
  RunPoint at{0.0, 0.0, start};
  // From rest the distance grows as the square of the speed: the first step in halves.
  double next = start == 0 ? std::ldexp(step, -kFirstStepHalvings) : start + step;
  for (int points = 0; points < kMaxCurveSteps && next > at.speed; ++points) {
    if (lockShown && at.speed < *lockSpeed && !(next < *lockSpeed)) {
      next = *lockSpeed;
    }
    if (!(next < last.speed)) {
      if (!topShown) {
        break;
      }
      next = last.speed;
    }
    const std::optional<RunPoint> point = profile.atSpeed(next);
    if (!point || !(point->distance < last.distance)) {
      break;
    }
    if (point->distance > at.distance) {
      if (lockShown && next == *lockSpeed) {
        lockPoint = curve.size();
      }
      curve.push_back({point->distance, next * kPerHour});
      at = *point;
    }
    if (!(next < last.speed)) {
      break;
    }
    const double ahead = at.speed > 0 && at.speed - start < step ? at.speed - start : step;
    next = at.speed + std::min(ahead, widest / profile.distancePerSpeed(at.speed));
  }
  curve.push_back({last.distance, last.speed * kPerHour});
  return std::min(lockPoint, curve.size());
}

// The time and the speed at a distance that the run covers while the clutch slips, straight from
// the slipping piece's closed forms, to a rounding of what the profile gives; none where the
// clutch locks before, or where the cap or a tailwind's speed splits the piece (the profile
// takes those).
std::optional<RunPoint> SlippingAtDistance(const RoadLoad& road, const DrivePiece& piece,
                                           bool approached, double cap, double distance) {
  const double tailwind = -road.headwind();
  if (std::isfinite(cap) || (tailwind > piece.from && tailwind < piece.to)) {
    return std::nullopt;
  }
  const double side = piece.from + road.headwind() < 0 ? -1.0 : 1.0;
  const SteadyPull pull(road, piece.slope, piece.mass, side, piece.from, piece.to, approached);
  if (!pull.isUsable()) {
    return std::nullopt;
  }
  const std::optional<Integrals> at = pull.within(distance);
  if (!at) {
    return std::nullopt;
  }
  return RunPoint{at->first, distance, at->second};
}

// The pieces of a run from `start` (m/s), in order, into `pieces`: the slipping clutch's where
// the run starts below the lock-up, then each segment of the curve at the wheel from there on,
// whose power is a straight line in the road speed, up to the one where the force falls to the
// road's, cut there. Returns whether the run ends so, at a speed it only approaches.
bool AddPieces(const RoadLoad& road, std::span<const PowerPoint> wheel, double perEngineSpeed,
               double start, const DrivePiece& slipping, double lockedMass,
               std::vector<DrivePiece>& pieces) {
  bool approached = false;
  // Whether the run ends in the last piece (or does not start in the first).
  const auto endsRun = [&]() {
    if (pieces.size() == 1 && !(DriveSurplus(road, pieces.front(), start) > 0)) {
      return true;
    }
    const std::optional<double> end = FirstSpeedNotDriven(road, pieces.back());
    if (!end) {
      return false;
    }
    // Where the force falls to the road's just as a piece begins, the piece before ends the run.
    if (*end <= pieces.back().from) {
      pieces.pop_back();
    } else {
      pieces.back().to = *end;
    }
    approached = true;
    return true;
  };
  // Over a piece where the road's power bends upward, a power clearly above the road's at both
  // ends is above it throughout: the piece needs no search.
  const auto clearlyDriven = [&](double speed, double power) {
    const double taken = road.power(speed);
    return power - taken > kDrivenMargin * (std::fabs(power) + std::fabs(taken));
  };
  bool ended = false;
  if (start < slipping.to) {
    pieces.push_back(slipping);
    ended = endsRun();
  }
  const double lockedFrom = std::max(start, slipping.to);
  for (std::size_t i = 0; !ended && i + 1 < wheel.size(); ++i) {
    const double u0 = perEngineSpeed * wheel[i].engineSpeed;
    const double u1 = perEngineSpeed * wheel[i + 1].engineSpeed;
    if (!(u1 > lockedFrom) || !(u1 > u0)) {
      continue;
    }
    const double slope = (wheel[i + 1].power - wheel[i].power) / (u1 - u0);
    const DrivePiece piece{.from = std::max(u0, lockedFrom),
                           .to = u1,
                           .mass = lockedMass,
                           .intercept = wheel[i].power - slope * u0,
                           .slope = slope};
    pieces.push_back(piece);
    const bool driven = pieces.size() > 1 && road.isConvexOver(piece.from, piece.to) &&
                        clearlyDriven(piece.from, piece.intercept + slope * piece.from) &&
                        clearlyDriven(u1, wheel[i + 1].power);
    ended = !driven && endsRun();
  }
  return approached;
}

// Whether every figure of a run is a number: inputs that pass their checks may still be so far
// out (a bike of 10³⁰⁷ kg) that a time or the heat is beyond a double.
bool IsFinite(const Acceleration& run) {
  bool finite = std::isfinite(run.lockUp.speed) && std::isfinite(run.lockUp.time) &&
                std::isfinite(run.lockUp.distance) && std::isfinite(run.lockUp.heat);
  for (const SpeedMark& mark : {run.firstMark, run.targetMark}) {
    finite = finite && std::isfinite(mark.time) && std::isfinite(mark.distance);
  }
  for (const DistanceMark& mark : run.distances) {
    finite = finite && std::isfinite(mark.time) && std::isfinite(mark.speed);
  }
  for (const CurvePoint& point : run.curve) {
    finite = finite && std::isfinite(point.distance) && std::isfinite(point.speed);
  }
  return finite;
}

// A run whose figures are beyond a double: its masses and no more.
Acceleration OutOfRange(Acceleration run) {
  Acceleration refused;
  refused.reached.problem = RunProblem::OutOfRange;
  refused.slippingMass = run.slippingMass;
  refused.lockedMass = run.lockedMass;
  return refused;
}

// Where the run passes a speed (km/h), from a start at `startSpeed`.
SpeedMark MarkAt(AccelerationProfile& profile, double speed, double startSpeed) {
  SpeedMark result{.speed = speed};
  if (!(speed > startSpeed)) {
    result.state = MarkState::AtOrBelowStart;
    return result;
  }
  if (const std::optional<RunPoint> at = profile.atSpeed(speed / kPerHour)) {
    result.state = MarkState::Reached;
    result.time = at->time;
    result.distance = at->distance;
  }
  return result;
}

}  // namespace

struct AccelerationModel::Launch {
  SpeedReached reached;
  double slippingMass = 0.0;  // kg
  double lockedMass = 0.0;
  double startSpeed = 0.0;      // m/s
  double lockSpeed = 0.0;       // m/s
  double perEngineSpeed = 0.0;  // road speed per engine speed, m/s per rev/min
  double stallPower = 0.0;      // W at the crankshaft at the stall speed
  bool approached = false;      // the run ends at a speed it only approaches
  bool neverLocks = false;
  double end = 0.0;  // m/s, the speed reached
};

AccelerationModel::AccelerationModel(const BikeInputs& bike)
    : m_bike(bike),
      m_mass(bike.mass),
      m_efficiency(bike.efficiencyPercent / kPercentDivisor),
      m_stallSpeed(bike.stallSpeed),
      m_engineInertia(bike.engineInertia * kInertiaUnit),
      m_wheelInertia(bike.wheelInertia * kInertiaUnit) {
  if (isUsable()) {
    m_stallWheelPower = m_bike.wheelPower(m_stallSpeed).value_or(0.0);
    for (const PowerPoint& point : m_bike.wheelCurve()) {
      m_wheelPowerBound = std::max(m_wheelPowerBound, point.power);
    }
  }
}

// The checks come in the order the tab tells the problems, each on the figures the one before
// it made sure of.
bool AccelerationModel::setUp(Quantity correctedCircumference, Quantity ratio, double startSpeed,
                              Launch& launch) const {
  SpeedReached& reached = launch.reached;
  if (!isUsable()) {
    return false;
  }
  if (!correctedCircumference.isDefined() || !(correctedCircumference.value() > 0)) {
    reached.problem = RunProblem::NoCircumference;
    reached.undefined = correctedCircumference.undefined();
    return false;
  }
  if (!ratio.isDefined() || !(ratio.value() > 0)) {
    reached.problem = RunProblem::NoRatio;
    reached.undefined = ratio.undefined();
    return false;
  }
  const double circumference = correctedCircumference.value();
  const double gear = ratio.value();
  // Road speed per engine speed, m/s per rev/min: v = K·n / (60·R).
  const double perEngineSpeed = circumference / (kMinutesPerHour * gear);
  const double topEngineSpeed = m_bike.topEngineSpeed();
  const double topSpeed = perEngineSpeed * topEngineSpeed;
  const double lockSpeed = perEngineSpeed * m_stallSpeed;
  // 1/r, and k = R/r.
  const double perWheelRadius = 2 * std::numbers::pi / circumference;
  const double engineTurns = gear * perWheelRadius;
  launch.slippingMass = m_mass + m_wheelInertia * perWheelRadius * perWheelRadius;
  launch.lockedMass = launch.slippingMass + m_engineInertia * engineTurns * engineTurns;
  // Every force computed from here on is bounded by these terms: none overflows, none is nan.
  const RoadLoad& road = m_bike.roadLoad();
  const double air = topSpeed + std::fabs(road.headwind());
  const double forceBound = std::fabs(road.rollingAndClimbing()) + road.dragFactor() * air * air +
                            m_wheelPowerBound / lockSpeed;
  if (!(perEngineSpeed > 0) || !std::isfinite(topSpeed * kPerHour) || !std::isfinite(forceBound) ||
      !std::isfinite(launch.lockedMass)) {
    reached.problem = RunProblem::OutOfRange;
    return false;
  }
  launch.perEngineSpeed = perEngineSpeed;
  launch.startSpeed = startSpeed / kPerHour;
  launch.lockSpeed = lockSpeed;
  launch.stallPower = m_stallWheelPower / m_efficiency;
  if (!(launch.startSpeed < topSpeed)) {
    reached.problem = RunProblem::StartNotBelowSpeedReached;
    reached.speed = RoadSpeed(correctedCircumference, ratio, topEngineSpeed).value();
    reached.engineSpeed = topEngineSpeed;
    return false;
  }
  return true;
}

AccelerationModel::Launch AccelerationModel::prepare(Quantity correctedCircumference,
                                                     Quantity ratio, double startSpeed,
                                                     std::vector<DrivePiece>& pieces) const {
  Launch launch;
  pieces.clear();
  if (!setUp(correctedCircumference, ratio, startSpeed, launch)) {
    return launch;
  }
  const RoadLoad& road = m_bike.roadLoad();
  const double perEngineSpeed = launch.perEngineSpeed;
  const double start = launch.startSpeed;
  const double lockSpeed = launch.lockSpeed;
  launch.approached = AddPieces(road, m_bike.wheelCurve(), perEngineSpeed, start,
                                {.from = start,
                                 .to = lockSpeed,
                                 .mass = launch.slippingMass,
                                 .intercept = 0.0,
                                 .slope = m_stallWheelPower / lockSpeed},
                                launch.lockedMass, pieces);
  if (pieces.empty() || !(DriveSurplus(road, pieces.front(), start) > 0)) {
    launch.reached.problem = RunProblem::DoesNotStart;
    launch.reached.speed = startSpeed;
    launch.reached.engineSpeed = start < lockSpeed ? m_stallSpeed : start / perEngineSpeed;
    return launch;
  }
  launch.neverLocks = launch.approached && start < lockSpeed && pieces.size() == 1;
  launch.end = pieces.back().to;
  launch.reached = reachedAt(correctedCircumference, ratio, launch, launch.end / perEngineSpeed);
  return launch;
}

SpeedReached AccelerationModel::reachedAt(Quantity correctedCircumference, Quantity ratio,
                                          const Launch& launch, double endEngineSpeed) const {
  SpeedReached reached{.problem = RunProblem::None};
  if (launch.neverLocks) {
    reached.limit = AccelerationLimit::SlippingClutch;
    reached.speed = launch.end * kPerHour;
    reached.engineSpeed = m_stallSpeed;
  } else if (launch.approached) {
    reached.limit = AccelerationLimit::Power;
    reached.engineSpeed = endEngineSpeed;
    reached.speed = RoadSpeed(correctedCircumference, ratio, endEngineSpeed).value();
  } else {
    reached.limit = m_bike.topLimit() == TopSpeedLimit::EndOfCurve ? AccelerationLimit::EndOfCurve
                                                                   : AccelerationLimit::RevLimiter;
    reached.engineSpeed = m_bike.topEngineSpeed();
    reached.speed = RoadSpeed(correctedCircumference, ratio, reached.engineSpeed).value();
  }
  return reached;
}

SpeedReached AccelerationModel::speedReached(Quantity correctedCircumference, Quantity ratio,
                                             double startSpeed) const {
  std::vector<DrivePiece> pieces;
  return prepare(correctedCircumference, ratio, startSpeed, pieces).reached;
}

LockUp AccelerationModel::lockUpOf(const Gearing& gearing, const Launch& launch,
                                   const SpeedReached& reached, double startSpeed,
                                   AccelerationProfile& profile) const {
  if (!(launch.startSpeed < launch.lockSpeed)) {
    return {.kind = LockUpKind::FromTheStart, .speed = startSpeed};
  }
  if (launch.neverLocks) {
    return {.kind = LockUpKind::Never, .speed = reached.speed};
  }
  const RunPoint lock = profile.atSpeed(launch.lockSpeed).value_or(RunPoint{});
  return {.kind = LockUpKind::AtSpeed,
          // As the speed table gives it.
          .speed = gearing.roadSpeed(m_stallSpeed).value(),
          .time = lock.time,
          .distance = lock.distance,
          // ∫ T(n_s)·(ω_s − k·u)·dt = P(n_s)·∫ (1 − u/v_lock)·dt.
          .heat = launch.stallPower * (lock.time - lock.distance / launch.lockSpeed) /
                  kJoulesPerKilojoule};
}

Acceleration AccelerationModel::accelerate(const Gearing& gearing,
                                           const AccelerationQuestion& question) const {
  Acceleration run;
  if (CheckQuestion(question) != QuestionProblem::None) {
    return run;
  }
  std::vector<DrivePiece> pieces;
  const Launch launch =
      prepare(gearing.correctedCircumference(), gearing.ratio(), question.startSpeed, pieces);
  run.reached = launch.reached;
  run.slippingMass = launch.slippingMass;
  run.lockedMass = launch.lockedMass;
  if (!run.reached.isReached()) {
    return run;
  }
  AccelerationProfile profile(m_bike.roadLoad(), pieces, launch.approached, CapOf(question));

  run.lockUp = lockUpOf(gearing, launch, run.reached, question.startSpeed, profile);
  run.firstMark = MarkAt(profile, kFirstMarkSpeed, question.startSpeed);
  run.targetMark = MarkAt(profile, question.targetSpeed, question.startSpeed);

  const std::array<double, kDistanceMarks> distances{kSixtyFeet, 100.0, kEighthMile,
                                                     question.distance};
  for (std::size_t i = 0; i < distances.size(); ++i) {
    const RunPoint at = profile.atDistance(distances[i]);
    run.distances[i] = {.distance = distances[i], .time = at.time, .speed = at.speed * kPerHour};
  }

  const bool locks = run.lockUp.kind == LockUpKind::AtSpeed;
  run.lockPoint = DrawCurve(profile, std::max(question.distance, kEighthMile),
                            locks ? std::optional(launch.lockSpeed) : std::nullopt, run.curve);
  if (!IsFinite(run)) {
    return OutOfRange(std::move(run));
  }
  return run;
}

TimeOverDistance AccelerationModel::timeOverDistance(Quantity correctedCircumference,
                                                     Quantity ratio,
                                                     const AccelerationQuestion& question) const {
  AccelerationWorkspace workspace;
  return timeOverDistance(correctedCircumference, ratio, question, workspace);
}

TimeOverDistance AccelerationModel::timeOverDistance(Quantity correctedCircumference,
                                                     Quantity ratio,
                                                     const AccelerationQuestion& question,
                                                     AccelerationWorkspace& workspace) const {
  TimeOverDistance result;
  if (CheckQuestion(question) != QuestionProblem::None) {
    return result;
  }
  const Launch launch =
      prepare(correctedCircumference, ratio, question.startSpeed, workspace.pieces);
  result.reached = launch.reached;
  if (!result.reached.isReached()) {
    return result;
  }
  result.lockUp = !(launch.startSpeed < launch.lockSpeed) ? LockUpKind::FromTheStart
                  : launch.neverLocks                     ? LockUpKind::Never
                                                          : LockUpKind::AtSpeed;
  const RoadLoad& road = m_bike.roadLoad();
  const double cap = CapOf(question);
  std::optional<RunPoint> slipping;
  if (launch.startSpeed < launch.lockSpeed) {
    slipping = SlippingAtDistance(road, workspace.pieces.front(), launch.neverLocks, cap,
                                  question.distance);
  }
  RunPoint at;
  if (slipping) {
    at = *slipping;
  } else {
    AccelerationProfile& profile = workspace.profile;
    profile.assign(road, workspace.pieces, launch.approached, cap);
    at = profile.atDistance(question.distance);
  }
  result.time = at.time;
  result.speed = at.speed * kPerHour;
  if (!std::isfinite(result.time) || !std::isfinite(result.speed)) {
    return {.reached = {.problem = RunProblem::OutOfRange}};
  }
  return result;
}

}  // namespace vorlix::core
