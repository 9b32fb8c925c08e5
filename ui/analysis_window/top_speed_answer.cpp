#include "ui/analysis_window/top_speed_answer.h"

namespace vorlix::ui {

TopSpeedAnswer AnswerTopSpeed(const core::TopSpeedInputs& inputs,
                              const std::array<core::Configuration, 2>& configurations, int ranked,
                              std::span<const double> pinions, std::span<const double> crowns) {
  TopSpeedAnswer answer(inputs);
  for (std::size_t i = 0; i < configurations.size(); ++i) {
    answer.gearings[i] = core::Gearing(configurations[i]);
  }
  if (!answer.model.isUsable()) {
    return answer;
  }
  for (std::size_t i = 0; i < configurations.size(); ++i) {
    answer.topSpeeds[i] = answer.model.topSpeed(answer.gearings[i]);
    answer.bestRatios[i] = core::FindBestRatio(answer.model, configurations[i].Tyre);
  }
  answer.pairs =
      core::RankPairs(answer.model, configurations[ranked == 2 ? 1 : 0].Tyre, pinions, crowns);
  return answer;
}

}  // namespace vorlix::ui
