/*
 * Puts the outcomes of the top speed calculations into words: what limits a top speed, the best
 * ratio, and why a measured speed gives no drag figure. Each function picks a text by the
 * outcome's enumerator and fills in figures made readable by FieldText. BestRatioText ends its
 * sentence with LimitText, so a change to those words shows in both places.
 */
#include "ui/analysis_window/top_speed/top_speed_problems.h"

#include <algorithm>

#include "core/gearing.h"
#include "core/readable_number.h"
#include "ui/analysis_window/bike/bike_texts.h"
#include "ui/analysis_window/tab_kit/analysis_controls.h"
#include "ui/analysis_window/tab_kit/analysis_texts.h"
#include "ui/analysis_window/top_speed/top_speed_texts.h"
#include "ui/toolkit/field_text.h"

namespace vorlix::ui {

QString LimitText(const core::TopSpeed& topSpeed) {
  switch (topSpeed.limit) {
    case core::TopSpeedLimit::Power:
      return Text(analysis::kLimitPower);
    case core::TopSpeedLimit::RevLimiter:
      return Text(analysis::kLimitRevLimiter);
    case core::TopSpeedLimit::EndOfCurve:
      return Text(analysis::kLimitEndOfCurve);
    case core::TopSpeedLimit::SlippingClutch:
      return Text(analysis::kLimitSlippingClutch);
    case core::TopSpeedLimit::DoesNotStart:
      return Text(analysis::kDoesNotStart);
    case core::TopSpeedLimit::NoCircumference:
      return Text(analysis::kRowNoCircumference);
    case core::TopSpeedLimit::NoRatio:
      return Text(analysis::kRowNoRatio);
    case core::TopSpeedLimit::OutOfRange:
      return Text(analysis::kRowOutOfRange);
    // Refused inputs concern the whole analysis and not one configuration, so this text stays
    // empty.
    case core::TopSpeedLimit::InputsRefused:
      break;
  }
  return {};
}

QString BestRatioText(int configuration, const core::BestRatio& best,
                      const core::TopSpeedModel& model, const FieldText& io) {
  // The reason goes in last, so a figure already put into it is not searched for places to fill.
  const auto none = [&](const QString& why) {
    return Text(analysis::kBestRatioNone).arg(configuration).arg(why);
  };
  switch (best.problem) {
    case core::BestRatioProblem::None: {
      const core::TopSpeed& top = best.topSpeed;
      // All six texts go in with a single arg call, which fills the places in one pass: a text
      // inserted is never searched for markers itself. Their order here must follow the numbering
      // in kBestRatio.
      return Text(analysis::kBestRatio)
          .arg(QString::number(configuration), io.readable(best.ratio, core::kBestRatioDecimals),
               io.readable(top.speed, core::kSpeedDecimals),
               io.readable(core::MilesPerHour(top.speed), core::kSpeedDecimals),
               io.readable(top.engineSpeed, core::kEngineSpeedDecimals), LimitText(top));
    }
    // Leaves the text empty, as LimitText does, whereas DragProblemText has words of its own for
    // refused inputs.
    case core::BestRatioProblem::InputsRefused:
      break;
    case core::BestRatioProblem::NoCircumference:
      return none(Text(analysis::kBestNoCircumference));
    case core::BestRatioProblem::Unbounded:
      return none(Text(analysis::kBestUnbounded));
    // The engine speed quoted is that of the first point of the model's wheel curve; front() needs
    // that curve to have at least one point.
    case core::BestRatioProblem::NoRatioHolds:
      return none(Text(analysis::kBestNoRatioHolds)
                      .arg(io.readable(model.wheelCurve().front().engineSpeed,
                                       core::kEngineSpeedDecimals)));
  }
  return {};
}

QString DragProblemText(const core::DragCalibration& calibration, const core::BikeInputs& inputs,
                        const core::Configuration& bike, int configuration, double measuredSpeed,
                        const FieldText& io) {
  // The speeds come from bike, while the number configuration only goes into the sentences, so the
  // caller must pass the two for the same configuration.
  const core::Gearing gearing(bike);
  const auto speed = [&io](core::Quantity kmh) { return io.readable(kmh, core::kSpeedDecimals); };
  // Where the calibration gets past its check of the inputs, the curve and the limiter read.
  const auto speedAtTop = [&] {
    // The road speed at the highest engine speed usable, whichever comes first, the limiter or the
    // curve's last point: a limiter at 9000 with a curve ending at 8500 gives the speed at 8500, a
    // limiter at 8000 the speed at 8000. An empty curve counts as 0, which keeps back() from being
    // called on it.
    return speed(gearing.roadSpeed(
        std::min(inputs.revLimit, inputs.curve.empty() ? 0.0 : inputs.curve.back().engineSpeed)));
  };
  switch (calibration.problem) {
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
    case core::DragProblem::BelowCurve:
      // The measured road speed is turned back into an engine speed through the gearing, so that
      // the sentence can give both.
      return Text(analysis::kDragBelowCurve)
          .arg(speed(measuredSpeed), QString::number(configuration),
               io.readable(gearing.engineSpeed(measuredSpeed), core::kEngineSpeedDecimals));
    case core::DragProblem::BelowStallSpeed:
      return Text(analysis::kDragBelowStallSpeed)
          .arg(speed(measuredSpeed), QString::number(configuration),
               io.readable(gearing.engineSpeed(measuredSpeed), core::kEngineSpeedDecimals));
    // This case and BeyondCurve quote the same pair of speeds, the highest the gearing allows and
    // then the one measured; only the sentence around them differs.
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
  // With no problem the text is empty.
  return {};
}

}  // namespace vorlix::ui
