#pragma once

#include <array>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "core/bike_inputs.h"
#include "core/gearing.h"
#include "core/power_curve.h"
#include "core/quantity.h"
#include "core/road_load.h"
#include "core/sign_change.h"

namespace vorlix::core {

inline constexpr double kKilometresPerMile = 1.609344;

constexpr double MilesPerHour(double kilometresPerHour) {
  return kilometresPerHour / kKilometresPerMile;
}

// What sets a configuration's top speed, or why it has none.
enum class TopSpeedLimit {
  Power,       // the power at the wheel falls to what the road takes
  RevLimiter,  // the engine reaches the rev limiter with power to spare
  EndOfCurve,  // it reaches the curve's last point, below the limiter, with power to spare
  // The clutch never locks: the force it passes on while it slips falls to the road's load
  // below the speed where it would lock, and the bike runs on at that speed, the clutch slipping
  // and heating, the engine held at its stall speed.
  SlippingClutch,
  // No top speed: the slipping clutch's force does not exceed what the road takes at rest (a
  // slope too steep), so the bike does not move off.
  DoesNotStart,
  NoCircumference,  // no top speed: the corrected circumference is undefined, 0 or negative
  NoRatio,          // no top speed: the ratio is undefined, 0 or negative
  OutOfRange,       // no top speed: the speeds or the road's power are beyond a double's range
  InputsRefused,    // no top speed: the curve or an input is refused (TopSpeedModel says why)
};

struct TopSpeed {
  TopSpeedLimit limit = TopSpeedLimit::InputsRefused;
  // The top speed (km/h) and the engine speed there (rev/min), where the limit is Power,
  // RevLimiter or EndOfCurve, the speed then being what the speed table shows at that engine
  // speed; for SlippingClutch, the speed the bike runs at and the stall speed; for
  // DoesNotStart, 0 and the stall speed; 0 otherwise.
  double speed = 0.0;
  double engineSpeed = 0.0;
  // For NoCircumference and NoRatio, why the quantity has no value; None where it has one, 0
  // or negative.
  Undefined undefined = Undefined::None;

  // The bike reaches a steady speed, its clutch locked or not.
  bool isReached() const { return clutchLocks() || limit == TopSpeedLimit::SlippingClutch; }
  // It reaches it with its clutch locked, the engine following the road.
  bool clutchLocks() const {
    return limit == TopSpeedLimit::Power || limit == TopSpeedLimit::RevLimiter ||
           limit == TopSpeedLimit::EndOfCurve;
  }
};

// An engine speed and the highest road speed the power at the wheel there holds.
struct HeldSpeed {
  double engineSpeed = 0.0;  // rev/min
  double roadSpeed = 0.0;    // m/s
};

// The inputs checked once and turned into the power at the wheel and the power the road takes,
// for the top speed of any configuration.
//
// The bike holds a steady speed v where the power at the wheel, η·P(n(v)), is above the road's
// P_r(v), and the engine speed is n(v) = 60·R·v / K. At full throttle its centrifugal clutch
// holds the engine at the stall speed n_s while it slips, and the wheel gets η·T(n_s)·R/r (T the
// engine's torque, r = K/(2π)) whatever the road speed: it locks at v_lock = v(n_s) where that
// force still exceeds the road's load F_r = P_r/v, and from there the engine follows the road.
// Speeds below v_lock belong to the slipping clutch, not to the curve: the bike speeds up from
// n_s for as long as the power at the wheel stays above the road's, and its top speed is the
// first speed above v_lock where it falls to it. One that never does runs up to the top engine
// speed, the rev limiter or the curve's last point, whichever comes first. Where the slipping
// force falls to the load first, the clutch never locks and the bike runs at the speed where
// they meet; where it does not exceed the load at rest, the bike does not start. So the usable
// curve starts at n_s: a dip below it no longer stops the bike.
//
// Written c = v / n, the road speed per engine speed that the tyre and the ratio give, the bike
// holds n while c is below h(n) = V(η·P(n)) / n, V(p) being the highest speed p watts hold on
// the road. The model keeps, for each segment of the curve, the lowest h over it (at its ends,
// or where h turns inside it), so that a top speed is searched for only on the segments where
// h comes down to c: the first of them is found among all in a number of steps that grows with
// the logarithm of the curve's points, not with the points.
class TopSpeedModel {
 public:
  explicit TopSpeedModel(const BikeInputs& inputs);

  // The curve's check, then the other inputs'; the model computes only when both pass.
  CurveCheck curveCheck() const { return m_curveCheck; }
  InputProblem inputProblem() const { return m_inputProblem; }
  bool isUsable() const {
    return m_curveCheck.problem == CurveProblem::None && m_inputProblem == InputProblem::None;
  }

  // Where usable: the air's density (kg/m³), the road's power, the top engine speed (the
  // lower of the limiter and the curve's last point) and which of the two it is (RevLimiter
  // where the limiter is at or below the curve's end, EndOfCurve where the curve ends first).
  double airDensity() const { return m_airDensity; }
  const RoadLoad& roadLoad() const { return m_road; }
  double topEngineSpeed() const { return m_topEngineSpeed; }
  TopSpeedLimit topLimit() const { return m_topLimit; }
  // The power at the wheel (W, after the drivetrain's efficiency) over the usable engine
  // speeds: a point at the clutch's stall speed, the curve's points above it up to the top
  // engine speed, and a point there. Between points it is the straight line through them.
  // Empty unless usable.
  std::span<const PowerPoint> wheelCurve() const { return m_wheel; }
  // For each point of wheelCurve, the highest speed its power holds on the road (m/s; see
  // RoadLoad::holdableSpeeds). Empty unless usable.
  std::span<const double> holdableSpeeds() const { return m_holdable; }
  // The engine speeds inside the segments of wheelCurve where h(n) turns, in increasing order,
  // each with its holdable speed (m/s): where the straight line of the wheel's power for some
  // ratio just touches the road's (see RoadLoad::tangentSpeeds). Only a rising segment whose
  // line meets zero engine speed below zero power has such points. Empty unless usable.
  std::span<const HeldSpeed> turns() const { return m_turns; }
  // The power at the wheel at a usable engine speed, W; none outside them.
  std::optional<double> wheelPower(double engineSpeed) const {
    return Interpolate(m_wheel, engineSpeed);
  }

  TopSpeed topSpeed(const Gearing& gearing) const {
    return topSpeed(gearing.correctedCircumference(), gearing.ratio());
  }
  // The top speed with a corrected circumference (m) and a ratio, found to the last bits of a
  // double.
  TopSpeed topSpeed(Quantity correctedCircumference, Quantity ratio) const;
  // The top speeds with one corrected circumference and each of `ratios`, into `topSpeeds` (as
  // many): each what topSpeed gives, in less time than one after the other, for the crossings
  // are searched for side by side.
  void topSpeeds(Quantity correctedCircumference, std::span<const Quantity> ratios,
                 std::span<TopSpeed> topSpeeds) const;

 private:
  // For a segment, the cubic in t = (c − first) · perSpan that gives a first guess at the
  // engine speed of its crossing with c; none (not numbers) where h turns along it.
  struct Guess {
    double first = std::numeric_limits<double>::quiet_NaN();
    double perSpan = std::numeric_limits<double>::quiet_NaN();
    std::array<double, 4> terms{};
  };
  // The guess of a segment from p0 to p1 at the wheel, whose powers hold v0 and v1.
  static Guess guessOn(const RoadLoad& road, const PowerPoint& p0, const PowerPoint& p1, double v0,
                       double v1);

  // The speed each point of the wheel curve holds, and the band of c that holds it clearly.
  void findHoldableSpeeds();
  // For each segment of the wheel curve: where h turns along it, its guess, and the tree of the
  // lowest h that the search walks.
  void indexSegments();

  // Where the power at the wheel falls to the road's on a piece of a segment, with one tyre and
  // ratio, and the search for it.
  struct Crossing;
  // Why there is no top speed whatever the ratio, where there is none with this tyre.
  std::optional<TopSpeed> refusal(Quantity correctedCircumference) const;
  // With a tyre that refusal lets through, the top speed where it takes no walk along the curve;
  // otherwise none, and the crossing's tyre, ratio and c.
  std::optional<TopSpeed> answerOrCrossing(double correctedCircumference, Quantity ratio,
                                           Crossing& crossing) const;
  // Where the clutch does not lock, the speed the bike runs at with it slipping, or that it does
  // not start; c is the road speed per engine speed.
  TopSpeed slipping(double perEngineSpeed) const;
  // The top speed where the power at the wheel never falls to the road's; otherwise none, and
  // the crossing's piece and search.
  std::optional<TopSpeed> walk(Crossing& crossing) const;
  // The surplus of the wheel's power over the road's on the crossing's segment, W, and its
  // slope, W per m/s, at a road speed.
  static ValueAndSlope surplus(const RoadLoad& road, const Crossing& crossing, double roadSpeed);
  TopSpeed reached(const Crossing& crossing) const;
  // The first segment of wheelCurve from `from` on over which h comes down to c or below, give
  // or take a rounding; the number of segments where none does.
  std::size_t nextSegmentReaching(std::size_t from, double perEngineSpeed) const;
  // The same, through the tree, for a segment that is not the last.
  std::size_t segmentReachingPast(std::size_t from, double perEngineSpeed) const;
  // Whether the power at the wheel falls to the road's on a segment of wheelCurve, with the
  // crossing's c; where it does, the crossing is set to the first piece where it does.
  bool fallsOn(std::size_t segment, Crossing& crossing) const;
  // The same on a segment where the road's power does not bend upward all along, in the pieces
  // over which the difference is monotonic; atStart is the surplus at its start, or nan.
  bool fallsOnPieces(std::size_t segment, double atStart, Crossing& crossing) const;
  // Sets the crossing's search on a piece [lo, hi] of a segment, the surplus at its ends atLo
  // (positive) and atHi (not), from the segment's guess; either may be nan where it is not
  // worked out, which the search then does if it needs it.
  void search(std::size_t segment, double lo, double hi, double atLo, double atHi,
              Crossing& crossing) const;

  CurveCheck m_curveCheck;
  InputProblem m_inputProblem = InputProblem::None;
  double m_airDensity = 0.0;
  RoadLoad m_road;
  std::vector<PowerPoint> m_wheel;
  std::vector<double> m_holdable;
  std::vector<HeldSpeed> m_turns;
  std::vector<Guess> m_guesses;  // one for each segment of m_wheel
  // For each point of m_wheel, c at or below which the power there is held by far more than any
  // rounding, and above which it clearly is not: h a little below and a little above.
  struct HeldBand {
    double held = 0.0;
    double notHeld = std::numeric_limits<double>::infinity();
  };
  std::vector<HeldBand> m_bands;
  // A tree of the lowest h over the segments, a little below it: m_lowest[m_leaves + i] for
  // segment i (infinite past the last one), and each node before the leaves the lower of its
  // two children's, m_lowest[1] the lowest of all.
  std::vector<double> m_lowest;
  std::size_t m_leaves = 0;
  double m_topEngineSpeed = 0.0;
  // Its part of the speed table's road speed there, 60 × (n / 1000), the same for every tyre
  // and ratio.
  double m_topEngineSpeedFactor = 0.0;
  // The terms the road's power and the wheel's are bounded by: |A| (W per m/s), |w| (m/s) and
  // the largest power at the wheel (W).
  double m_rollingSize = 0.0;
  double m_headwindSize = 0.0;
  double m_wheelPowerBound = 0.0;
  TopSpeedLimit m_topLimit = TopSpeedLimit::RevLimiter;
};

}  // namespace vorlix::core
