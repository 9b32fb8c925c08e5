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
  std::size_t before = 0;      // for EngineSpeedNotIncreasing: the point it must pass
};

CurveCheck CheckCurve(std::span<const PowerPoint> points);
// Why one point cannot stand in a curve after `before` (none for the first), or None.
CurveProblem CheckPoint(const PowerPoint& point, const PowerPoint* before);

// A row of the curve's table as the rider types it: each cell's number, none while the cell is
// blank; a cell whose text holds no number reads as nan.
struct TypedPoint {
  std::optional<double> engineSpeed;
  std::optional<double> power;
};

// The rows of the curve's table read as a curve. A row with a blank cell is a point still being
// typed, not yet a fault: it is left out of the curve, which is made of the other rows, each
// checked against the one before it there.
struct TypedCurve {
  std::vector<PowerPoint> points;       // the rows whose cells are both typed, in order
  std::vector<std::size_t> rows;        // the row each point is on
  std::vector<std::size_t> beingTyped;  // the rows with a blank cell
  // Every refusal, its point and the one it must pass counted in rows: the count of points
  // alone, or each row at fault, the first fault of each; a row being typed is refused only for
  // a cell typed that is not a number. Empty where the curve can be used.
  std::vector<CurveCheck> refusals;
};
TypedCurve ReadTypedCurve(std::span<const TypedPoint> rows);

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
