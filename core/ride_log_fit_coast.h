#pragma once

#include <cstddef>
#include <vector>

#include "core/bike_inputs.h"
#include "core/ride_log_fit_inertia.h"
#include "core/ride_log_fit_phases.h"
#include "core/ride_log_fit_problem.h"
#include "core/ride_log_fit_track.h"

namespace vorlix::core {

// Rolling and drag from a coast, the clutch open: on the flat in still air the bike slows as
//   m_eq·dv/dt = −(C_rr·m·g + ½·ρ·SCx·v²),  m_eq = m + J_w/r²,
// so the deceleration is a + b·v², a straight line in v². It is fitted by least squares to the
// fitted speeds and accelerations (ride_log_fit_derivative.h) of each coast, and the numbers of
// the log's coasts are averaged: a coast ridden both ways takes out what a slope or a steady
// wind adds one way and removes the other. The flat is assumed, whatever the slope and the wind
// typed: one way alone, a slope, a wind, or a clutch that stays engaged (its engine braking)
// bias both numbers.
// Too noisy where the standard error of C_rr is above kMaxRollingError or that of SCx above
// kMaxDragAreaShare of it.
inline constexpr double kMaxRollingError = 0.004;
inline constexpr double kMaxDragAreaShare = 0.2;
inline constexpr std::size_t kMinCoastSamples = 20;

struct CoastFit {
  RideLogFitProblem problem = RideLogFitProblem::None;
  // What "Appliquer" writes into "Coefficient de roulement" and "SCx".
  double rolling = 0;
  double dragArea = 0;  // m²
  // Their standard errors, from the scatter of the accelerations about the fitted line.
  double rollingError = 0;
  double dragAreaError = 0;
  std::vector<RideLogStretch> stretches;  // the coasts fitted, trimmed to their top and bottom
  std::size_t samples = 0;
};

// From the coasts the phases found. Reads the mass, the air (altitude, temperature) and the
// clutch's wheel inertia at `circumference` (m: the measured one where there is one); not its
// stall speed.
CoastFit FitCoast(const RideLogTrack& track, const RideLogPhases& phases, const BikeInputs& bike,
                  double circumference);

// From the stretch the rider marked, from `start` to `end` (s), trimmed to its highest speed and
// its lowest after it; it needs no engine speed.
CoastFit FitMarkedCoast(const RideLogTrack& track, double start, double end, const BikeInputs& bike,
                        double circumference);

}  // namespace vorlix::core
