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

CurveProblem CheckPoint(const PowerPoint& point, const PowerPoint* before) {
  // Each test is written so that nan fails it.
  if (!std::isfinite(point.engineSpeed)) {
    return CurveProblem::EngineSpeedNotANumber;
  }
  if (!(point.engineSpeed > 0)) {
    return CurveProblem::EngineSpeedNotPositive;
  }
  if (before != nullptr && !(point.engineSpeed > before->engineSpeed)) {
    return CurveProblem::EngineSpeedNotIncreasing;
  }
  if (!std::isfinite(point.power)) {
    return CurveProblem::PowerNotANumber;
  }
  if (!(point.power >= 0)) {
    return CurveProblem::PowerNegative;
  }
  return CurveProblem::None;
}

CurveCheck CheckCurve(std::span<const PowerPoint> points) {
  if (points.size() < 2) {
    return {CurveProblem::TooFewPoints, 0};
  }
  if (points.size() > kMaxCurvePoints) {
    return {.problem = CurveProblem::TooManyPoints, .point = 0, .pointCount = points.size()};
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    const CurveProblem problem = CheckPoint(points[i], i > 0 ? &points[i - 1] : nullptr);
    if (problem != CurveProblem::None) {
      return {.problem = problem, .point = i, .before = i > 0 ? i - 1 : 0};
    }
  }
  return {};
}

namespace {

// A row being typed is refused only for what was typed: a cell that is no number.
std::optional<CurveCheck> CheckRowBeingTyped(const TypedPoint& row, std::size_t index) {
  if (row.engineSpeed && !std::isfinite(*row.engineSpeed)) {
    return CurveCheck{.problem = CurveProblem::EngineSpeedNotANumber, .point = index};
  }
  if (row.power && !std::isfinite(*row.power)) {
    return CurveCheck{.problem = CurveProblem::PowerNotANumber, .point = index};
  }
  return std::nullopt;
}

}  // namespace

TypedCurve ReadTypedCurve(std::span<const TypedPoint> rows) {
  TypedCurve typed;
  std::vector<CurveCheck> points;
  // A point is held to the last one whose engine speed is a number: one that is not says so
  // itself, and says nothing of the order.
  std::optional<std::size_t> lastNumber;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const TypedPoint& row = rows[i];
    if (!row.engineSpeed || !row.power) {
      typed.beingTyped.push_back(i);
      if (const std::optional<CurveCheck> refused = CheckRowBeingTyped(row, i)) {
        points.push_back(*refused);
      }
      continue;
    }
    const PowerPoint point{.engineSpeed = *row.engineSpeed, .power = *row.power};
    const PowerPoint* before = lastNumber ? &typed.points[*lastNumber] : nullptr;
    if (const CurveProblem problem = CheckPoint(point, before); problem != CurveProblem::None) {
      points.push_back(
          {.problem = problem, .point = i, .before = lastNumber ? typed.rows[*lastNumber] : 0});
    }
    if (std::isfinite(point.engineSpeed)) {
      lastNumber = typed.points.size();
    }
    typed.points.push_back(point);
    typed.rows.push_back(i);
  }
  // The count first. Beyond the bound it is said alone, where each of a thousand points could
  // be at fault.
  const CurveCheck count = CheckCurve(typed.points);
  if (count.problem == CurveProblem::TooManyPoints) {
    typed.refusals = {count};
    return typed;
  }
  if (count.problem == CurveProblem::TooFewPoints) {
    typed.refusals.push_back(count);
  }
  typed.refusals.insert(typed.refusals.end(), points.begin(), points.end());
  return typed;
}

std::optional<double> Interpolate(std::span<const PowerPoint> points, double engineSpeed) {
  // The range test is negated so that a nan speed gives no power; emptiness comes first because
  // front() and back() need a point.
  if (points.empty() ||
      !(engineSpeed >= points.front().engineSpeed && engineSpeed <= points.back().engineSpeed)) {
    return std::nullopt;
  }
  // The first point at or beyond the engine speed ends the segment that holds it.
  const auto after = std::lower_bound(
      points.begin(), points.end(), engineSpeed,
      [](const PowerPoint& point, double speed) { return point.engineSpeed < speed; });
  // Only the first point's own speed leads here, and no point stands before it to start a segment.
  if (after == points.begin()) {
    return after->power;
  }
  const PowerPoint& a = *(after - 1);
  const PowerPoint& b = *after;
  // Between (2000, 40) and (3000, 60), a speed of 2500 gives 40 + 20 * 0.5 = 50.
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
