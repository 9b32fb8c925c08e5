/*
 * Checks the four typed inputs of a run and words the refusals. Each rule in acceleration_rules
 * returns one verdict through Either; the two checking functions walk kAccelerationFields and call
 * those rules, one gathering every refusal, the other stopping at the first. A refusal carries the
 * field's index, which QuestionRefusalText needs to pick that field's own wording.
 */
#include "core/acceleration_inputs.h"

#include <cmath>

namespace vorlix::core {
namespace {

// A value that passes its own rule and is not a finite number is out of range.
QuestionProblem Either(bool usable, QuestionProblem refusal, double value) {
  // Comes first because every comparison with nan is false: `usable` would be false too, and the
  // refusal would hide that the text held no number.
  if (std::isnan(value)) {
    return QuestionProblem::NotANumber;
  }
  if (!usable) {
    return refusal;
  }
  return std::isfinite(value) ? QuestionProblem::None : QuestionProblem::OutOfRange;
}

}  // namespace

namespace acceleration_rules {

QuestionProblem StartSpeed(const AccelerationQuestion& question) {
  return Either(question.startSpeed >= 0, QuestionProblem::StartSpeedNegative, question.startSpeed);
}

// A start speed refused holds the target to nothing: its own refusal says what is wrong.
QuestionProblem TargetSpeed(const AccelerationQuestion& question) {
  // With a start of -5 and a target of 20, only the start is refused; a target of 0 is still
  // refused against the 0 used here.
  const double start = StartSpeed(question) == QuestionProblem::None ? question.startSpeed : 0;
  return Either(question.targetSpeed > start, QuestionProblem::TargetNotAboveStart,
                question.targetSpeed);
}

QuestionProblem Distance(const AccelerationQuestion& question) {
  // Nan is let through to Either, which names it NotANumber. Infinity fails the upper bound below,
  // so it comes out as DistanceTooLong, not OutOfRange.
  if (!(question.distance > 0) && !std::isnan(question.distance)) {
    return QuestionProblem::DistanceNotPositive;
  }
  return Either(question.distance <= kLongestDistance, QuestionProblem::DistanceTooLong,
                question.distance);
}

QuestionProblem MaxAcceleration(const AccelerationQuestion& question) {
  if (!question.maxAcceleration) {
    return QuestionProblem::None;
  }
  return Either(*question.maxAcceleration > 0, QuestionProblem::MaxAccelerationNotPositive,
                *question.maxAcceleration);
}

}  // namespace acceleration_rules

std::vector<AccelerationRefusal> CheckEachQuestionField(const AccelerationQuestion& question) {
  std::vector<AccelerationRefusal> refusals;
  for (std::size_t i = 0; i < kAccelerationFields.size(); ++i) {
    if (const QuestionProblem problem = kAccelerationFields[i].check(question);
        problem != QuestionProblem::None) {
      refusals.push_back({.field = i, .problem = problem});
    }
  }
  return refusals;
}

QuestionProblem CheckQuestion(const AccelerationQuestion& question) {
  for (const AccelerationField& field : kAccelerationFields) {
    if (const QuestionProblem problem = field.check(question); problem != QuestionProblem::None) {
      return problem;
    }
  }
  return QuestionProblem::None;
}

std::string QuestionRefusalText(const AccelerationRefusal& refusal) {
  if (refusal.problem == QuestionProblem::NotANumber) {
    return std::string(kAccelerationFields[refusal.field].notANumber);
  }
  for (const QuestionRefusal& known : kQuestionRefusals) {
    if (known.problem == refusal.problem) {
      return std::string(known.message);
    }
  }
  // Reached for None, which has no entry in the table.
  return {};
}

}  // namespace vorlix::core
