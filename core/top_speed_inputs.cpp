#include "core/top_speed_inputs.h"

#include <cmath>

namespace vorlix::core {
namespace {

// The standard atmosphere's pressure at sea level (Pa), its fall with altitude, the specific
// gas constant of dry air (J/(kg·K)), and 0 °C in kelvin.
constexpr double kSeaLevelPressure = 101325.0;
constexpr double kPressureLapse = 2.25577e-5;  // per metre
constexpr double kPressureExponent = 5.25588;
constexpr double kAirGasConstant = 287.058;
constexpr double kZeroCelsius = 273.15;

}  // namespace

TopSpeedInputs ExampleTopSpeedInputs() {
  TopSpeedInputs inputs;
  inputs.curve = {{7000, 1.3}, {8500, 2.1}, {10000, 2.8}, {11000, 3.1}, {12000, 2.9}, {13000, 2.2}};
  inputs.powerUnit = PowerUnit::Kilowatt;
  inputs.revLimit = 13000;
  inputs.efficiencyPercent = 92;
  inputs.mass = 98;
  inputs.dragArea = 0.50;
  inputs.rolling = 0.015;
  inputs.altitude = 0;
  inputs.temperature = 20;
  inputs.slopePercent = 0;
  inputs.headwind = 0;
  return inputs;
}

Air AirAt(double altitude, double temperature) {
  // Each test is written so that nan fails it.
  const double base = 1.0 - kPressureLapse * altitude;
  if (!(base > 0)) {
    return {InputProblem::AltitudeTooHigh, 0.0};
  }
  const double pressure = kSeaLevelPressure * std::pow(base, kPressureExponent);
  // So high that the pressure is below the smallest double: none left to speak of.
  if (!(pressure > 0)) {
    return {InputProblem::AltitudeTooHigh, 0.0};
  }
  if (!(temperature > -kZeroCelsius)) {
    return {InputProblem::TemperatureNotAboveAbsoluteZero, 0.0};
  }
  const double density = pressure / (kAirGasConstant * (temperature + kZeroCelsius));
  // An infinite temperature would leave no air at all rather than say it is out of range.
  if (!std::isfinite(temperature) || !std::isfinite(density)) {
    return {InputProblem::OutOfRange, 0.0};
  }
  return {InputProblem::None, density};
}

}  // namespace vorlix::core
