#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/bike_inputs.h"
#include "core/drag_calibration.h"
#include "core/gearing.h"
#include "core/top_speed.h"
#include "core/top_speed_search.h"
#include "core/transmission.h"

namespace vorlix::core {

// A top speed measured on one configuration, from which the drag is calibrated.
struct MeasuredTopSpeed {
  int configuration = 1;  // 1 or 2
  double speed = 0.0;     // km/h
};

// What the top speed is asked from: the bike, both configurations as the main window reads
// them, the configuration whose tyre the pairs are ranked on, the tooth counts of the lists, and
// the top speed measured, where the rider typed one.
struct TopSpeedQuestion {
  BikeInputs bike;
  std::array<Configuration, 2> configurations;  // configuration 1 first
  int ranked = 1;               // the configuration, 1 or 2, whose tyre the pairs are ranked on
  std::vector<double> pinions;  // the lists' tooth counts, as the finder takes them
  std::vector<double> crowns;
  std::optional<MeasuredTopSpeed> measured;
};

// Everything the top speed answers, computed again on each change: the model, both
// configurations' top speeds and best ratios, every pair of the lists ranked on the tyre of the
// configuration chosen, and the SCx that gives the speed measured. Each is what the refusals
// leave where the model is not usable.
struct TopSpeedAnswer {
  explicit TopSpeedAnswer(const BikeInputs& bike) : model(bike) {}

  TopSpeedModel model;
  std::array<Gearing, 2> gearings;  // configuration 1 first, as the other arrays
  std::array<TopSpeed, 2> topSpeeds;
  std::array<BestRatio, 2> bestRatios;
  std::vector<PairTopSpeed> pairs;
  std::optional<DragCalibration> drag;  // none where no speed was measured
};

TopSpeedAnswer AnswerTopSpeed(const TopSpeedQuestion& question);

}  // namespace vorlix::core
