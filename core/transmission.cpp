/*
 * Turns tyre sizes and tooth counts into a circumference and a ratio, which the speed formulas
 * combine.
 */
#include "core/transmission.h"

namespace vorlix::core {

Quantity RollingCircumference(const TyreSpec& tyre) {
  const Quantity rimRadius = (Quantity(kMetresPerInch) * tyre.RimSize) / kRadiusDivisor;
  // The divisor is 100 for the percentage times 1000 mm per metre: 90 % of 90 mm gives 0.081 m.
  const Quantity sidewall = (Quantity(tyre.AspectRatio) * tyre.Width) / kSidewallDivisor;
  return (rimRadius + sidewall) * kFullTurnFactor;
}

Quantity CorrectedCircumference(const TyreSpec& tyre) {
  const Quantity c = RollingCircumference(tyre);
  return c - (Quantity(tyre.CorrectionPercent) * c) / kPercentDivisor;
}

Quantity GearRatio(const GearSpec& gear) {
  return Quantity(gear.Crown) / gear.Pinion;
}

Quantity RoadSpeed(Quantity correctedCircumference, Quantity ratio, double engineSpeed) {
  // For 1 m, ratio 6 and 12000 rev/min: 1 × (60 × 12) / 6 = 120 km/h.
  return (correctedCircumference *
          (Quantity(kMinutesPerHour) * (Quantity(engineSpeed) / kThousand))) /
         ratio;
}

Quantity EngineSpeed(Quantity correctedCircumference, Quantity ratio, double roadSpeed) {
  // Inverts RoadSpeed: 6 × 120 / (1 × 60 / 1000) gives 12000 again.
  return (ratio * roadSpeed) / ((correctedCircumference * kMinutesPerHour) / kThousand);
}

Quantity SpeedDifference(Quantity speed1, Quantity speed2) {
  return speed2 - speed1;
}

}  // namespace vorlix::core
