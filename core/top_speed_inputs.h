#pragma once

#include <vector>

#include "core/power_curve.h"

namespace vorlix::core {

// What the top speed of a bike depends on besides its tyre and sprockets: the engine's power
// curve and rev limiter, the drivetrain, the bike and rider, the air and the road.
struct TopSpeedInputs {
  std::vector<PowerPoint> curve;  // rev/min, power in `powerUnit`
  PowerUnit powerUnit = PowerUnit::Kilowatt;
  double revLimit = 0.0;           // rev/min
  double efficiencyPercent = 0.0;  // of the crankshaft's power that reaches the wheel
  double mass = 0.0;               // bike and rider, kg
  double dragArea = 0.0;           // SCx: frontal area times drag coefficient, m²
  double rolling = 0.0;            // rolling resistance coefficient C_rr
  double altitude = 0.0;           // m
  double temperature = 0.0;        // °C
  double slopePercent = 0.0;       // uphill positive
  double headwind = 0.0;           // km/h, a tailwind negative
};

// The inputs the "Vitesse de pointe" tab starts with: an example curve, to be replaced with the
// engine's own, a rider sitting up on a pocket bike, still air at sea level and 20 °C.
TopSpeedInputs ExampleTopSpeedInputs();

// Why the inputs other than the curve give no top speed, checked in the order the tab shows
// them: rev limiter, efficiency, mass, SCx, rolling coefficient, altitude, temperature.
enum class InputProblem {
  None,
  RevLimitNotAboveFirstPoint,       // at or below the curve's first engine speed
  EfficiencyOutOfRange,             // not above 0 % or above 100 %
  MassNotPositive,                  //
  DragAreaNegative,                 //
  RollingNegative,                  //
  AltitudeTooHigh,                  // the pressure would not be positive there
  TemperatureNotAboveAbsoluteZero,  // at or below −273.15 °C
  // A value that passes its own rule but is not a finite number (a typed "1E400"), or a power
  // of the curve, the air density or the road's power that it gives beyond the range of a double.
  OutOfRange,
};

// The air's density at an altitude (m) and a temperature (°C), from the barometric formula of
// the standard atmosphere for the pressure and the ideal gas law: 1.2041 kg/m³ at 0 m and 20 °C.
struct Air {
  InputProblem problem = InputProblem::None;  // None, AltitudeTooHigh, Temperature…, OutOfRange
  double density = 0.0;                       // kg/m³; 0 unless the problem is None
};
Air AirAt(double altitude, double temperature);

}  // namespace vorlix::core
