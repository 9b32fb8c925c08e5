#include "core/top_speed.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/sign_change.h"
#include "core/transmission.h"

namespace vorlix::core {
namespace {

// A speed below this fraction of a holdable speed under it is held whatever the rounding of the
// powers: the road's power there is short of the wheel's by that fraction of it, or more.
constexpr double kClearlyHeld = 1e-9;

// The usable part of a checked curve at the wheel: its points below the top engine speed and
// one at it, each power times the efficiency.
std::vector<PowerPoint> WheelCurve(const PowerCurve& curve, double topEngineSpeed,
                                   double efficiency) {
  std::vector<PowerPoint> wheel;
  for (const PowerPoint& point : curve.points()) {
    if (point.engineSpeed >= topEngineSpeed) {
      break;
    }
    wheel.push_back({point.engineSpeed, efficiency * point.power});
  }
  wheel.push_back({topEngineSpeed, efficiency * curve.power(topEngineSpeed).value_or(0.0)});
  return wheel;
}

TopSpeed Reached(TopSpeedLimit limit, Quantity circumference, Quantity ratio, double engineSpeed) {
  return {.limit = limit,
          .speed = RoadSpeed(circumference, ratio, engineSpeed).value(),
          .engineSpeed = engineSpeed};
}

}  // namespace

TopSpeedModel::TopSpeedModel(const BikeInputs& inputs) : m_curveCheck(CheckCurve(inputs.curve)) {
  if (m_curveCheck.problem != CurveProblem::None) {
    return;
  }
  m_inputProblem = CheckBikeInputs(inputs);
  if (m_inputProblem != InputProblem::None) {
    return;
  }
  const Air air = AirAt(inputs.altitude, inputs.temperature);
  const PowerCurve curve(inputs.curve, inputs.powerUnit);
  const double topEngineSpeed = std::min(curve.lastEngineSpeed(), inputs.revLimit);
  m_topLimit = inputs.revLimit <= curve.lastEngineSpeed() ? TopSpeedLimit::RevLimiter
                                                          : TopSpeedLimit::EndOfCurve;
  m_wheel = WheelCurve(curve, topEngineSpeed, inputs.efficiencyPercent / kPercentDivisor);
  m_road = RoadLoad(inputs.mass, inputs.rolling, inputs.slopePercent, inputs.dragArea, air.density,
                    inputs.headwind / kKilometresPerHourPerMetrePerSecond);
  m_wheelPowerBound = 0.0;
  for (const PowerPoint& point : m_wheel) {
    m_wheelPowerBound = std::max(m_wheelPowerBound, point.power);
  }
  if (!std::isfinite(m_wheelPowerBound) || !m_road.isFinite()) {
    m_inputProblem = InputProblem::OutOfRange;
    m_wheel.clear();
    return;
  }
  m_airDensity = air.density;
  m_holdable.reserve(m_wheel.size());
  for (const PowerPoint& point : m_wheel) {
    m_holdable.push_back(m_road.holdableSpeed(point.power));
  }
}

TopSpeed TopSpeedModel::topSpeed(Quantity correctedCircumference, Quantity ratio) const {
  if (!isUsable()) {
    return {.limit = TopSpeedLimit::InputsRefused};
  }
  if (!correctedCircumference.isDefined() || !(correctedCircumference.value() > 0)) {
    return {.limit = TopSpeedLimit::NoCircumference,
            .undefined = correctedCircumference.undefined()};
  }
  if (!ratio.isDefined() || !(ratio.value() > 0)) {
    return {.limit = TopSpeedLimit::NoRatio, .undefined = ratio.undefined()};
  }
  // Road speed per engine speed, m/s per rev/min: v = K·n / (60·R).
  const double perEngineSpeed = correctedCircumference.value() / (kMinutesPerHour * ratio.value());
  // Every power computed below is bounded by these terms: none overflows, none is nan.
  const double topRoadSpeed = perEngineSpeed * topEngineSpeed();
  const double air = topRoadSpeed + std::fabs(m_road.headwind());
  const double powerBound =
      (std::fabs(m_road.rollingAndClimbing()) + m_road.dragFactor() * air * air) * topRoadSpeed +
      m_wheelPowerBound;
  if (!(perEngineSpeed > 0) || !std::isfinite(powerBound)) {
    return {.limit = TopSpeedLimit::OutOfRange};
  }

  const PowerPoint& first = m_wheel.front();
  if (!(first.power - m_road.power(perEngineSpeed * first.engineSpeed) > 0)) {
    return Reached(TopSpeedLimit::LowestSpeedNotHeld, correctedCircumference, ratio,
                   first.engineSpeed);
  }
  const auto powerLimited = [&](double roadSpeed) {
    return Reached(TopSpeedLimit::Power, correctedCircumference, ratio, roadSpeed / perEngineSpeed);
  };
  // Where the road's power bends upward at every speed (no tailwind) and grows without end, the
  // difference is concave over each segment: a segment whose end the power there holds clearly
  // (below its holdable speed by far more than any rounding) has no crossing, nor has any before
  // it, and the search starts past them. Most gearings cross on the curve's last segments.
  std::size_t start = 0;
  if (m_road.limitsSpeed() && m_road.isConvexOver(0, topRoadSpeed)) {
    while (start + 1 < m_wheel.size() && perEngineSpeed * m_wheel[start + 1].engineSpeed <
                                             m_holdable[start + 1] * (1 - kClearlyHeld)) {
      ++start;
    }
  }
  for (std::size_t i = start; i + 1 < m_wheel.size(); ++i) {
    const double v0 = perEngineSpeed * m_wheel[i].engineSpeed;
    const double v1 = perEngineSpeed * m_wheel[i + 1].engineSpeed;
    if (!(v1 > v0)) {
      continue;
    }
    // Over the segment the power at the wheel is a straight line in v, the road's a cubic on
    // either side of the tailwind's speed: their difference is monotonic between the speeds
    // where the road's power rises as steeply as the line (and the tailwind's speed, where the
    // cubic changes). Each such piece holds at most one crossing, found where the difference
    // at its end is no longer positive; the pieces are taken in order, so it is the first.
    // Where the road's power bends upward over the whole segment, as it does everywhere
    // without a tailwind, the difference is concave: positive at both ends, it is positive
    // between them, and otherwise it crosses once, so the segment is one piece.
    const double p0 = m_wheel[i].power;
    const double slope = (m_wheel[i + 1].power - p0) / (v1 - v0);
    const auto surplus = [&](double v) { return p0 + slope * (v - v0) - m_road.power(v); };
    std::array<double, 7> ends{};
    std::size_t count = 0;
    ends[count++] = v0;
    // Kept in order as they come: a handful of speeds.
    const auto addInside = [&](double v) {
      if (!(v > v0 && v < v1)) {
        return;
      }
      std::size_t at = count++;
      for (; at > 0 && ends[at - 1] > v; --at) {
        ends[at] = ends[at - 1];
      }
      ends[at] = v;
    };
    if (!m_road.isConvexOver(v0, v1)) {
      addInside(-m_road.headwind());
      for (const double v : m_road.speedsOfSlope(slope)) {
        addInside(v);
      }
    }
    ends[count++] = v1;
    for (std::size_t j = 0; j + 1 < count; ++j) {
      // The segment before ended with a surplus; the line of this one may start a rounding
      // below it.
      if (!(surplus(ends[j]) > 0)) {
        return powerLimited(ends[j]);
      }
      if (!(surplus(ends[j + 1]) > 0)) {
        return powerLimited(FindSignChange(surplus, ends[j], ends[j + 1]));
      }
    }
  }
  return Reached(m_topLimit, correctedCircumference, ratio, topEngineSpeed());
}

}  // namespace vorlix::core
