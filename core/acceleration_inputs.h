#pragma once

#include <optional>

#include "core/top_speed.h"

namespace vorlix::core {

// The centrifugal clutch and the parts that turn with the wheels and the engine: what the
// acceleration needs besides the bike's inputs of the top speed.
struct ClutchInputs {
  // The engine speed at which the clutch's torque equals the engine's at full throttle (rev/min),
  // read on a tachometer with the brake on and the throttle open.
  double stallSpeed = 9000;
  // Moments of inertia as typed, kg·cm² (10⁻⁴ kg·m²): the engine side's (crank, rotor, clutch
  // shoes, bell, pinion) and both wheels' with their tyres, crown and disc.
  double engineInertia = 15;
  double wheelInertia = 250;
};

// Why the clutch's inputs give no acceleration, in the order the tab shows them.
enum class ClutchProblem {
  None,
  StallSpeedNotANumber,
  StallSpeedBelowCurve,   // below the curve's first engine speed
  StallSpeedNotBelowTop,  // at or above the top engine speed (the limiter or the curve's end)
  EngineInertiaNegative,  // below 0 (or not a number)
  WheelInertiaNegative,   // below 0 (or not a number)
  OutOfRange,             // an inertia that is not a finite number
};

// The clutch's inputs against a usable model's curve and top engine speed; None where the model
// is not usable, which says why itself.
ClutchProblem CheckClutch(const ClutchInputs& clutch, const TopSpeedModel& bike);

// What the rider asks of the "Accélération" tab: where the run starts and what it measures.
struct AccelerationQuestion {
  double startSpeed = 0;    // km/h; 0 for a standing start, else a corner's exit speed
  double targetSpeed = 50;  // km/h
  double distance = 100;    // m: the rider's straight
  // The highest acceleration the tyre's grip and a wheelie allow, in g; none: not limited.
  std::optional<double> maxAcceleration;
};

inline constexpr double kLongestDistance = 10000.0;  // m

// Why the tab's own inputs give no answer, in the order the tab shows them.
enum class QuestionProblem {
  None,
  StartSpeedNegative,          // below 0 (or not a number)
  TargetNotAboveStart,         // the target speed at or below the start speed
  DistanceNotPositive,         // 0 or below
  DistanceTooLong,             // above kLongestDistance
  MaxAccelerationNotPositive,  // 0 or below
  OutOfRange,                  // a speed or the cap that is not a finite number
};

QuestionProblem CheckQuestion(const AccelerationQuestion& question);

}  // namespace vorlix::core
