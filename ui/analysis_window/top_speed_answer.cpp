/*
 * Works out the whole answer from one question and keeps nothing between calls. The model is built
 * once from the inputs, and the top speeds, the best ratios and the pair ranking all read it.
 */
#include "ui/analysis_window/top_speed_answer.h"

namespace vorlix::ui {

TopSpeedAnswer AnswerTopSpeed(const TopSpeedQuestion& question) {
  TopSpeedAnswer answer(question.inputs);
  for (std::size_t i = 0; i < question.configurations.size(); ++i) {
    answer.gearings[i] = core::Gearing(question.configurations[i]);
  }
  // The gearings are already filled here, since they need no model; the speeds and ratios keep
  // their defaults and the pair list stays empty.
  if (!answer.model.isUsable()) {
    return answer;
  }
  const core::TyreSpec& tyre1 = question.configurations[0].Tyre;
  const core::TyreSpec& tyre2 = question.configurations[1].Tyre;
  for (std::size_t i = 0; i < question.configurations.size(); ++i) {
    answer.topSpeeds[i] = answer.model.topSpeed(answer.gearings[i]);
  }
  answer.bestRatios[0] = core::FindBestRatio(answer.model, tyre1);
  // The best ratio is the tyre's: two gearings compared on one tyre, as riders mostly do, share
  // it.
  const bool sameTyre = tyre1.Width == tyre2.Width && tyre1.AspectRatio == tyre2.AspectRatio &&
                        tyre1.RimSize == tyre2.RimSize &&
                        tyre1.CorrectionPercent == tyre2.CorrectionPercent;
  answer.bestRatios[1] = sameTyre ? answer.bestRatios[0] : core::FindBestRatio(answer.model, tyre2);
  // Turns the configuration number into an index: 2 gives 1, and whatever else gives 0.
  const std::size_t ranked = question.ranked == 2 ? 1 : 0;
  answer.pairs = core::RankPairs(answer.model, question.configurations[ranked].Tyre,
                                 question.pinions, question.crowns);
  return answer;
}

}  // namespace vorlix::ui
