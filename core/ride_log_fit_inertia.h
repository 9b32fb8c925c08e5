#pragma once

#include <cmath>
#include <numbers>

#include "core/acceleration.h"
#include "core/bike_inputs.h"

namespace vorlix::core {

// The parts that turn with the wheels and with the engine, as the acceleration counts them (the
// bike's inertias; its stall speed is what the fits find): each weighs on the bike's motion as
// a mass J/r² at the wheel (r the rolling radius), the engine's through the ratio, J·k² with
// k = R/r.

// Whether the inertias are numbers the fits can use: finite and not below 0.
inline bool InertiasUsable(const BikeInputs& bike) {
  return bike.engineInertia >= 0 && bike.wheelInertia >= 0 && std::isfinite(bike.engineInertia) &&
         std::isfinite(bike.wheelInertia);
}

// The rolling radius of a circumference (m), as the acceleration takes it.
inline double RollingRadius(double circumference) {
  return circumference / (2 * std::numbers::pi);
}

// The mass the wheels add (kg), with the clutch open or locked.
inline double WheelsMass(const BikeInputs& bike, double circumference) {
  const double radius = RollingRadius(circumference);
  return bike.wheelInertia * kInertiaUnit / (radius * radius);
}

// The mass the engine adds once the clutch is locked (kg), at ratio R.
inline double EngineMass(const BikeInputs& bike, double circumference, double ratio) {
  const double k = ratio / RollingRadius(circumference);
  return bike.engineInertia * kInertiaUnit * k * k;
}

}  // namespace vorlix::core
