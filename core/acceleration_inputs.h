#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  NotANumber,                  // a field's text holds no number (nan): said in its own words
  StartSpeedNegative,          // below 0
  TargetNotAboveStart,         // the target speed at or below the start speed
  DistanceNotPositive,         // 0 or below
  DistanceTooLong,             // above kLongestDistance
  MaxAccelerationNotPositive,  // 0 or below
  OutOfRange,                  // a speed, the distance or the cap that is not a finite number
};

// One of the tab's own inputs: the key the window keeps it under, its rule, which gives the
// refusal of a value the run cannot take and None for one it can (the target is held to the
// start speed), and what the rider is told when its text holds no number. A rule is written so
// that nan fails it.
struct AccelerationField {
  std::string_view key;
  QuestionProblem (*check)(const AccelerationQuestion& question);
  std::string_view notANumber;
  // The input in the question, none for a cap left empty, and the same set.
  std::optional<double> (*get)(const AccelerationQuestion& question);
  void (*set)(AccelerationQuestion& question, double value);
};

namespace acceleration_rules {

QuestionProblem StartSpeed(const AccelerationQuestion& question);
QuestionProblem TargetSpeed(const AccelerationQuestion& question);
QuestionProblem Distance(const AccelerationQuestion& question);
QuestionProblem MaxAcceleration(const AccelerationQuestion& question);

}  // namespace acceleration_rules

namespace acceleration_values {

inline std::optional<double> StartSpeed(const AccelerationQuestion& question) {
  return question.startSpeed;
}
inline std::optional<double> TargetSpeed(const AccelerationQuestion& question) {
  return question.targetSpeed;
}
inline std::optional<double> Distance(const AccelerationQuestion& question) {
  return question.distance;
}
inline std::optional<double> MaxAcceleration(const AccelerationQuestion& question) {
  return question.maxAcceleration;
}
inline void SetStartSpeed(AccelerationQuestion& question, double value) {
  question.startSpeed = value;
}
inline void SetTargetSpeed(AccelerationQuestion& question, double value) {
  question.targetSpeed = value;
}
inline void SetDistance(AccelerationQuestion& question, double value) {
  question.distance = value;
}
inline void SetMaxAcceleration(AccelerationQuestion& question, double value) {
  question.maxAcceleration = value;
}

}  // namespace acceleration_values

// The tab's own inputs, in the order the tab shows them and checks them. The cap may be left
// empty, which is no cap, not a text with no number.
// clang-format off
inline constexpr std::array<AccelerationField, 4> kAccelerationFields{{
    {"acceleration/startSpeed",      acceleration_rules::StartSpeed,      "La vitesse de départ n'est pas un nombre.",
     acceleration_values::StartSpeed,      acceleration_values::SetStartSpeed},
    {"acceleration/targetSpeed",     acceleration_rules::TargetSpeed,     "La vitesse visée n'est pas un nombre.",
     acceleration_values::TargetSpeed,     acceleration_values::SetTargetSpeed},
    {"acceleration/distance",        acceleration_rules::Distance,        "La distance n'est pas un nombre.",
     acceleration_values::Distance,        acceleration_values::SetDistance},
    {"acceleration/maxAcceleration", acceleration_rules::MaxAcceleration, "L'accélération maximale n'est pas un nombre.",
     acceleration_values::MaxAcceleration, acceleration_values::SetMaxAcceleration},
}};
// clang-format on

// What the rider is told of each refusal but NotANumber, which each field words itself.
struct QuestionRefusal {
  QuestionProblem problem;
  std::string_view message;
};
// clang-format off
inline constexpr std::array<QuestionRefusal, 6> kQuestionRefusals{{
    {QuestionProblem::StartSpeedNegative,         "La vitesse de départ ne peut pas être négative : 0 pour un départ arrêté."},
    {QuestionProblem::TargetNotAboveStart,        "La vitesse visée doit dépasser la vitesse de départ."},
    {QuestionProblem::DistanceNotPositive,        "La distance doit être supérieure à zéro."},
    {QuestionProblem::DistanceTooLong,            "La distance doit rester d'au plus 10 000 m."},
    {QuestionProblem::MaxAccelerationNotPositive, "L'accélération maximale doit être supérieure à zéro, ou rester vide pour ne pas la limiter."},
    {QuestionProblem::OutOfRange,                 "Ces valeurs dépassent les limites du calcul."},
}};
// clang-format on

// A field refused, by its place in kAccelerationFields, and why.
struct AccelerationRefusal {
  std::size_t field = 0;
  QuestionProblem problem = QuestionProblem::None;
};
// Every refusal of the tab's own inputs, field by field; none where the run can take them all.
std::vector<AccelerationRefusal> CheckEachQuestionField(const AccelerationQuestion& question);
// The first of them, which is what the run goes by.
QuestionProblem CheckQuestion(const AccelerationQuestion& question);
// The rider's words for a field refused.
std::string QuestionRefusalText(const AccelerationRefusal& refusal);

}  // namespace vorlix::core
