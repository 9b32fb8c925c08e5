#include "core/road_load.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "core/sign_change.h"

namespace vorlix::core {
namespace {

constexpr double kPercentToRatio = 100.0;
constexpr double kHalf = 0.5;

void Add(Speeds& speeds, double speed) {
  speeds.values[speeds.count++] = speed;
}

}  // namespace

RoadLoad::RoadLoad(double mass, double rolling, double slopePercent, double dragArea,
                   double density, double headwind)
    : m_headwind(headwind) {
  const double angle = std::atan(slopePercent / kPercentToRatio);
  m_rollingAndClimbing = rolling * mass * kStandardGravity * std::cos(angle) +
                         mass * kStandardGravity * std::sin(angle);
  m_dragFactor = kHalf * density * dragArea;
}

bool RoadLoad::isFinite() const {
  return std::isfinite(m_rollingAndClimbing) && std::isfinite(m_dragFactor) &&
         std::isfinite(m_headwind);
}

double RoadLoad::risingSpeed() const {
  // The bracket A + B·(v + w)·|v + w| is negative below it and grows from 0 above it; P_r is
  // negative or 0 below it (a road that gives power, downhill or with the wind behind) and rises
  // from 0 above.
  const double zeroAt = -m_rollingAndClimbing / m_dragFactor;
  return std::fmax(0.0, -m_headwind + (zeroAt < 0 ? -std::sqrt(-zeroAt) : std::sqrt(zeroAt)));
}

void RoadLoad::holdableSpeeds(std::span<const double> available, std::span<double> speeds) const {
  if (!(m_dragFactor > 0)) {
    for (std::size_t i = 0; i < available.size(); ++i) {
      if (m_rollingAndClimbing > 0) {
        speeds[i] = available[i] / m_rollingAndClimbing;
      } else {
        speeds[i] = available[i] > 0 || m_rollingAndClimbing < 0
                        ? std::numeric_limits<double>::infinity()
                        : 0.0;
      }
    }
    return;
  }
  const double rising = risingSpeed();
  const auto above = [&](double v) { return power(rising + v); };
  // Each speed above `rising` in a bracket [0, hi], hi doubled from 1 m/s until the road takes
  // the power there, or until no double is larger; then searched for. Both a step of each in
  // turn, so that the processor overlaps them.
  struct Holding {
    double target;
    double hi;
    SignChangeSearch search;
    std::size_t index;
  };
  std::vector<Holding> holdings;
  holdings.reserve(available.size());
  for (std::size_t i = 0; i < available.size(); ++i) {
    const double target = available[i];
    if (!(target > 0) || !(above(0.0) < target)) {
      speeds[i] = rising;
    } else {
      holdings.push_back({.target = target, .hi = 1.0, .search = {}, .index = i});
    }
  }
  // Those still doubling first, one that is done making way for the last of them.
  for (std::size_t doubling = holdings.size(); doubling > 0;) {
    for (std::size_t k = 0; k < doubling;) {
      Holding& holding = holdings[k];
      if (above(holding.hi) < holding.target && std::isfinite(holding.hi * 2)) {
        holding.hi *= 2;
        ++k;
      } else {
        std::swap(holding, holdings[--doubling]);
      }
    }
  }
  for (Holding& holding : holdings) {
    holding.search = SignChangeSearch(0.0, holding.hi, above(0.0) - holding.target,
                                      above(holding.hi) - holding.target);
  }
  for (std::size_t searching = holdings.size(); searching > 0;) {
    for (std::size_t k = 0; k < searching;) {
      Holding& holding = holdings[k];
      if (holding.search.done()) {
        speeds[holding.index] = rising + holding.search.result();
        holding = holdings[--searching];
      } else {
        const double v = holding.search.point();
        holding.search.take({above(v) - holding.target, slope(rising + v), bend(rising + v)});
        ++k;
      }
    }
  }
}

Speeds RoadLoad::speedsOfSlope(double slope) const {
  Speeds speeds;
  if (!(m_dragFactor > 0)) {
    return speeds;
  }
  // P_r'(v) = A + B·|v + w|·(3v + w). Above the tailwind's speed (v + w > 0) the equation
  // P_r'(v) = slope is 3v² + 4wv + w² − k = 0 with k = (slope − A) / B; below it, the same
  // with +k.
  const double k = (slope - m_rollingAndClimbing) / m_dragFactor;
  const double w = m_headwind;
  for (const double side : {-1.0, 1.0}) {
    const double discriminant = w * w + side * 3 * k;
    if (!(discriminant >= 0)) {
      continue;
    }
    const double root = std::sqrt(discriminant);
    for (const double v : {(-2 * w - root) / 3, (-2 * w + root) / 3}) {
      const bool onSide = side > 0 ? v + w > 0 : v + w < 0;
      if (onSide && v > 0) {
        Add(speeds, v);
      }
    }
  }
  return speeds;
}

Speeds RoadLoad::tangentSpeeds(double intercept, double low, double high) const {
  Speeds speeds;
  const double target = -intercept;
  if (!(m_dragFactor > 0) || !(target > 0) || !(low < high)) {
    return speeds;
  }
  const double b = m_dragFactor;
  const double w = m_headwind;
  const auto gap = [&](double v) {
    const double air = v + w;
    const double size = air < 0 ? -air : air;
    const double signedV = air < 0 ? -v : v;
    return ValueAndSlope{2 * b * v * v * size - target, 2 * b * v * (2 * size + signedV),
                         2 * b * (2 * size + 4 * signedV)};
  };
  // The gap's first term rises with v, except with a tailwind u = −w: it is 2B·v²·(u − v) below
  // u, which rises from 0 to its peak at 2u/3 and falls back to 0 at u; above u it rises without
  // end. On each piece between those speeds it crosses the target once at most, and does where
  // its ends lie on either side of it.
  std::array<double, 4> ends{};
  std::size_t count = 0;
  ends[count++] = low;
  if (w < 0) {
    for (const double turn : {2 * -w / 3, -w}) {
      if (turn > low && turn < high) {
        ends[count++] = turn;
      }
    }
  }
  ends[count++] = high;
  double gapLo = gap(low).value;
  for (std::size_t j = 0; j + 1 < count; ++j) {
    const double gapHi = gap(ends[j + 1]).value;
    if ((gapLo > 0) != (gapHi > 0)) {
      const double v = FindSignChangeWithSlope(gap, ends[j], ends[j + 1], gapLo, gapHi);
      if (v > low && v < high) {
        Add(speeds, v);
      }
    }
    gapLo = gapHi;
  }
  return speeds;
}

}  // namespace vorlix::core
