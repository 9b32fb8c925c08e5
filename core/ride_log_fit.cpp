/*
 * Runs the fits of a logged ride in the order their results feed one another. The circumference
 * gives the line for the phases, and the phases and the stall speed go into the curve. Each fit
 * carries its own problem, and only missing gearing stops them all.
 */
#include "core/ride_log_fit.h"

namespace vorlix::core {

RideLogFits FitRideLog(const RideLog& log, const Configuration& configuration,
                       const BikeInputs& bike, const RideLogFitRequest& request) {
  RideLogFits fits;
  fits.track = MakeTrack(log);
  fits.circumference = FitCircumference(fits.track, configuration);
  if (fits.circumference.problem == RideLogFitProblem::NoGearing) {
    // Without a circumference nothing turns into a speed, nor the wheels into a mass.
    fits.stallSpeed.problem = RideLogFitProblem::NoGearing;
    fits.coast.problem = RideLogFitProblem::NoGearing;
    fits.curve.problem = RideLogFitProblem::NoGearing;
    return fits;
  }
  const CircumferenceFit& tyre = fits.circumference;
  const double line = tyre.lockedLine > 0 ? tyre.lockedLine : tyre.configuredLine;
  const double circumference = line * kMinutesPerHour * tyre.ratio;
  fits.phases = FindPhases(fits.track, line);
  fits.stallSpeed = FitStallSpeed(fits.track, fits.phases, line);
  // A marked stretch is fitted by its own bounds, without the phases.
  fits.coast = request.coast ? FitMarkedCoast(fits.track, request.coast->start, request.coast->end,
                                              bike, circumference)
                             : FitCoast(fits.track, fits.phases, bike, circumference);
  // A copy, so the caller's bike keeps its typed values; the coast's replace them only where that
  // fit reports no problem.
  BikeInputs road = bike;
  if (request.curveFromCoast && fits.coast.problem == RideLogFitProblem::None) {
    road.rolling = fits.coast.rolling;
    road.dragArea = fits.coast.dragArea;
  }
  fits.curve = FitCurve(fits.track, fits.phases, road, circumference, fits.circumference.ratio,
                        fits.stallSpeed);
  return fits;
}

}  // namespace vorlix::core
