#pragma once

#include <optional>

namespace vorlix::core {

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
