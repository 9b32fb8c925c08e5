#pragma once

#include <optional>

#include "core/bike_inputs.h"
#include "core/ride_log.h"
#include "core/ride_log_fit_circumference.h"
#include "core/ride_log_fit_coast.h"
#include "core/ride_log_fit_curve.h"
#include "core/ride_log_fit_inertia.h"
#include "core/ride_log_fit_phases.h"
#include "core/ride_log_fit_stall.h"
#include "core/transmission.h"

namespace vorlix::core {

// A stretch of the log the rider marked on the time chart, s.
struct MarkedStretch {
  double start = 0;
  double end = 0;
};

struct RideLogFitRequest {
  // The coast to fit instead of the ones found.
  std::optional<MarkedStretch> coast;
  // Whether the curve takes C_rr and SCx from the coast, where it gives them, instead of the
  // bike's as typed.
  bool curveFromCoast = false;
};

// Everything a logged ride gives for one configuration and the bike.
struct RideLogFits {
  RideLogTrack track;
  RideLogPhases phases;
  CircumferenceFit circumference;
  StallSpeedFit stallSpeed;
  CoastFit coast;
  CurveFit curve;
};

// Fits the log: the circumference first, whose locked line the phases are then found on (the
// configuration's where no locked samples are found), and whose circumference the rotating parts
// turn with; then the stall speed, the coast and the curve. Of the clutch, only the inertias are
// read: its stall speed is one of the answers. Costs the length of the log (and the sorting of
// its samples), whatever the log holds.
RideLogFits FitRideLog(const RideLog& log, const Configuration& configuration,
                       const BikeInputs& bike, const RideLogFitRequest& request = {});

}  // namespace vorlix::core
