#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/quadrature.h"
#include "core/road_load.h"

namespace vorlix::core {

// The doubles next to a speed, as std::nextafter gives them, without its call for the positive
// finite speeds of a run.
inline double NextBelow(double speed) {
  if (speed > 0 && std::isfinite(speed)) {
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(speed) - 1);
  }
  return std::nextafter(speed, -INFINITY);
}
inline double NextAbove(double speed) {
  if (speed > 0 && std::isfinite(speed)) {
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(speed) + 1);
  }
  return std::nextafter(speed, INFINITY);
}

// A first guess at the point of [lo, hi] where the distance from lo is `wanted`, of `total` over
// the whole interval, from the distance's slopes at both ends: the cubic through both ends with
// those slopes, read the other way round. Where the run starts from rest, its distance grows as
// the square of the speed at first.
double InverseGuess(double slopeLo, double slopeHi, double lo, double hi, double total,
                    double wanted);

// A stretch of a run over which the force at the wheel is constant (the slipping clutch, or a
// segment of the curve whose power grows in proportion to the speed), the bike one mass, and
// its speed u on one side of a tailwind's: m·du/dt = N(u) with N(u) = a − σ·B·(u + w)², a the
// force less rolling and climbing, σ the sign of u + w. Its time and distance are elementary:
//   t = m·∫ dy / (a − σ·B·y²),  x = m/(2σB)·ln(N(u₀)/N(u)) − w·t,  y = u + w,
// an artanh where N has a root on this side of −w (the speed v∞ where the force falls to the
// road's, whether the stretch reaches it or not), written over the gaps g = v∞ − u, and an atan
// where it has none (the tailwind pushing, the force above rolling and climbing). Without drag
// the acceleration is constant. With no wind the speed at a distance is explicit; with a wind
// it comes from Newton's method on these forms.
class SteadyPull {
 public:
  SteadyPull() = default;
  // `force`: the force at the wheel, N; `side`: σ; speeds in m/s, `from` below `to`, and
  // `approached` where `to` is v∞. Fails (isUsable() false) where the forms do not hold: N not
  // positive over the stretch, or terms beyond a double.
  SteadyPull(const RoadLoad& road, double force, double mass, double side, double from, double to,
             bool approached);

  bool isUsable() const { return m_form != Form::None; }
  // The time and the distance from `from` to a speed in [from, to], below v∞.
  Integrals at(double speed) const;
  // The speed after a distance from `from` (0 or more, below the stretch's own unless it
  // approaches v∞) and the time it takes: {time, speed}.
  Integrals after(double distance) const;
  // The same where the stretch covers the distance before its end; past a speed it approaches,
  // on at that speed. None where the distance lies beyond a speed it reaches. Without wind, from
  // the speed at the distance alone.
  std::optional<Integrals> within(double distance) const;
  // The net force N(u), N.
  double net(double speed) const;

 private:
  enum class Form {
    None,
    Level,   // no drag worth a bit of a: constant acceleration
    Gap,     // N = B·g·(2P − σ·g), P = σ·(v∞ + w) >= 0
    Pushed,  // below the tailwind's speed with a > 0: N = a + B·y², P = √(a/B)
  };

  double time(double speed) const;
  double timeOfGap(double gap) const;
  double distance(double speed, double time) const;
  Integrals solve(double distance) const;
  double speedWithoutWind(double distance) const;
  double timeWithoutWind(double speed, double distance) const;

  Form m_form = Form::None;
  double m_mass = 0.0;
  double m_net = 0.0;   // a
  double m_drag = 0.0;  // B
  double m_wind = 0.0;  // w
  double m_side = 1.0;  // σ
  double m_from = 0.0;
  double m_to = 0.0;
  double m_end = 0.0;    // v∞, for Gap
  double m_reach = 0.0;  // P
  double m_gap = 0.0;    // v∞ − from, for Gap
  double m_startNet = 0.0;
  bool m_approached = false;
};

}  // namespace vorlix::core
