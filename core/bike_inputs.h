#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/power_curve.h"

namespace vorlix::core {

// The bike as the rider describes it, besides its tyre and sprockets: the engine's power curve
// and rev limiter, the drivetrain, the bike and rider, the air and the road. Every analysis of
// how the bike moves reads this one set.
struct BikeInputs {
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

// The bike the analyses start with: an example curve, to be replaced with the engine's own, a
// rider sitting up on a pocket bike, still air at sea level and 20 °C.
BikeInputs ExampleBikeInputs();

// Why the bike's inputs other than the curve are refused, checked in the order the window shows
// them: rev limiter, efficiency, mass, SCx, rolling coefficient, altitude, temperature.
enum class InputProblem {
  None,
  // The field's text holds no number (nan): it is said in the field's own words.
  NotANumber,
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

inline constexpr double kAbsoluteZeroCelsius = -273.15;

// One number of the bike: the key the window keeps it under, the input it is, its rule, which
// gives the refusal of a value the model cannot use and None for one it can, and what the rider
// is told when its text holds no number. A rule reads the other inputs where it depends on them:
// the limiter must be above the curve's first point (above zero while the curve has none, or
// while its first point is not a number).
struct BikeInputField {
  std::string_view key;
  double BikeInputs::*value;
  InputProblem (*check)(const BikeInputs& inputs);
  std::string_view notANumber;
};

namespace bike_rules {

InputProblem RevLimit(const BikeInputs& inputs);
InputProblem Efficiency(const BikeInputs& inputs);
InputProblem Mass(const BikeInputs& inputs);
InputProblem DragArea(const BikeInputs& inputs);
InputProblem Rolling(const BikeInputs& inputs);
InputProblem Altitude(const BikeInputs& inputs);
InputProblem Temperature(const BikeInputs& inputs);
InputProblem Slope(const BikeInputs& inputs);
InputProblem Headwind(const BikeInputs& inputs);

}  // namespace bike_rules

// The numbers of the bike, in the order the window shows them and checks them. The keys are those
// the first versions kept them under, so that a rider's bike is found again.
// clang-format off
inline constexpr std::array<BikeInputField, 9> kBikeInputFields{{
    {"topSpeed/revLimit",    &BikeInputs::revLimit,          bike_rules::RevLimit,    "Le régime maxi n'est pas un nombre."},
    {"topSpeed/efficiency",  &BikeInputs::efficiencyPercent, bike_rules::Efficiency,  "Le rendement de la transmission n'est pas un nombre."},
    {"topSpeed/mass",        &BikeInputs::mass,              bike_rules::Mass,        "La masse n'est pas un nombre."},
    {"topSpeed/dragArea",    &BikeInputs::dragArea,          bike_rules::DragArea,    "Le SCx n'est pas un nombre."},
    {"topSpeed/rolling",     &BikeInputs::rolling,           bike_rules::Rolling,     "Le coefficient de roulement n'est pas un nombre."},
    {"topSpeed/altitude",    &BikeInputs::altitude,          bike_rules::Altitude,    "L'altitude n'est pas un nombre."},
    {"topSpeed/temperature", &BikeInputs::temperature,       bike_rules::Temperature, "La température n'est pas un nombre."},
    {"topSpeed/slope",       &BikeInputs::slopePercent,      bike_rules::Slope,       "La pente n'est pas un nombre."},
    {"topSpeed/headwind",    &BikeInputs::headwind,          bike_rules::Headwind,    "Le vent de face n'est pas un nombre."},
}};
// clang-format on

// Whether the curve and its unit are the example's, which the rider is told to replace.
bool IsExampleCurve(std::span<const PowerPoint> curve, PowerUnit unit);

// Where the curve and its unit are kept.
inline constexpr std::string_view kCurveKey = "topSpeed/curve";
inline constexpr std::string_view kPowerUnitKey = "topSpeed/powerUnit";

// What the rider is told of each refusal; "%1" is the number the refusal names, written to be
// read at a glance: the curve's first engine speed, the absolute zero.
struct InputRefusal {
  InputProblem problem;
  std::string_view message;
};
// clang-format off
inline constexpr std::array<InputRefusal, 8> kInputRefusals{{
    {InputProblem::RevLimitNotAboveFirstPoint,      "Le régime maxi doit dépasser les tours moteur du premier point de la courbe, %1 tr/min."},
    {InputProblem::EfficiencyOutOfRange,            "Le rendement de la transmission doit être supérieur à 0 % et d'au plus 100 %."},
    {InputProblem::MassNotPositive,                 "La masse doit être supérieure à zéro."},
    {InputProblem::DragAreaNegative,                "Le SCx ne peut pas être négatif."},
    {InputProblem::RollingNegative,                 "Le coefficient de roulement ne peut pas être négatif."},
    {InputProblem::AltitudeTooHigh,                 "À cette altitude, il n'y aurait plus d'air : l'altitude doit rester sous 44 330 m."},
    {InputProblem::TemperatureNotAboveAbsoluteZero, "La température doit dépasser %1 °C, le zéro absolu."},
    {InputProblem::OutOfRange,                      "Ces valeurs dépassent les limites du calcul."},
}};
// clang-format on

// A field's refusal: NotANumber where its value is nan, whatever its rule, otherwise its rule's.
InputProblem CheckBikeInput(const BikeInputField& field, const BikeInputs& inputs);

// A field refused, by its place in kBikeInputFields, and why.
struct BikeInputRefusal {
  std::size_t field = 0;
  InputProblem problem = InputProblem::None;
};
// Every refusal of the numbers of the bike, field by field in the table's order, so that the
// rider is told of each at once; none where the model can use them all.
std::vector<BikeInputRefusal> CheckEachBikeInput(const BikeInputs& inputs);
// The first of them, which is what the model goes by; the curve must pass CheckCurve first. None
// where the model can use them all.
InputProblem CheckBikeInputs(const BikeInputs& inputs);
// The rider's words for a refusal, numbers written with `decimalSeparator`; empty for None, and
// for NotANumber, which only a field's own words say.
std::string InputRefusalText(InputProblem problem, const BikeInputs& inputs, char decimalSeparator);
// The rider's words for a field refused: its own for a text that holds no number.
std::string InputRefusalText(const BikeInputRefusal& refusal, const BikeInputs& inputs,
                             char decimalSeparator);

}  // namespace vorlix::core
