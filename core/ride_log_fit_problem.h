#pragma once

#include <array>
#include <string_view>

namespace vorlix::core {

// Why a fit of a ride log has no number to show. Each fit gives one of these, None with its
// number; it never gives a number it cannot stand behind.
enum class RideLogFitProblem {
  None,
  NoEngineSpeed,    // the log has no engine speed, which this fit needs
  NoGearing,        // the configuration gives no circumference or no ratio
  InputsRefused,    // a number of the bike (or an inertia) this fit needs is refused
  TooSparse,        // fewer than kMinDerivativeRate speeds a second (or on a coast), for dv/dt
  NoLockedStretch,  // no stretch where the engine follows the road speed
  NoLaunch,         // no start from rest with the clutch slipping
  NoFullThrottle,   // no locked rise after a launch long enough for two points of the curve
  NoCoast,          // no stretch where the speed falls by kMinCoastDrop, engine not driving
  MarkedNotACoast,  // the stretch the rider marked does not slow down by kMinCoastDrop
  TooNoisy,         // the samples scatter too much for the number to be trusted
  NotPhysical,      // the coast gives a negative rolling coefficient or SCx
};

// The fewest speeds a second from which the fits that need the acceleration take it.
inline constexpr double kMinDerivativeRate = 5;
// The least a coast must lose, m/s (18 km/h), to tell rolling from drag.
inline constexpr double kMinCoastDrop = 5;

// What the rider is told of each, after the fit's name ("Bande de roulement réelle : …").
struct RideLogFitRefusal {
  RideLogFitProblem problem;
  std::string_view message;
};
// clang-format off
inline constexpr std::array<RideLogFitRefusal, 11> kRideLogFitRefusals{{
    {RideLogFitProblem::NoEngineSpeed,   "le relevé ne donne pas le régime moteur."},
    {RideLogFitProblem::NoGearing,       "la configuration ne donne ni bande de roulement ni rapport."},
    {RideLogFitProblem::InputsRefused,   "une donnée de la moto, ou une inertie, est refusée ; corrigez-la d'abord."},
    {RideLogFitProblem::TooSparse,       "trop peu de vitesses relevées pour en tirer l'accélération : il en faut au moins 5 par seconde."},
    {RideLogFitProblem::NoLockedStretch, "aucun tronçon où l'embrayage est bloqué, le régime suivant la vitesse."},
    {RideLogFitProblem::NoLaunch,        "aucun départ arrêté à pleins gaz, l'embrayage patinant."},
    {RideLogFitProblem::NoFullThrottle,  "aucun tronçon où l'embrayage est bloqué à pleins gaz après un départ arrêté, sur 500 tr/min au moins."},
    {RideLogFitProblem::NoCoast,         "aucune décélération en roue libre, embrayage ouvert, d'au moins 18 km/h."},
    {RideLogFitProblem::MarkedNotACoast, "la vitesse ne baisse pas d'au moins 18 km/h sur le tronçon marqué."},
    {RideLogFitProblem::TooNoisy,        "les mesures sont trop dispersées pour donner une valeur sûre."},
    {RideLogFitProblem::NotPhysical,     "la décélération donne un roulement ou un SCx négatif : une pente, du vent ou l'embrayage resté engagé la faussent ; roulez le tronçon dans les deux sens."},
}};
// clang-format on

// The rider's words for a problem; empty for None.
constexpr std::string_view RideLogFitRefusalText(RideLogFitProblem problem) {
  for (const RideLogFitRefusal& refusal : kRideLogFitRefusals) {
    if (refusal.problem == problem) {
      return refusal.message;
    }
  }
  return {};
}

}  // namespace vorlix::core
