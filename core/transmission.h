#pragma once

#include "core/quantity.h"

namespace vorlix::core {

// One tyre choice. CorrectionPercent reduces the theoretical circumference; a negative
// percentage enlarges it.
struct TyreSpec {
  double Width = 0.0;        // tread width, mm
  double AspectRatio = 0.0;  // sidewall height, % of the width
  double RimSize = 0.0;      // rim diameter, inches
  double CorrectionPercent = 0.0;

  bool operator==(const TyreSpec&) const = default;
};

// One transmission: tooth counts of the engine sprocket and of the wheel sprocket.
struct GearSpec {
  double Pinion = 0.0;
  double Crown = 0.0;
};

struct Configuration {
  TyreSpec Tyre;
  GearSpec Gear;
};

inline constexpr double kMetresPerInch = 0.0254;
// Two pi as the program has always written it, to ten significant digits. The last digits of
// every result depend on it, so it is not std::numbers::pi * 2.
inline constexpr double kFullTurnFactor = 6.283185308;
inline constexpr double kSidewallDivisor = 100000.0;
inline constexpr double kRadiusDivisor = 2.0;
inline constexpr double kPercentDivisor = 100.0;
inline constexpr double kMinutesPerHour = 60.0;
// Metres per kilometre, and the engine-speed unit of the speed formula.
inline constexpr double kThousand = 1000.0;

// The formulas below perform their operations in a fixed order and grouping: the last digits
// that the fields show depend on it.

// Theoretical rolling circumference, metres.
Quantity RollingCircumference(const TyreSpec& tyre);
// Rolling circumference reduced by the tyre's correction percentage, metres.
Quantity CorrectedCircumference(const TyreSpec& tyre);
// Engine turns per wheel turn.
Quantity GearRatio(const GearSpec& gear);
// Road speed in km/h at an engine speed in rev/min.
Quantity RoadSpeed(Quantity correctedCircumference, Quantity ratio, double engineSpeed);
// Engine speed in rev/min at a road speed in km/h.
Quantity EngineSpeed(Quantity correctedCircumference, Quantity ratio, double roadSpeed);
// Speed of configuration 2 minus speed of configuration 1.
Quantity SpeedDifference(Quantity speed1, Quantity speed2);

}  // namespace vorlix::core
