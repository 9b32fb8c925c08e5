/*
 * Builds one answer from one question: first the gearings and calibrated drag, filled in even when
 * the model is unusable, then the top speeds, best ratios and ranked pairs.
 */
#include "core/top_speed_answer.h"

namespace vorlix::core {

TopSpeedAnswer AnswerTopSpeed(const TopSpeedQuestion& question) {
  TopSpeedAnswer answer(question.bike);
  for (std::size_t i = 0; i < question.configurations.size(); ++i) {
    answer.gearings[i] = Gearing(question.configurations[i]);
  }
  if (question.measured) {
    // Anything but 2 counts as configuration 1, which keeps chosen - 1 within the array.
    const int chosen = question.measured->configuration == 2 ? 2 : 1;
    answer.drag =
        CalibrateDrag(question.bike, question.configurations[chosen - 1], question.measured->speed);
  }
  // On this return the best ratios keep their default problem, InputsRefused, and the pairs stay
  // empty.
  if (!answer.model.isUsable()) {
    return answer;
  }
  for (std::size_t i = 0; i < question.configurations.size(); ++i) {
    answer.topSpeeds[i] = answer.model.topSpeed(answer.gearings[i]);
  }
  const TyreSpec& tyre1 = question.configurations[0].Tyre;
  const TyreSpec& tyre2 = question.configurations[1].Tyre;
  answer.bestRatios[0] = FindBestRatio(answer.model, tyre1);
  // The best ratio is the tyre's: two gearings compared on one tyre, as riders mostly do, share
  // it.
  answer.bestRatios[1] = tyre1 == tyre2 ? answer.bestRatios[0] : FindBestRatio(answer.model, tyre2);
  // Already an index, unlike chosen: 2 gives 1, anything else 0.
  const std::size_t ranked = question.ranked == 2 ? 1 : 0;
  answer.pairs = RankPairs(answer.model, question.configurations[ranked].Tyre, question.pinions,
                           question.crowns);
  return answer;
}

}  // namespace vorlix::core
