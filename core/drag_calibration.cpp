#include "core/drag_calibration.h"

#include <cmath>

#include "core/gearing.h"
#include "core/road_load.h"
#include "core/top_speed.h"

namespace vorlix::core {
namespace {

constexpr double kHalf = 0.5;
// How close the model's top speed with the SCx found must come to the measured one: far below
// what the tab shows, far above what the rounding of the solution leaves.
constexpr double kSameSpeed = 1e-9;

}  // namespace

namespace {

// Where the measured speed stands against the usable engine speeds of the configuration: the
// engine speed there, or why the drag cannot be told from it.
DragCalibration EngineSpeedProblem(const TopSpeedModel& rolling, const Gearing& gearing,
                                   double firstEngineSpeed, double measuredSpeed,
                                   double& engineSpeed) {
  DragCalibration calibration;
  const Quantity circumference = gearing.correctedCircumference();
  const Quantity ratio = gearing.ratio();
  if (!circumference.isDefined() || !(circumference.value() > 0)) {
    calibration.problem = DragProblem::NoCircumference;
    calibration.undefined = circumference.undefined();
    return calibration;
  }
  if (!ratio.isDefined() || !(ratio.value() > 0)) {
    calibration.problem = DragProblem::NoRatio;
    calibration.undefined = ratio.undefined();
    return calibration;
  }
  const Quantity n = gearing.engineSpeed(measuredSpeed);
  if (!std::isfinite(measuredSpeed) || !n.isDefined()) {
    calibration.problem = DragProblem::OutOfRange;
    return calibration;
  }
  engineSpeed = n.value();
  if (!(engineSpeed > firstEngineSpeed)) {
    calibration.problem = DragProblem::BelowCurve;
  } else if (!(engineSpeed > rolling.wheelCurve().front().engineSpeed)) {
    // The usable curve starts at the stall speed: below it the clutch slips.
    calibration.problem = DragProblem::BelowStallSpeed;
  } else if (!(engineSpeed < rolling.topEngineSpeed())) {
    calibration.problem = rolling.topLimit() == TopSpeedLimit::RevLimiter
                              ? DragProblem::SetByLimiter
                              : DragProblem::BeyondCurve;
  }
  return calibration;
}

}  // namespace

DragCalibration CalibrateDrag(const BikeInputs& inputs, const Configuration& configuration,
                              double measuredSpeed) {
  DragCalibration calibration;
  if (!(measuredSpeed > 0)) {
    calibration.problem = DragProblem::SpeedNotPositive;
    return calibration;
  }
  // On the flat with no wind, and no drag yet: the road takes only the rolling's power.
  BikeInputs still = inputs;
  still.slopePercent = 0;
  still.headwind = 0;
  still.dragArea = 0;
  const TopSpeedModel rolling(still);
  if (!rolling.isUsable()) {
    calibration.problem = DragProblem::InputsRefused;
    return calibration;
  }
  const Gearing gearing(configuration);
  double n = 0;
  calibration =
      EngineSpeedProblem(rolling, gearing, inputs.curve.front().engineSpeed, measuredSpeed, n);
  if (calibration.problem != DragProblem::None) {
    return calibration;
  }
  // η·P(n) = A·v + B·v³ with B = ½·ρ·SCx.
  const double v = measuredSpeed / kKilometresPerHourPerMetrePerSecond;
  const double surplus = rolling.wheelPower(n).value_or(0.0) - rolling.roadLoad().power(v);
  if (!(surplus > 0)) {
    calibration.problem = DragProblem::NoPositiveDragArea;
    return calibration;
  }
  const double dragArea = surplus / (v * v * v) / (kHalf * rolling.airDensity());
  if (!std::isfinite(dragArea) || !(dragArea > 0)) {
    calibration.problem = DragProblem::OutOfRange;
    return calibration;
  }
  still.dragArea = dragArea;
  const TopSpeed topSpeed = TopSpeedModel(still).topSpeed(gearing);
  if (topSpeed.limit != TopSpeedLimit::Power ||
      !(std::fabs(topSpeed.speed - measuredSpeed) <= kSameSpeed * measuredSpeed)) {
    calibration.problem = DragProblem::StopsEarlier;
    return calibration;
  }
  calibration.dragArea = dragArea;
  return calibration;
}

}  // namespace vorlix::core
