#include "core/bike_inputs.h"

#include <algorithm>
#include <cmath>

#include "core/readable_number.h"

namespace vorlix::core {
namespace {

// The standard atmosphere's pressure at sea level (Pa), its fall with altitude, the specific
// gas constant of dry air (J/(kg·K)).
constexpr double kSeaLevelPressure = 101325.0;
constexpr double kPressureLapse = 2.25577e-5;  // per metre
constexpr double kPressureExponent = 5.25588;
constexpr double kAirGasConstant = 287.058;

constexpr double kMaxEfficiencyPercent = 100.0;
constexpr int kAbsoluteZeroDecimals = 2;

// A value that passes its own rule and is not a finite number is out of range. Every rule is
// written so that nan fails it.
InputProblem Finite(double value) {
  return std::isfinite(value) ? InputProblem::None : InputProblem::OutOfRange;
}

InputProblem Either(bool usable, InputProblem refusal, double value) {
  return usable ? Finite(value) : refusal;
}

// What the limiter must be above: the curve's first engine speed, or zero while the curve has
// none, or while its first point is not a number, which the curve's check refuses.
double LowestEngineSpeed(const BikeInputs& inputs) {
  return inputs.curve.empty() || !std::isfinite(inputs.curve.front().engineSpeed)
             ? 0.0
             : inputs.curve.front().engineSpeed;
}

}  // namespace

BikeInputs ExampleBikeInputs() {
  BikeInputs inputs;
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
  if (!(temperature > kAbsoluteZeroCelsius)) {
    return {InputProblem::TemperatureNotAboveAbsoluteZero, 0.0};
  }
  const double density = pressure / (kAirGasConstant * (temperature - kAbsoluteZeroCelsius));
  // An infinite temperature would leave no air at all rather than say it is out of range.
  if (!std::isfinite(temperature) || !std::isfinite(density)) {
    return {InputProblem::OutOfRange, 0.0};
  }
  return {InputProblem::None, density};
}

namespace bike_rules {

InputProblem RevLimit(const BikeInputs& inputs) {
  return Either(inputs.revLimit > LowestEngineSpeed(inputs),
                InputProblem::RevLimitNotAboveFirstPoint, inputs.revLimit);
}

InputProblem Efficiency(const BikeInputs& inputs) {
  const double efficiency = inputs.efficiencyPercent;
  return efficiency > 0 && efficiency <= kMaxEfficiencyPercent ? InputProblem::None
                                                               : InputProblem::EfficiencyOutOfRange;
}

InputProblem Mass(const BikeInputs& inputs) {
  return Either(inputs.mass > 0, InputProblem::MassNotPositive, inputs.mass);
}

InputProblem DragArea(const BikeInputs& inputs) {
  return Either(inputs.dragArea >= 0, InputProblem::DragAreaNegative, inputs.dragArea);
}

InputProblem Rolling(const BikeInputs& inputs) {
  return Either(inputs.rolling >= 0, InputProblem::RollingNegative, inputs.rolling);
}

// The altitude and the temperature are each held to the air they give with an ordinary value of
// the other: the air is densest at sea level, so a temperature with air there has air at any
// altitude that has some.
InputProblem Altitude(const BikeInputs& inputs) {
  return AirAt(inputs.altitude, 0).problem;
}

InputProblem Temperature(const BikeInputs& inputs) {
  return AirAt(0, inputs.temperature).problem;
}

InputProblem Slope(const BikeInputs& inputs) {
  return Finite(inputs.slopePercent);
}

InputProblem Headwind(const BikeInputs& inputs) {
  return Finite(inputs.headwind);
}

}  // namespace bike_rules

bool IsExampleCurve(std::span<const PowerPoint> curve, PowerUnit unit) {
  const BikeInputs example = ExampleBikeInputs();
  return unit == example.powerUnit &&
         std::equal(curve.begin(), curve.end(), example.curve.begin(), example.curve.end(),
                    [](const PowerPoint& a, const PowerPoint& b) {
                      return a.engineSpeed == b.engineSpeed && a.power == b.power;
                    });
}

InputProblem CheckBikeInput(const BikeInputField& field, const BikeInputs& inputs) {
  return std::isnan(inputs.*field.value) ? InputProblem::NotANumber : field.check(inputs);
}

std::vector<BikeInputRefusal> CheckEachBikeInput(const BikeInputs& inputs) {
  std::vector<BikeInputRefusal> refusals;
  for (std::size_t i = 0; i < kBikeInputFields.size(); ++i) {
    if (const InputProblem problem = CheckBikeInput(kBikeInputFields[i], inputs);
        problem != InputProblem::None) {
      refusals.push_back({.field = i, .problem = problem});
    }
  }
  return refusals;
}

InputProblem CheckBikeInputs(const BikeInputs& inputs) {
  for (const BikeInputField& field : kBikeInputFields) {
    if (const InputProblem problem = CheckBikeInput(field, inputs); problem != InputProblem::None) {
      return problem;
    }
  }
  return InputProblem::None;
}

std::string InputRefusalText(InputProblem problem, const BikeInputs& inputs,
                             char decimalSeparator) {
  const auto refusal =
      std::find_if(kInputRefusals.begin(), kInputRefusals.end(),
                   [problem](const InputRefusal& known) { return known.problem == problem; });
  if (refusal == kInputRefusals.end()) {
    return {};
  }
  std::string text(refusal->message);
  std::string number;
  if (problem == InputProblem::RevLimitNotAboveFirstPoint) {
    number = FormatReadable(LowestEngineSpeed(inputs), kEngineSpeedDecimals, decimalSeparator);
  } else if (problem == InputProblem::TemperatureNotAboveAbsoluteZero) {
    number = FormatReadable(kAbsoluteZeroCelsius, kAbsoluteZeroDecimals, decimalSeparator);
  }
  if (const std::size_t at = text.find("%1"); at != std::string::npos) {
    text.replace(at, 2, number);
  }
  return text;
}

std::string InputRefusalText(const BikeInputRefusal& refusal, const BikeInputs& inputs,
                             char decimalSeparator) {
  if (refusal.problem == InputProblem::NotANumber && refusal.field < kBikeInputFields.size()) {
    return std::string(kBikeInputFields[refusal.field].notANumber);
  }
  return InputRefusalText(refusal.problem, inputs, decimalSeparator);
}

}  // namespace vorlix::core
