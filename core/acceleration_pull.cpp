#include "core/acceleration_pull.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vorlix::core {
namespace {

// Drag below this share of the force changes no time by a bit: the acceleration is constant.
constexpr double kNegligibleDrag = 1e-18;
// Below this, artanh of the argument is as exact as it is; above it, the same value is taken as
// logarithms of the gaps, which a rounded argument close to 1 would no longer give.
constexpr double kArgumentOfLogs = 0.5;
constexpr int kMaxNewtonSteps = 100;
// A Newton step this small, against the speed (or, towards v∞, against the gap to it), ends the
// search: the first-order correction of the time from there is exact to a rounding.
constexpr double kNewtonStep = 1e-13;
// Below this, a step no shorter than the one before is rounding.
constexpr double kCloseStep = 1e-6;

}  // namespace

double InverseGuess(double slopeLo, double slopeHi, double lo, double hi, double total,
                    double wanted) {
  const double s = std::clamp(wanted / total, 0.0, 1.0);
  const double width = hi - lo;
  double guess = lo + width * s;
  if (!(slopeLo > 0)) {
    guess = lo + width * std::sqrt(s);
  } else if (slopeHi > 0 && std::isfinite(slopeLo) && std::isfinite(slopeHi)) {
    const double s2 = s * s;
    const double s3 = s2 * s;
    guess = (2 * s3 - 3 * s2 + 1) * lo + (s3 - 2 * s2 + s) * total / slopeLo +
            (3 * s2 - 2 * s3) * hi + (s3 - s2) * total / slopeHi;
  }
  return guess > lo && guess < hi ? guess : lo + width * s;
}

SteadyPull::SteadyPull(const RoadLoad& road, double force, double mass, double side, double from,
                       double to, bool approached)
    : m_mass(mass),
      m_net(force - road.rollingAndClimbing()),
      m_drag(road.dragFactor()),
      m_wind(road.headwind()),
      m_side(side < 0 ? -1.0 : 1.0),
      m_from(from),
      m_to(to),
      m_approached(approached) {
  const double a = m_net;
  const double b = m_drag;
  const double w = m_wind;
  const double air = std::max(std::fabs(from + w), std::fabs(to + w));
  if (!(mass > 0) || !std::isfinite(mass) || !std::isfinite(a) || !(to > from) ||
      !std::isfinite(air)) {
    return;
  }
  Form form = Form::None;
  if (!(b > 0) || b * air * air <= kNegligibleDrag * std::fabs(a)) {
    form = a > 0 && !approached ? Form::Level : Form::None;
  } else if (m_side > 0) {
    if (a > 0) {
      m_end = approached ? to : std::sqrt(a / b) - w;
      m_reach = m_end + w;
      form = Form::Gap;
    }
  } else if (a > 0) {
    m_reach = std::sqrt(a / b);
    form = approached ? Form::None : Form::Pushed;
  } else {
    m_end = approached ? to : (a == 0 ? -w : -std::sqrt(-a / b) - w);
    m_reach = -(m_end + w);
    form = Form::Gap;
  }
  if (form == Form::Gap) {
    m_gap = m_end - from;
    // The root must lie past the stretch (or be its end), whatever rounding did to either.
    if (!(m_reach >= 0) || !(m_gap > 0) || !(approached ? m_end == to : m_end > to)) {
      form = Form::None;
    }
  }
  m_form = form;
  m_startNet = net(from);
  if (!(m_startNet > 0) || !std::isfinite(m_startNet) || !(net(approached ? from : to) > 0)) {
    m_form = Form::None;
  }
}

double SteadyPull::net(double speed) const {
  switch (m_form) {
    case Form::Level:
      return m_net;
    case Form::Gap: {
      const double gap = m_end - speed;
      return m_drag * gap * (2 * m_reach - m_side * gap);
    }
    case Form::Pushed: {
      const double air = speed + m_wind;
      return m_net + m_drag * air * air;
    }
    case Form::None:
      break;
  }
  return 0.0;
}

double SteadyPull::timeOfGap(double gap) const {
  const double g0 = m_gap;
  const double g1 = gap;
  const double rise = g0 - g1;
  const double p = m_reach;
  if (p == 0) {
    return m_mass * rise / (m_drag * g0 * g1);
  }
  // artanh(y₁/P) − artanh(y₀/P) written over the gaps, for either side.
  const double argument = p * rise / (p * (g0 + g1) - m_side * g0 * g1);
  if (argument < kArgumentOfLogs) {
    return m_mass / (m_drag * p) * std::atanh(argument);
  }
  return m_mass / (2 * m_drag * p) *
         (std::log(g0 / g1) + std::log((2 * p - m_side * g1) / (2 * p - m_side * g0)));
}

double SteadyPull::time(double speed) const {
  const double rise = speed - m_from;
  switch (m_form) {
    case Form::Level:
      return m_mass * rise / m_net;
    case Form::Gap:
      return timeOfGap(m_end - speed);
    case Form::Pushed: {
      // atan(y₁/P) − atan(y₀/P), both airspeeds negative.
      const double air0 = m_from + m_wind;
      const double air1 = speed + m_wind;
      const double p = m_reach;
      return m_mass / (m_drag * p) * std::atan(rise / (p + air0 * air1 / p));
    }
    case Form::None:
      break;
  }
  return 0.0;
}

double SteadyPull::distance(double speed, double time) const {
  const double rise = speed - m_from;
  if (m_form == Form::Level) {
    return m_mass * rise * (m_from + speed) / (2 * m_net);
  }
  // ln(N(u₀)/N(u)): near u₀ from N(u₀) − N(u) = σ·B·(y − y₀)·(y + y₀), near v∞ from both
  // forces as they are, which the gaps give exactly there.
  const double end = net(speed);
  const double airSum = m_from + speed + 2 * m_wind;
  const double logRatio = end < m_startNet / 2 ? std::log(m_startNet / end)
                                               : std::log1p(m_side * m_drag * rise * airSum / end);
  return m_mass / (2 * m_side * m_drag) * logRatio - m_wind * time;
}

Integrals SteadyPull::at(double speed) const {
  if (!(speed > m_from)) {
    return {};
  }
  const double t = time(speed);
  return {t, distance(speed, t)};
}

Integrals SteadyPull::after(double distance) const {
  if (!(distance > 0)) {
    return {0.0, m_from};
  }
  const double a = m_net;
  if (m_form == Form::Level) {
    const double speed = std::sqrt(m_from * m_from + 2 * a * distance / m_mass);
    const double rise = 2 * a * distance / m_mass / (m_from + speed);
    return {m_mass * rise / a, speed};
  }
  if (m_form == Form::Gap && m_side > 0 && m_wind == 0) {
    const double speed = std::min(speedWithoutWind(distance), m_approached ? m_end : m_to);
    return {timeWithoutWind(speed, distance), speed};
  }
  return solve(distance);
}

// N(u) = N(u₀)·e^(−2B·x/m), so u² = u₀² + N(u₀)/B·(1 − e^(−2B·x/m)); and with
// ln(N(u₀)/N(u)) = 2B·x/m, t = m/(B·P)·ln((P + u)/(P + u₀)) + x/P.
double SteadyPull::speedWithoutWind(double distance) const {
  const double decay = std::expm1(-2 * m_drag * distance / m_mass);
  return std::sqrt(m_from * m_from - m_startNet / m_drag * decay);
}

double SteadyPull::timeWithoutWind(double speed, double distance) const {
  const double p = m_reach;
  return m_mass / (m_drag * p) * std::log1p((speed - m_from) / (p + m_from)) + distance / p;
}

std::optional<Integrals> SteadyPull::within(double distance) const {
  if (m_form == Form::Gap && m_side > 0 && m_wind == 0 && distance > 0) {
    // The speed first: past the stretch's end the time is not needed.
    const double speed = speedWithoutWind(distance);
    if (!m_approached && !(speed < m_to)) {
      return std::nullopt;
    }
    const double held = std::min(speed, m_end);
    return Integrals{timeWithoutWind(held, distance), held};
  }
  if (m_form == Form::Level) {
    const Integrals point = after(distance);
    if (!(point.second < m_to)) {
      return std::nullopt;
    }
    return point;
  }
  const Integrals end = at(m_approached ? NextBelow(m_to) : m_to);
  if (distance < end.second) {
    return solve(distance);
  }
  if (m_approached) {
    return Integrals{end.first + (distance - end.second) / m_to, m_to};
  }
  return std::nullopt;
}

Integrals SteadyPull::solve(double wanted) const {
  double lo = m_from;
  double hi = m_approached ? NextBelow(m_to) : m_to;
  const Integrals end = at(hi);
  if (!(wanted < end.second)) {
    return {end.first + (wanted - end.second) / hi, hi};
  }
  const auto slope = [&](double speed) { return m_mass * speed / net(speed); };
  double z = InverseGuess(slope(lo), slope(hi), lo, hi, end.second, wanted);
  Integrals point = at(z);
  double lastMove = std::numeric_limits<double>::infinity();
  for (int step = 0; step < kMaxNewtonSteps; ++step) {
    const double gap = point.second - wanted;
    if (gap < 0) {
      lo = z;
    } else {
      hi = z;
    }
    const double move = gap / slope(z);
    // Done where the step is down to a few roundings of what sets the distance, or, short
    // already, no longer shrinks: the distance's own rounding is then all that moves it.
    const double size = std::fabs(move);
    const double scale = m_form == Form::Gap ? std::min(z, m_end - z) : z;
    if (size <= kNewtonStep * scale || (size <= kCloseStep * scale && !(size < lastMove))) {
      break;
    }
    lastMove = size;
    double next = z - move;
    if (!(next > lo && next < hi)) {
      lastMove = std::numeric_limits<double>::infinity();
      // Towards v∞ the distance grows as the logarithm of the gap: halve that instead.
      next =
          m_form == Form::Gap ? m_end - std::sqrt((m_end - lo) * (m_end - hi)) : lo + (hi - lo) / 2;
      if (!(next > lo && next < hi)) {
        break;
      }
    }
    z = next;
    point = at(z);
  }
  // To first order from the last point: dt = dx/u.
  return {point.first - (point.second - wanted) / z, z};
}

}  // namespace vorlix::core
