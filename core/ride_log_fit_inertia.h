#pragma once

#include <cmath>

#include "core/transmission.h"

namespace vorlix::core {

// The parts that turn with the wheels and with the engine, as the acceleration counts them: each
// weighs on the bike's motion as a mass J/r² at the wheel (r the rolling radius), the engine's
// through the ratio, J·k² with k = R/r.
struct RotatingInertias {
  double engine = 15;   // kg·cm²: crank, rotor, clutch, pinion
  double wheels = 250;  // kg·cm²: both wheels with their tyres, crown and disc
};

inline constexpr double kSquareMetresPerSquareCentimetre = 1e-4;

inline bool InertiasUsable(const RotatingInertias& inertias) {
  return inertias.engine >= 0 && inertias.wheels >= 0 && std::isfinite(inertias.engine) &&
         std::isfinite(inertias.wheels);
}

// The rolling radius of a circumference (m), with the program's own two pi.
inline double RollingRadius(double circumference) {
  return circumference / kFullTurnFactor;
}

// The mass the wheels add (kg), with the clutch open or locked.
inline double WheelsMass(const RotatingInertias& inertias, double circumference) {
  const double radius = RollingRadius(circumference);
  return inertias.wheels * kSquareMetresPerSquareCentimetre / (radius * radius);
}

// The mass the engine adds once the clutch is locked (kg), at ratio R.
inline double EngineMass(const RotatingInertias& inertias, double circumference, double ratio) {
  const double k = ratio / RollingRadius(circumference);
  return inertias.engine * kSquareMetresPerSquareCentimetre * k * k;
}

}  // namespace vorlix::core
