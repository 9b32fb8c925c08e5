#pragma once

#include <cstddef>
#include <vector>

#include "core/bike_inputs.h"
#include "core/power_curve.h"
#include "core/ride_log_fit_inertia.h"
#include "core/ride_log_fit_phases.h"
#include "core/ride_log_fit_problem.h"
#include "core/ride_log_fit_stall.h"
#include "core/ride_log_fit_track.h"

namespace vorlix::core {

// The engine's power curve from the full-throttle rises after the launches, the clutch locked:
// there the wheel's force drives the bike and its rotating parts against the road,
//   P = (m_eq·dv/dt + F_r(v))·v / η,  m_eq = m + J_w/r² + J_e·k²,
//   F_r(v) = C_rr·m·g·cos θ + m·g·sin θ + ½·ρ·SCx·(v + w)·|v + w|,
// with v and dv/dt those of the lines fitted to the speeds and to the engine speeds, which give
// the road speed too while the clutch is locked (LockedLines), and the road and the air as typed.
// One run cannot tell power from drag: the curve is only as right as C_rr and SCx are (typed,
// or fitted from a coast first).
//
// The samples are gathered by engine speed into bins kCurveStep wide around its multiples; each
// bin of kMinBinSamples or more gives its mean power at its mean engine speed, and the curve's
// points, kCurveStep apart from the lowest to the highest multiple of it that a bin's samples
// lie on both sides of, are read on the straight lines through those. The samples within
// kLimiterMargin of the rev limiter are left out: the limiter cuts the power there. Too noisy
// where the points' standard errors, from the scatter of the speeds about their lines, are more
// than kMaxPowerShare of their powers, at the median.
inline constexpr double kCurveStep = 500;  // rev/min
inline constexpr std::size_t kMinBinSamples = 3;
inline constexpr double kLimiterMargin = 0.01;
inline constexpr double kMaxPowerShare = 0.15;

struct CurveFit {
  RideLogFitProblem problem = RideLogFitProblem::None;
  // What "Appliquer" puts in place of the curve: rev/min, power in `unit`, the bike's.
  std::vector<PowerPoint> curve;
  PowerUnit unit = PowerUnit::Kilowatt;
  // The road's numbers the curve was computed with, to say so beside it.
  double rolling = 0;
  double dragArea = 0;  // m²
  std::size_t samples = 0;
};

// The curve starts at the stall speed the log gives, where it gives one below the first of those
// points: while the clutch slips at full throttle the engine turns at its stall speed and the
// clutch passes on all its torque, so the launches' force at the wheel,
//   F = m_s·dv/dt + F_r(v),  m_s = m + J_w/r²,
// is the same all along, and P(n_s) = F·v_lock/η with v_lock = K·n_s/(60·R). The point stands at
// the stall speed's whole rev/min below it: the stall speed the fit writes, rounded, is then
// never below the curve's first point, as the bike's inputs require. Its power is the weighed
// mean over the launches' samples from kStallFromSpeed on, each weighed as the rises' are.
//
// Reads every number of the bike but its curve and, for the limiter, its rev limit (none where
// it is not above 0); the clutch's inertias, not its stall speed, at `circumference` (m, the
// measured one where there is one) and `ratio`; the stall speed from `stall`, where it has one.
CurveFit FitCurve(const RideLogTrack& track, const RideLogPhases& phases, const BikeInputs& bike,
                  double circumference, double ratio, const StallSpeedFit& stall);

}  // namespace vorlix::core
