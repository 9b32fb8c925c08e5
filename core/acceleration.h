#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "core/acceleration_inputs.h"
#include "core/acceleration_profile.h"
#include "core/bike_inputs.h"
#include "core/gearing.h"
#include "core/quantity.h"
#include "core/top_speed.h"

namespace vorlix::core {

// The acceleration of a pocket bike at full throttle through a centrifugal clutch.
//
// Notation as in the top speed (top_speed.h): K the corrected circumference (m), r = K/(2π) the
// wheel's radius, R the ratio, k = R/r, n(v) = 60·R·v/K the engine speed at road speed v (m/s),
// P the curve, T(n) = P(n)/(2π·n/60) the engine's torque, η the efficiency, n_top the lower of
// the limiter and the curve's last point and v_top = v(n_top). The road takes
// F_r(v) = C_rr·m·g·cos θ + m·g·sin θ + ½·ρ·SCx·(v + w)·|v + w|.
//
// - The clutch, at full throttle, holds the engine at its stall speed n_s while it slips: the
//   wheel gets F = η·T(n_s)·k whatever the road speed, up to v_lock = K·n_s/(60·R), where it
//   locks. From there the engine follows the road, F = η·T(n(v))·k = η·P(n(v))/v, up to n_top,
//   where the bike holds v_top (the limiter, or the curve's end).
// - The parts that turn count as mass: m_eq = m + J_w/r² while the clutch slips, and
//   m + J_w/r² + J_e·k² once it is locked, J_w being both wheels' inertia with their tyres,
//   crown and disc, J_e the engine side's (crank, rotor, clutch shoes, bell, pinion), typed in
//   kg·cm² (10⁻⁴ kg·m²).
// - dv/dt = min((F − F_r)/m_eq, a_max·g), a_max the cap in g standing for the tyre's grip and a
//   wheelie (none unless typed).
// - The force depends on the speed only, so the time and the distance to a speed are integrals
//   over the speed, t(v) = ∫ du/a(u) and x(v) = ∫ u·du/a(u) from the start speed v₀, taken
//   exactly to a double's rounding (AccelerationProfile); the speed at a distance inverts x(v).
// - The speed reached v∞ is the first speed above v₀ where F ≤ F_r: approached, never reached;
//   the bike then runs on at it. Where F stays above F_r up to v_top, the bike reaches v_top
//   and holds it. Where that first speed lies below v_lock, the clutch never locks: the bike
//   runs on at it with the clutch slipping.
// - The heat the clutch takes until it locks: E = ∫ T(n_s)·(2π·n_s/60 − k·u)·dt over the
//   slipping, which is P(n_s)·(t_lock − x_lock/v_lock).
//
// What it leaves out: the launch itself (the clutch's engagement, the throttle's opening, the
// rider's reaction and weight moving), the wheel spinning or lifting beyond what the cap stands
// for (none unless typed), and the clutch's temperature, which changes its grip and so its
// stall speed.

inline constexpr double kInertiaUnit = 1e-4;     // kg·m² per kg·cm²
inline constexpr double kSixtyFeet = 18.288;     // m
inline constexpr double kEighthMile = 201.168;   // m
inline constexpr double kFirstMarkSpeed = 30.0;  // km/h, the first speed the tab times
inline constexpr double kJoulesPerKilojoule = 1000.0;

// The distances the tab gives a time and a speed at: 60 ft, 100 m, 1/8 mile, and the one typed.
inline constexpr std::size_t kDistanceMarks = 4;

// What sets the speed a run reaches.
enum class AccelerationLimit {
  Power,           // the force at the wheel falls to the road's, the clutch locked
  RevLimiter,      // the engine reaches the limiter with force to spare
  EndOfCurve,      // it reaches the curve's last point, below the limiter
  SlippingClutch,  // the force falls to the road's before the clutch locks
};

// Why a configuration has no run.
enum class RunProblem {
  None,
  InputsRefused,    // the bike's, the clutch's or the tab's own inputs are refused
  NoCircumference,  // the corrected circumference is undefined, 0 or negative
  NoRatio,          // the ratio is undefined, 0 or negative
  OutOfRange,       // a speed, a force or a mass is beyond a double's range
  DoesNotStart,     // at the start speed the force at the wheel is no more than the road's
  StartNotBelowSpeedReached,  // the start speed is at or above the top engine speed's
};

// The speed a run reaches, or why there is no run.
struct SpeedReached {
  RunProblem problem = RunProblem::InputsRefused;
  AccelerationLimit limit = AccelerationLimit::Power;
  // The speed reached (km/h) and the engine speed there (rev/min; the stall speed where the
  // clutch slips). For DoesNotStart, the start speed and the engine speed there; for
  // StartNotBelowSpeedReached, the top engine speed and its speed. 0 otherwise.
  double speed = 0.0;
  double engineSpeed = 0.0;
  Undefined undefined = Undefined::None;  // for NoCircumference and NoRatio

  bool isReached() const { return problem == RunProblem::None; }
};

enum class LockUpKind {
  AtSpeed,       // the clutch locks during the run
  FromTheStart,  // the start speed is at or above v_lock
  Never,         // the bike runs on at the speed reached, the clutch slipping
};

struct LockUp {
  LockUpKind kind = LockUpKind::AtSpeed;
  // For AtSpeed: where it locks (km/h, s, m from the start) and the heat the clutch took until
  // then (kJ). For Never: the speed it slips at, heat 0 (it grows without end). For
  // FromTheStart: the start speed, all else 0.
  double speed = 0.0;
  double time = 0.0;
  double distance = 0.0;
  double heat = 0.0;
};

enum class MarkState {
  Reached,
  AtOrBelowStart,  // the run starts at or above that speed
  NeverReached,    // the run tops out at or below it (SpeedReached says where)
};

// When the run reaches a speed.
struct SpeedMark {
  double speed = 0.0;  // km/h
  MarkState state = MarkState::NeverReached;
  double time = 0.0;      // s from the start, where reached
  double distance = 0.0;  // m from the start, where reached
};

// Where the run has covered a distance: every distance is covered, the bike never stops.
struct DistanceMark {
  double distance = 0.0;  // m
  double time = 0.0;      // s
  double speed = 0.0;     // km/h
};

// One point of the speed against the distance, for the chart.
struct CurvePoint {
  double distance = 0.0;  // m
  double speed = 0.0;     // km/h
};

struct Acceleration {
  SpeedReached reached;       // its problem says whether there is a run at all
  double slippingMass = 0.0;  // m_eq while the clutch slips, kg
  double lockedMass = 0.0;    // and once it is locked
  LockUp lockUp;
  SpeedMark firstMark;   // kFirstMarkSpeed
  SpeedMark targetMark;  // the typed target
  // kSixtyFeet, 100 m, kEighthMile, the typed distance.
  std::array<DistanceMark, kDistanceMarks> distances;
  // The speed against the distance from the start to the longer of the typed distance and
  // kEighthMile, the points in order of distance, with the lock-up among them where the clutch
  // locks during the run (`lockPoint` its index; curve.size() where it does not).
  std::vector<CurvePoint> curve;
  std::size_t lockPoint = 0;
};

// The time over the typed distance alone, for ranking pairs.
struct TimeOverDistance {
  SpeedReached reached;
  LockUpKind lockUp = LockUpKind::AtSpeed;
  double time = 0.0;   // s
  double speed = 0.0;  // km/h at the distance
};

// What one run needs to work in, kept from run to run so that the pairs ranked one after the
// other allocate nothing once the first has.
struct AccelerationWorkspace {
  std::vector<DrivePiece> pieces;
  AccelerationProfile profile;
};

// The bike's inputs, the clutch's, checked once and turned into what every configuration's run
// needs: the top speed's model (curve at the wheel, road and top engine speed) and the clutch.
class AccelerationModel {
 public:
  // The bike's inputs hold the clutch's stall speed and the inertias, checked with the rest.
  explicit AccelerationModel(const BikeInputs& bike);

  const TopSpeedModel& bike() const { return m_bike; }
  bool isUsable() const { return m_bike.isUsable(); }

  // The speed reached from a start speed (km/h, 0 for a standing start), with no run: what the
  // top speed of a bike with this clutch is from rest.
  SpeedReached speedReached(const Gearing& gearing, double startSpeed = 0.0) const {
    return speedReached(gearing.correctedCircumference(), gearing.ratio(), startSpeed);
  }
  SpeedReached speedReached(Quantity correctedCircumference, Quantity ratio,
                            double startSpeed = 0.0) const;

  // The whole run the tab shows for one configuration. The question must pass CheckQuestion
  // (else the run's problem is InputsRefused).
  Acceleration accelerate(const Gearing& gearing, const AccelerationQuestion& question) const;
  TimeOverDistance timeOverDistance(Quantity correctedCircumference, Quantity ratio,
                                    const AccelerationQuestion& question) const;
  TimeOverDistance timeOverDistance(Quantity correctedCircumference, Quantity ratio,
                                    const AccelerationQuestion& question,
                                    AccelerationWorkspace& workspace) const;

 private:
  struct Launch;
  // Sets a launch's speeds and masses for a tyre and ratio; false, with the run's problem said in
  // it, where no run starts from them.
  bool setUp(Quantity correctedCircumference, Quantity ratio, double startSpeed,
             Launch& launch) const;
  // The launch and the pieces of its run.
  Launch prepare(Quantity correctedCircumference, Quantity ratio, double startSpeed,
                 std::vector<DrivePiece>& pieces) const;
  // When the clutch of a run that starts at `startSpeed` (km/h) and reaches `reached` locks,
  // and the heat it takes slipping.
  LockUp lockUpOf(const Gearing& gearing, const Launch& launch, const SpeedReached& reached,
                  double startSpeed, AccelerationProfile& profile) const;
  // What a run that starts reaches, from where its pieces end.
  SpeedReached reachedAt(Quantity correctedCircumference, Quantity ratio, const Launch& launch,
                         double endEngineSpeed) const;

  TopSpeedModel m_bike;
  double m_mass = 0.0;           // kg
  double m_efficiency = 0.0;     // a share, not %
  double m_stallSpeed = 0.0;     // rev/min
  double m_engineInertia = 0.0;  // kg·m²
  double m_wheelInertia = 0.0;   // kg·m²
  // What every configuration shares: the power at the wheel at the stall speed and the largest
  // of the curve's, W.
  double m_stallWheelPower = 0.0;
  double m_wheelPowerBound = 0.0;
};

}  // namespace vorlix::core
