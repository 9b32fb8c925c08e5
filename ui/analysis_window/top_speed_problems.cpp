/*
 * Turns the outcomes of the top-speed calculations into the sentences the tab shows. The functions
 * keep no state: each switches on the problem or limit it is handed, picks a UTF-8 text and fills
 * its placeholders with counts, or with numbers written through the FieldText passed in. An
 * outcome with nothing to say falls out of the switch to an empty string. Some sentences read
 * values back from the inputs, the model or the bike, so a caller must pass the same ones the
 * outcome was computed from.
 */
#include "ui/analysis_window/top_speed_problems.h"

#include <algorithm>

#include "core/gearing.h"
#include "core/readable_number.h"
#include "ui/analysis_window/analysis_texts.h"
#include "ui/analysis_window/top_speed_texts.h"
#include "ui/toolkit/field_text.h"

namespace vorlix::ui {
namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text);
}

// The index counts from 0 and the sentence from 1, so index 0 is shown as point 1. arg fills the
// lowest-numbered placeholder left, so a caller can chain another arg for the next one.
QString Point(std::string_view text, std::size_t index) {
  return Text(text).arg(index + 1);
}

// The absolute zero, °C.
constexpr double kAbsoluteZero = -273.15;
// As many decimals as the constant above has: with fewer, the message would give a rounded limit.
constexpr int kAbsoluteZeroDecimals = 2;

}  // namespace

// The tab asks for this text first, and for InputProblemText only when the curve has no problem.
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
    // Two numbers are named, the point at fault and the one before it. Point adds 1 to the index,
    // while the chained arg passes it as it is, which is the previous point's number counted from
    // 1: index 3 gives 4, then 3.
    case core::CurveProblem::EngineSpeedNotIncreasing:
      // The first point has none before it: it is never the one at fault.
      return Point(analysis::kEngineSpeedNotIncreasing, check.point).arg(check.point);
    case core::CurveProblem::PowerNotANumber:
      return Point(analysis::kPowerNotANumber, check.point);
    case core::CurveProblem::PowerNegative:
      return Point(analysis::kPowerNegative, check.point);
  }
  // None ends here, and so would a value outside the enumeration. With no default in the switch, a
  // compiler can warn when a new problem has no case.
  return {};
}

QString InputProblemText(core::InputProblem problem, const core::TopSpeedInputs& inputs,
                         const FieldText& io) {
  switch (problem) {
    case core::InputProblem::None:
      break;
    // front() needs a curve of at least one point. The tab gets here only after the curve check
    // has found no problem.
    case core::InputProblem::RevLimitNotAboveFirstPoint:
      return Text(analysis::kRevLimitNotAboveFirstPoint)
          .arg(io.readable(inputs.curve.front().engineSpeed, core::kEngineSpeedDecimals));
    case core::InputProblem::EfficiencyOutOfRange:
      return Text(analysis::kEfficiencyOutOfRange);
    case core::InputProblem::MassNotPositive:
      return Text(analysis::kMassNotPositive);
    case core::InputProblem::DragAreaNegative:
      return Text(analysis::kDragAreaNegative);
    case core::InputProblem::RollingNegative:
      return Text(analysis::kRollingNegative);
    case core::InputProblem::AltitudeTooHigh:
      return Text(analysis::kAltitudeTooHigh);
    case core::InputProblem::TemperatureNotAboveAbsoluteZero:
      return Text(analysis::kTemperatureNotAboveAbsoluteZero)
          .arg(io.readable(kAbsoluteZero, kAbsoluteZeroDecimals));
    case core::InputProblem::OutOfRange:
      return Text(analysis::kOutOfRange);
  }
  return {};
}

QString LimitText(const core::TopSpeed& topSpeed, const FieldText& io) {
  switch (topSpeed.limit) {
    case core::TopSpeedLimit::Power:
      return Text(analysis::kLimitPower);
    case core::TopSpeedLimit::RevLimiter:
      return Text(analysis::kLimitRevLimiter);
    case core::TopSpeedLimit::EndOfCurve:
      return Text(analysis::kLimitEndOfCurve);
    // The only limit whose sentence holds a number; it comes from the result itself, so the curve
    // is not needed.
    case core::TopSpeedLimit::LowestSpeedNotHeld:
      return Text(analysis::kLowestSpeedNotHeld)
          .arg(io.readable(topSpeed.engineSpeed, core::kEngineSpeedDecimals));
    case core::TopSpeedLimit::NoCircumference:
      return Text(analysis::kRowNoCircumference);
    case core::TopSpeedLimit::NoRatio:
      return Text(analysis::kRowNoRatio);
    case core::TopSpeedLimit::OutOfRange:
      return Text(analysis::kRowOutOfRange);
    // Left empty: the tab's message already says which input is refused, and the row of results
    // stays blank too.
    case core::TopSpeedLimit::InputsRefused:
      break;
  }
  return {};
}

QString BestRatioText(int configuration, const core::BestRatio& best,
                      const core::TopSpeedModel& model, const FieldText& io) {
  // The reason goes in last, so a percent sign in it cannot be taken for a placeholder of the
  // outer sentence.
  const auto none = [&](const QString& why) {
    return Text(analysis::kBestRatioNone).arg(configuration).arg(why);
  };
  switch (best.problem) {
    case core::BestRatioProblem::None: {
      const core::TopSpeed& top = best.topSpeed;
      // One call fills all six placeholders in a single pass, so the limit's text, itself a
      // finished sentence, is not searched for placeholders.
      return Text(analysis::kBestRatio)
          .arg(QString::number(configuration), io.readable(best.ratio, core::kBestRatioDecimals),
               io.readable(top.speed, core::kSpeedDecimals),
               io.readable(core::MilesPerHour(top.speed), core::kSpeedDecimals),
               io.readable(top.engineSpeed, core::kEngineSpeedDecimals), LimitText(top, io));
    }
    case core::BestRatioProblem::InputsRefused:
      break;
    case core::BestRatioProblem::NoCircumference:
      return none(Text(analysis::kBestNoCircumference));
    case core::BestRatioProblem::Unbounded:
      return none(Text(analysis::kBestUnbounded));
    // The reason's own number is filled before none() wraps it. front() needs the model's wheel
    // curve to hold at least one point.
    case core::BestRatioProblem::NoRatioHolds:
      return none(Text(analysis::kBestNoRatioHolds)
                      .arg(io.readable(model.wheelCurve().front().engineSpeed,
                                       core::kEngineSpeedDecimals)));
  }
  return {};
}

// Problems of the whole file return their sentence directly; the others set the reason, which the
// last line may prefix with a line number.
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
        // None is grouped with too few points so that a text refused as a curve still gets a
        // sentence, not an empty reason.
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

// The gearing is rebuilt from the bike to convert between road and engine speed, so bike and
// measured speed must be those given to CalibrateDrag, as showCalibration does.
QString DragProblemText(const core::DragCalibration& calibration,
                        const core::TopSpeedInputs& inputs, const core::Configuration& bike,
                        int configuration, double measuredSpeed, const FieldText& io) {
  const core::Gearing gearing(bike);
  const auto speed = [&io](core::Quantity kmh) { return io.readable(kmh, core::kSpeedDecimals); };
  // Where the calibration gets past its check of the inputs, the curve and the limiter read.
  const auto speedAtTop = [&] {
    // The lower of the two ends the usable range: a limiter at 12000 over a curve ending at 11000
    // gives the road speed at 11000. An empty curve counts as 0, since back() would be undefined
    // on it.
    return speed(gearing.roadSpeed(
        std::min(inputs.revLimit, inputs.curve.empty() ? 0.0 : inputs.curve.back().engineSpeed)));
  };
  switch (calibration.problem) {
    // On success showCalibration writes its own sentence with the drag area found.
    case core::DragProblem::None:
      break;
    case core::DragProblem::InputsRefused:
      return Text(analysis::kDragInputsRefused);
    case core::DragProblem::NoCircumference:
      return Text(analysis::kNoCorrectedCircumference).arg(configuration);
    case core::DragProblem::NoRatio:
      return Text(analysis::kNoRatio).arg(configuration);
    case core::DragProblem::OutOfRange:
      return Text(analysis::kOutOfRange);
    case core::DragProblem::SpeedNotPositive:
      return Text(analysis::kMeasuredNotPositive);
    // The measured speed is converted back to the engine speed this gearing needs for it, to set
    // it against the curve the rider typed.
    case core::DragProblem::BelowCurve:
      return Text(analysis::kDragBelowCurve)
          .arg(speed(measuredSpeed), QString::number(configuration),
               io.readable(gearing.engineSpeed(measuredSpeed), core::kEngineSpeedDecimals));
    case core::DragProblem::SetByLimiter:
      return Text(analysis::kDragSetByLimiter)
          .arg(QString::number(configuration), speedAtTop(), speed(measuredSpeed));
    case core::DragProblem::BeyondCurve:
      return Text(analysis::kDragBeyondCurve)
          .arg(QString::number(configuration), speedAtTop(), speed(measuredSpeed));
    case core::DragProblem::NoPositiveDragArea:
      return Text(analysis::kDragNoPositiveArea).arg(speed(measuredSpeed));
    case core::DragProblem::StopsEarlier:
      return Text(analysis::kDragStopsEarlier).arg(speed(measuredSpeed));
  }
  return {};
}

}  // namespace vorlix::ui
