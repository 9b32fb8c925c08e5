#include "core/power_curve.h"

#include <algorithm>
#include <cmath>

namespace vorlix::core {

double WattsPerUnit(PowerUnit unit) {
  switch (unit) {
    case PowerUnit::Kilowatt:
      return kWattsPerKilowatt;
    case PowerUnit::MetricHorsepower:
      return kWattsPerMetricHorsepower;
    case PowerUnit::Horsepower:
      return kWattsPerHorsepower;
  }
  return kWattsPerKilowatt;
}

double ToWatts(double power, PowerUnit unit) {
  return power * WattsPerUnit(unit);
}

double FromWatts(double watts, PowerUnit unit) {
  return watts / WattsPerUnit(unit);
}

CurveCheck CheckCurve(std::span<const PowerPoint> points) {
  if (points.size() < 2) {
    return {CurveProblem::TooFewPoints, 0};
  }
  if (points.size() > kMaxCurvePoints) {
    return {.problem = CurveProblem::TooManyPoints, .point = 0, .pointCount = points.size()};
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    const PowerPoint& point = points[i];
    // Each test is written so that nan fails it.
    if (!std::isfinite(point.engineSpeed)) {
      return {CurveProblem::EngineSpeedNotANumber, i};
    }
    if (!(point.engineSpeed > 0)) {
      return {CurveProblem::EngineSpeedNotPositive, i};
    }
    if (i > 0 && !(point.engineSpeed > points[i - 1].engineSpeed)) {
      return {CurveProblem::EngineSpeedNotIncreasing, i};
    }
    if (!std::isfinite(point.power)) {
      return {CurveProblem::PowerNotANumber, i};
    }
    if (!(point.power >= 0)) {
      return {CurveProblem::PowerNegative, i};
    }
  }
  return {};
}

std::optional<double> Interpolate(std::span<const PowerPoint> points, double engineSpeed) {
  if (points.empty() ||
      !(engineSpeed >= points.front().engineSpeed && engineSpeed <= points.back().engineSpeed)) {
    return std::nullopt;
  }
  // The first point at or beyond the engine speed ends the segment that holds it.
  const auto after = std::lower_bound(
      points.begin(), points.end(), engineSpeed,
      [](const PowerPoint& point, double speed) { return point.engineSpeed < speed; });
  if (after == points.begin()) {
    return after->power;
  }
  const PowerPoint& a = *(after - 1);
  const PowerPoint& b = *after;
  return a.power +
         (b.power - a.power) * ((engineSpeed - a.engineSpeed) / (b.engineSpeed - a.engineSpeed));
}

PowerCurve::PowerCurve(std::span<const PowerPoint> points, PowerUnit unit)
    : m_points(points.begin(), points.end()) {
  for (PowerPoint& point : m_points) {
    point.power = ToWatts(point.power, unit);
  }
}

}  // namespace vorlix::core
