/*
 * Turns a refusal of the analysis into the sentence a tab shows. Three of the texts name the
 * configuration concerned; the others leave the number unused.
 */
#include "ui/analysis_window/problem_text.h"

#include "ui/analysis_window/analysis_texts.h"

namespace vorlix::ui {

QString ProblemText(core::AnalysisProblem problem, int configuration,
                    std::string_view roadSpeedNotPositive) {
  // With no default label, a compiler that checks enum switches can point out a problem added
  // later without a text. None ends in the empty QString below.
  switch (problem) {
    case core::AnalysisProblem::None:
      break;
    case core::AnalysisProblem::EngineSpeedNotPositive:
      return QString::fromUtf8(analysis::kEngineSpeedNotPositive);
    case core::AnalysisProblem::RoadSpeedNotPositive:
      return QString::fromUtf8(roadSpeedNotPositive);
    case core::AnalysisProblem::NoCircumference:
      return QString::fromUtf8(analysis::kNoCircumference).arg(configuration);
    case core::AnalysisProblem::NoCorrectedCircumference:
      return QString::fromUtf8(analysis::kNoCorrectedCircumference).arg(configuration);
    case core::AnalysisProblem::NoRatio:
      return QString::fromUtf8(analysis::kNoRatio).arg(configuration);
    case core::AnalysisProblem::OutOfRange:
      return QString::fromUtf8(analysis::kOutOfRange);
  }
  return QString();
}

}  // namespace vorlix::ui
