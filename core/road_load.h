#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace vorlix::core {

inline constexpr double kStandardGravity = 9.80665;  // m/s²
inline constexpr double kKilometresPerHourPerMetrePerSecond = 3.6;

// A few speeds in m/s, in increasing order.
struct Speeds {
  std::array<double, 4> values{};
  std::size_t count = 0;

  const double* begin() const { return values.data(); }
  const double* end() const { return values.data() + count; }
};

// The power the road and the air take from a bike at a steady road speed v (m/s):
//   P_r(v) = (C_rr·m·g·cos θ + m·g·sin θ)·v + ½·ρ·SCx·(v + w)·|v + w|·v,
// θ = atan(slope / 100), w the headwind in m/s. Written P_r(v) = v·(A + B·(v + w)·|v + w|):
// A is what rolling and climbing take per m/s, B the drag's factor. The bracket grows with v
// (its second term does, the wind only shifts it), which is why, above the speed where it
// turns positive, P_r rises steadily, however the road slopes and the wind blows.
class RoadLoad {
 public:
  constexpr RoadLoad() = default;
  // Mass in kg, slope in %, SCx in m², density in kg/m³, headwind in m/s.
  RoadLoad(double mass, double rolling, double slopePercent, double dragArea, double density,
           double headwind);

  double rollingAndClimbing() const { return m_rollingAndClimbing; }  // A, W per m/s
  double dragFactor() const { return m_dragFactor; }                  // B, W per (m/s)³
  double headwind() const { return m_headwind; }                      // w, m/s
  bool isFinite() const;

  // P_r(v), W.
  double power(double speed) const {
    const double air = speed + m_headwind;
    return m_rollingAndClimbing * speed + m_dragFactor * air * (air < 0 ? -air : air) * speed;
  }
  // P_r'(v), W per m/s: A + B·|v + w|·(3v + w).
  double slope(double speed) const {
    const double air = speed + m_headwind;
    return m_rollingAndClimbing + m_dragFactor * (air < 0 ? -air : air) * (3 * speed + m_headwind);
  }
  // P_r''(v), W per (m/s)²: B·(6v + 4w) with the sign of v + w.
  double bend(double speed) const {
    const double air = speed + m_headwind;
    const double bend = m_dragFactor * (6 * speed + 4 * m_headwind);
    return air < 0 ? -bend : bend;
  }
  // Whether P_r bends upward, or not at all, over [v0, v1] (0 <= v0 <= v1): everywhere with no
  // wind or a headwind; with a tailwind of speed u, below 2u/3 and above u, for between them
  // the push of the wind falls off faster than its pull grows.
  bool isConvexOver(double v0, double v1) const {
    if (!(m_dragFactor > 0) || m_headwind >= 0) {
      return true;
    }
    const double tailwind = -m_headwind;
    return v1 <= 2 * tailwind / 3 || v0 >= tailwind;
  }
  // Whether the road takes ever more power as the speed grows: with no drag, only a road that
  // takes power to roll up it does. Without, any power holds any speed.
  bool limitsSpeed() const { return m_dragFactor > 0 || m_rollingAndClimbing > 0; }
  // For each of `available` watts (0 or more), into `speeds` (as many; it may be the same span),
  // the highest speed they can hold on this road: the speed up to which P_r stays below them,
  // from 0. Infinite where the road does not limit the speed and takes less than they are; 0
  // where it takes no power at any speed and they are 0. The speeds are searched for side by
  // side, which takes less time than one after the other.
  void holdableSpeeds(std::span<const double> available, std::span<double> speeds) const;
  // The speeds v > 0 at which P_r rises by `slope` W per m/s, in increasing order (at most
  // four, two on either side of the speed of a tailwind).
  Speeds speedsOfSlope(double slope) const;
  // The speeds v between `low` and `high` (0 <= low, both ends left out) whose tangent to P_r
  // meets zero speed at the power `intercept` (at most three), in increasing order: there a
  // straight line through (0, intercept) just touches P_r. The tangent at v meets it at
  // P_r(v) − v·P_r'(v) = −2·B·v²·|v + w|, so only a negative intercept has such speeds.
  Speeds tangentSpeeds(double intercept, double low, double high) const;

 private:
  // Where the bracket A + B·(v + w)·|v + w| turns positive, from 0: below it the road takes no
  // power, above it ever more. With drag only.
  double risingSpeed() const;

  double m_rollingAndClimbing = 0.0;
  double m_dragFactor = 0.0;
  double m_headwind = 0.0;
};

}  // namespace vorlix::core
