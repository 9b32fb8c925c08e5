#pragma once

#include "core/bike_inputs.h"
#include "core/quantity.h"
#include "core/transmission.h"

namespace vorlix::core {

// Why a measured top speed gives no SCx.
enum class DragProblem {
  None,
  InputsRefused,       // the curve or an input the calibration uses is refused
  NoCircumference,     // the configuration's corrected circumference is undefined, 0 or negative
  NoRatio,             // its ratio is
  OutOfRange,          // the speeds, or the SCx, are beyond the range of a double
  SpeedNotPositive,    // the measured speed is 0, negative or not a number
  BelowCurve,          // at or below the speed of the curve's first engine speed
  BelowStallSpeed,     // above it, at or below the clutch's lock-up: the clutch slips there
  SetByLimiter,        // at or above the speed of the rev limiter: the limiter set it
  BeyondCurve,         // at or above the speed of the curve's last point, below the limiter
  NoPositiveDragArea,  // rolling alone takes all the wheel's power there, or more
  // The SCx that balances the power there makes the bike stop at a lower speed (a dip in the
  // curve), so no SCx gives that top speed.
  StopsEarlier,
};

struct DragCalibration {
  DragProblem problem = DragProblem::None;
  double dragArea = 0.0;                  // SCx, m²; 0 unless the problem is None
  Undefined undefined = Undefined::None;  // for NoCircumference and NoRatio
};

// The SCx with which the model's top speed on the configuration is exactly `measuredSpeed`
// (km/h), measured on the flat with no wind: the inputs' slope, headwind and SCx play no part.
// At that speed v and engine speed n the power at the wheel equals the road's:
// η·P(n) = C_rr·m·g·v + ½·ρ·SCx·v³, solved for SCx.
DragCalibration CalibrateDrag(const BikeInputs& inputs, const Configuration& configuration,
                              double measuredSpeed);

}  // namespace vorlix::core
