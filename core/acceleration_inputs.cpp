#include "core/acceleration_inputs.h"

#include <cmath>

namespace vorlix::core {

// Each rule is written so that nan fails it.
ClutchProblem CheckClutch(const ClutchInputs& clutch, const TopSpeedModel& bike) {
  if (!bike.isUsable()) {
    return ClutchProblem::None;
  }
  if (!std::isfinite(clutch.stallSpeed)) {
    return ClutchProblem::StallSpeedNotANumber;
  }
  if (!(clutch.stallSpeed >= bike.wheelCurve().front().engineSpeed)) {
    return ClutchProblem::StallSpeedBelowCurve;
  }
  if (!(clutch.stallSpeed < bike.topEngineSpeed())) {
    return ClutchProblem::StallSpeedNotBelowTop;
  }
  if (!(clutch.engineInertia >= 0)) {
    return ClutchProblem::EngineInertiaNegative;
  }
  if (!(clutch.wheelInertia >= 0)) {
    return ClutchProblem::WheelInertiaNegative;
  }
  if (!std::isfinite(clutch.engineInertia) || !std::isfinite(clutch.wheelInertia)) {
    return ClutchProblem::OutOfRange;
  }
  return ClutchProblem::None;
}

QuestionProblem CheckQuestion(const AccelerationQuestion& question) {
  if (!(question.startSpeed >= 0)) {
    return QuestionProblem::StartSpeedNegative;
  }
  if (!(question.targetSpeed > question.startSpeed)) {
    return QuestionProblem::TargetNotAboveStart;
  }
  if (!std::isfinite(question.startSpeed) || !std::isfinite(question.targetSpeed)) {
    return QuestionProblem::OutOfRange;
  }
  if (!(question.distance > 0)) {
    return QuestionProblem::DistanceNotPositive;
  }
  if (!(question.distance <= kLongestDistance)) {
    return QuestionProblem::DistanceTooLong;
  }
  if (question.maxAcceleration) {
    if (!(*question.maxAcceleration > 0)) {
      return QuestionProblem::MaxAccelerationNotPositive;
    }
    if (!std::isfinite(*question.maxAcceleration)) {
      return QuestionProblem::OutOfRange;
    }
  }
  return QuestionProblem::None;
}

}  // namespace vorlix::core
