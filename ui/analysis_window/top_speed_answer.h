#pragma once

#include <array>
#include <span>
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

// `ranked` is the number, 1 or 2, of the configuration whose tyre the pairs are ranked on.
TopSpeedAnswer AnswerTopSpeed(const core::TopSpeedInputs& inputs,
                              const std::array<core::Configuration, 2>& configurations, int ranked,
                              std::span<const double> pinions, std::span<const double> crowns);

}  // namespace vorlix::ui
