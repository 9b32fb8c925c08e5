#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/acceleration.h"
#include "core/acceleration_inputs.h"
#include "core/bike_inputs.h"
#include "core/gearing.h"
#include "core/transmission.h"

namespace vorlix::core {

// The decimals a time is shown with, in seconds.
inline constexpr int kTimeDecimals = 2;

// One pinion and crown pair and its run over the typed distance.
struct PairAcceleration {
  GearSpec gear;
  TimeOverDistance run;
};

// Every pair of a pinion and a crown from the two lists (taken as FindGears takes them: each
// positive count once, at its first place) with its time over the question's distance on the
// tyre, quickest first; times equal to 0.01 s, as the tab shows them, by the smaller pinion,
// then the smaller crown. Pairs with no run (one that does not start, or starts at or above
// its top speed) come last, in the lists' order, pinion first.
std::vector<PairAcceleration> RankPairsByTime(const AccelerationModel& model,
                                              const AccelerationQuestion& question,
                                              const TyreSpec& tyre, std::span<const double> pinions,
                                              std::span<const double> crowns);

// What the tab answers from: the bike's inputs, the clutch's, its own, and what it reads of the
// main window.
struct AccelerationTabQuestion {
  BikeInputs bike;
  ClutchInputs clutch;
  AccelerationQuestion question;
  std::array<Configuration, 2> configurations;  // configuration 1 first
  int ranked = 1;               // the configuration, 1 or 2, whose tyre the pairs are ranked on
  std::vector<double> pinions;  // the lists' tooth counts, as the finder takes them
  std::vector<double> crowns;
};

// Everything "Accélération" shows, computed again on each keystroke: the model, both
// configurations' runs with their charts' curves, and every pair of the lists ranked on the
// tyre of the configuration chosen. Where the bike's, the clutch's or the tab's own inputs are
// refused (model.bike(), model.clutchProblem() and questionProblem say why), the runs say
// InputsRefused and there are no pairs.
struct AccelerationTabAnswer {
  AccelerationTabAnswer(const BikeInputs& bike, const ClutchInputs& clutch) : model(bike, clutch) {}

  AccelerationModel model;
  QuestionProblem questionProblem = QuestionProblem::None;
  std::array<Gearing, 2> gearings;
  std::array<Acceleration, 2> runs;
  std::vector<PairAcceleration> pairs;
};

AccelerationTabAnswer AnswerAccelerationTab(const AccelerationTabQuestion& question);

}  // namespace vorlix::core
