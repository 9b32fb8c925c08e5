#pragma once

#include <array>
#include <vector>

#include "core/gearing.h"
#include "core/top_speed.h"
#include "core/top_speed_inputs.h"
#include "core/top_speed_search.h"
#include "core/transmission.h"

namespace vorlix::ui {

// Everything "Vitesse de pointe" shows, computed again on each keystroke: the model, both
// configurations' top speeds and best ratios, and every pair of the lists ranked on the tyre of
// the configuration chosen. Nothing of Qt, so that the benchmark measures the same work.
struct TopSpeedAnswer {
  explicit TopSpeedAnswer(const core::TopSpeedInputs& inputs) : model(inputs) {}

  core::TopSpeedModel model;
  // Configuration 1 first. Each is what the refusals leave where the model is not usable.
  std::array<core::Gearing, 2> gearings;
  std::array<core::TopSpeed, 2> topSpeeds;
  std::array<core::BestRatio, 2> bestRatios;
  std::vector<core::PairTopSpeed> pairs;
};

// What the tab answers from: its own inputs and what it reads of the main window.
struct TopSpeedQuestion {
  core::TopSpeedInputs inputs;
  std::array<core::Configuration, 2> configurations;  // configuration 1 first
  int ranked = 1;               // the configuration, 1 or 2, whose tyre the pairs are ranked on
  std::vector<double> pinions;  // the lists' tooth counts, as the finder takes them
  std::vector<double> crowns;
};

TopSpeedAnswer AnswerTopSpeed(const TopSpeedQuestion& question);

}  // namespace vorlix::ui
