#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace vorlix::core {

// The units a power is typed in. The metric horsepower is what the French interface calls "ch".
enum class PowerUnit {
  Kilowatt,
  MetricHorsepower,  // 735.49875 W
  Horsepower,        // 745.69987 W, the mechanical horsepower
};

inline constexpr double kWattsPerKilowatt = 1000.0;
inline constexpr double kWattsPerMetricHorsepower = 735.49875;
inline constexpr double kWattsPerHorsepower = 745.69987;

double WattsPerUnit(PowerUnit unit);
// A power in the unit, in watts, and back.
double ToWatts(double power, PowerUnit unit);
double FromWatts(double watts, PowerUnit unit);

// One point of an engine's power curve at the crankshaft.
struct PowerPoint {
  double engineSpeed = 0.0;  // rev/min
  double power = 0.0;        // in the curve's unit
};

// The most points a curve holds. A dyno sheet gives tens to a few hundred; the bound keeps what
// a curve costs the top speed search, and what a file can make the program read, small.
inline constexpr std::size_t kMaxCurvePoints = 1000;

// Why a list of points is not a power curve. The count of points is checked first; then the
// points in their order, each for its engine speed, then its power, so that the first point at
// fault is the one named.
enum class CurveProblem {
  None,
  TooFewPoints,              // fewer than two points
  TooManyPoints,             // more than kMaxCurvePoints
  EngineSpeedNotANumber,     // not a finite number
  EngineSpeedNotPositive,    // zero or negative
  EngineSpeedNotIncreasing,  // not above the one of the point before
  PowerNotANumber,           // not a finite number
  PowerNegative,
};

struct CurveCheck {
  CurveProblem problem = CurveProblem::None;
  std::size_t point = 0;       // index of the point at fault; 0 for TooFewPoints, TooManyPoints
  std::size_t pointCount = 0;  // for TooManyPoints: how many points the curve holds
};

CurveCheck CheckCurve(std::span<const PowerPoint> points);

// The power at an engine speed on the straight line between the two points around it; none
// outside the first and last points. The points must pass CheckCurve.
std::optional<double> Interpolate(std::span<const PowerPoint> points, double engineSpeed);

// A checked power curve, in watts. Between two points the power is the straight line through
// them; before the first point and after the last the curve says nothing.
class PowerCurve {
 public:
  // The points must pass CheckCurve; their powers are in `unit`.
  PowerCurve(std::span<const PowerPoint> points, PowerUnit unit);

  // The points, powers in watts.
  std::span<const PowerPoint> points() const { return m_points; }
  double firstEngineSpeed() const { return m_points.front().engineSpeed; }
  double lastEngineSpeed() const { return m_points.back().engineSpeed; }
  // Power in watts at an engine speed; none outside the first and last points.
  std::optional<double> power(double engineSpeed) const {
    return Interpolate(m_points, engineSpeed);
  }

 private:
  std::vector<PowerPoint> m_points;
};

}  // namespace vorlix::core
