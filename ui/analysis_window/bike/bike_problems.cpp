/*
 * Turns what the core checks found into the sentences the rider reads. Faults of the curve are
 * worded here, from the texts of bike_texts.h, while those of the other inputs arrive from core
 * already worded and are only converted. A curve fault has two wordings: CurveProblemText names a
 * point of the table, CurveTextProblemText a line of the text that was read. Nothing is kept
 * between calls.
 */
#include "ui/analysis_window/bike/bike_problems.h"

#include "ui/analysis_window/bike/bike_texts.h"
#include "ui/analysis_window/tab_kit/analysis_controls.h"
#include "ui/toolkit/field_text.h"

namespace vorlix::ui {
namespace {

// Fills %1 with the number the table shows, the zero-based index plus one: index 2 reads as point
// 3. A %2 in the text is left for the caller to fill.
QString Point(std::string_view text, std::size_t index) {
  return Text(text).arg(index + 1);
}

}  // namespace

QString CurveProblemText(const core::CurveCheck& check) {
  switch (check.problem) {
    case core::CurveProblem::None:
      break;
    case core::CurveProblem::TooFewPoints:
      return Text(analysis::kTooFewPoints);
    case core::CurveProblem::TooManyPoints:
      return Text(analysis::kTooManyPoints)
          .arg(QString::number(check.pointCount), QString::number(core::kMaxCurvePoints));
    case core::CurveProblem::EngineSpeedNotANumber:
      return Point(analysis::kEngineSpeedNotANumber, check.point);
    case core::CurveProblem::EngineSpeedNotPositive:
      return Point(analysis::kPointEngineSpeedNotPositive, check.point);
    // Point fills %1 and the second arg fills %2: with point 3 and before 2, the text asks that
    // point 4 exceed point 3.
    case core::CurveProblem::EngineSpeedNotIncreasing:
      // The first point has none before it: it is never the one at fault.
      return Point(analysis::kEngineSpeedNotIncreasing, check.point).arg(check.before + 1);
    case core::CurveProblem::PowerNotANumber:
      return Point(analysis::kPowerNotANumber, check.point);
    case core::CurveProblem::PowerNegative:
      return Point(analysis::kPowerNegative, check.point);
  }
  // Reached for None. With no default in the switch, a compiler can warn when a CurveProblem is
  // added without its text.
  return {};
}

QString InputProblemText(core::InputProblem problem, const core::BikeInputs& inputs,
                         const FieldText& io) {
  return QString::fromStdString(core::InputRefusalText(problem, inputs, io.decimalSeparator()));
}

QStringList BikeRefusals(const core::TypedCurve& curve, const core::BikeInputs& inputs,
                         const FieldText& io) {
  QStringList lines;
  for (const core::CurveCheck& check : curve.refusals) {
    lines << CurveProblemText(check);
  }
  // The curve comes with its refusals already found, while the other inputs are checked here, at
  // each call.
  for (const core::BikeInputRefusal& refusal : core::CheckEachBikeInput(inputs)) {
    lines << QString::fromStdString(core::InputRefusalText(refusal, inputs, io.decimalSeparator()));
  }
  return lines;
}

QString CurveTextProblemText(const core::CurveText& read) {
  QString why;
  switch (read.problem) {
    case core::CurveTextProblem::None:
      return {};
    case core::CurveTextProblem::NotTwoCells:
      why = Text(analysis::kNotTwoCells);
      break;
    case core::CurveTextProblem::CellNotANumber:
      why = Text(analysis::kCellNotANumber);
      break;
    case core::CurveTextProblem::MissingColumns:
      why = Text(analysis::kMissingColumns);
      break;
    case core::CurveTextProblem::MoreCellsThanHeader:
      why = Text(analysis::kMoreCellsThanHeader);
      break;
    case core::CurveTextProblem::BadQuotes:
      why = Text(analysis::kBadQuotes);
      break;
    case core::CurveTextProblem::PowerUnitNotRead:
      why = Text(analysis::kPowerUnitNotRead);
      break;
    case core::CurveTextProblem::NotACurve:
      switch (read.curveProblem) {
        // A count concerns the whole text, so these cases return at once and skip the line prefix
        // added at the end.
        case core::CurveProblem::None:
        case core::CurveProblem::TooFewPoints:
          return Text(analysis::kFileTooFewPoints);
        case core::CurveProblem::TooManyPoints:
          return Text(analysis::kFileTooManyPoints)
              .arg(QString::number(read.pointCount), QString::number(core::kMaxCurvePoints));
        case core::CurveProblem::EngineSpeedNotANumber:
          why = Text(analysis::kLineEngineSpeedNotANumber);
          break;
        case core::CurveProblem::EngineSpeedNotPositive:
          why = Text(analysis::kLineEngineSpeedNotPositive);
          break;
        case core::CurveProblem::EngineSpeedNotIncreasing:
          why = Text(analysis::kLineEngineSpeedNotIncreasing);
          break;
        case core::CurveProblem::PowerNotANumber:
          why = Text(analysis::kLinePowerNotANumber);
          break;
        case core::CurveProblem::PowerNegative:
          why = Text(analysis::kLinePowerNegative);
          break;
      }
      break;
  }
  return read.line == 0 ? why : Text(analysis::kAtLine).arg(read.line).arg(why);
}

}  // namespace vorlix::ui
