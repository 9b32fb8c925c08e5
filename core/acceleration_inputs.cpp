#include "core/acceleration_inputs.h"

#include <cmath>

namespace vorlix::core {

// Each rule is written so that nan fails it.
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
