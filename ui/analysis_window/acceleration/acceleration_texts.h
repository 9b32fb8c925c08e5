/*
 * Holds the French wording of the acceleration tab as compile-time constants: labels with their
 * units, result rows, refusals, chart captions and names for a screen reader. The code that shows
 * a text converts it from UTF-8 and fills its numbered places, so a place added, dropped or
 * renumbered here needs the same change where the text is filled. The tab's title is also the
 * accessible name of its page in the analysis window.
 */
#pragma once

#include <string_view>

// The texts of "Accélération". "%1" to "%4" stand for numbers, configuration numbers and
// reasons.

namespace vorlix::ui::analysis {

// clang-format off
inline constexpr std::string_view kAccelerationTab      = "Accélération";
inline constexpr std::string_view kAccelerationHelp     = "Du départ à la fin de la ligne droite : à pleins gaz, l'embrayage centrifuge retient le moteur à son régime de patinage jusqu'à ce que la vitesse le rattrape, puis le moteur suit la vitesse. Le tableau donne, pour chaque configuration, les temps et les vitesses de la ligne droite, et les pignons et couronnes sont classés du plus rapide au plus lent sur la distance.";

// The tab's own inputs
inline constexpr std::string_view kStartSpeedLabel      = "Vitesse de départ (km/h)";
inline constexpr std::string_view kAccelTargetLabel     = "Vitesse visée (km/h)";
inline constexpr std::string_view kDistanceLabel        = "Distance (m)";
inline constexpr std::string_view kMaxAccelerationLabel = "Accélération maximale (g)";
// An empty field is a valid answer here, meaning no cap, so it must not be read as 0 g.
inline constexpr std::string_view kMaxAccelerationNote  = "vide : pas de limite";

// The results, a row per quantity; "%1" a distance or a speed
inline constexpr std::string_view kTimeToFirstMark      = "Temps jusqu'à %1 km/h (s)";
// Names the target without its number, so the row's title stays right whatever speed is typed.
inline constexpr std::string_view kTimeToTarget         = "Temps jusqu'à la vitesse visée (s)";
inline constexpr std::string_view kTimeOver             = "Temps sur %1 m (s)";
inline constexpr std::string_view kSpeedAt              = "Vitesse à %1 m (km/h)";
inline constexpr std::string_view kTimeOverDistance     = "Temps sur la distance (s)";
inline constexpr std::string_view kSpeedAtDistance      = "Vitesse à la distance (km/h)";
// This row and the next two describe one moment, the clutch's lock-up, by its speed, its time and
// its distance.
inline constexpr std::string_view kLockSpeed            = "Embrayage bloqué à (km/h)";
inline constexpr std::string_view kLockTime             = "Embrayage bloqué après (s)";
inline constexpr std::string_view kLockDistance         = "Embrayage bloqué après (m)";
inline constexpr std::string_view kClutchHeat           = "Chaleur dans l'embrayage (kJ)";
inline constexpr std::string_view kSpeedReached         = "Vitesse atteinte (km/h)";
// Stands where a number would: the clutch still slips at the speed given, so there is no lock-up
// to report.
inline constexpr std::string_view kNeverLocks           = "ne se bloque jamais : patine à %1 km/h";
inline constexpr std::string_view kLockedFromStart      = "bloqué dès le départ";
// The speed aimed at comes first, then the plateau: 120 and 104 give "n'atteint jamais 120 km/h :
// plafonne à 104 km/h".
inline constexpr std::string_view kNeverReaches         = "n'atteint jamais %1 km/h : plafonne à %2 km/h";

// Why a configuration has no run
inline constexpr std::string_view kConfigurationDoesNotStart = "La configuration %1 ne démarre pas : à %2 km/h, la force qui arrive à la roue ne dépasse pas ce que prennent le roulement, la pente et l'air.";
// Takes the configuration, the start speed, then the speed reached. The wording also holds when
// the two speeds are equal: a start at 90 leaves nothing to gain if 90 is the most it reaches.
inline constexpr std::string_view kStartNotBelowReached = "La configuration %1 ne peut pas partir à %2 km/h : elle ne dépasse pas %3 km/h.";

// The pairs
inline constexpr std::string_view kAccelPairsHelp       = "Chaque pignon et chaque couronne des listes, et ceux tapés dans les transmissions, avec le pneumatique de la configuration choisie, du plus rapide au plus lent sur la distance depuis la vitesse de départ (à temps égal au centième, le plus petit pignon d'abord, puis la plus petite couronne). Double-cliquez une ligne, ou choisissez-la et cliquez « Appliquer », pour la reporter dans la transmission de cette configuration.";

// The chart
inline constexpr std::string_view kAccelChartTitle      = "Vitesse selon la distance";
inline constexpr std::string_view kDistanceAxis         = "Distance (m)";
inline constexpr std::string_view kLockSeries           = "Embrayage bloqué";
// Filled in the order configuration, distance, time, speed: 1, 400, 15,2 and 130 read
// "Configuration 1 : 400 m en 15,2 s, à 130 km/h."
inline constexpr std::string_view kAccelAlternative     = "Configuration %1 : %2 m en %3 s, à %4 km/h.";
// The reason lands between a comma and the closing full stop, so it has to be a fragment in lower
// case such as kNeverReaches, not a whole sentence.
inline constexpr std::string_view kNoRunAlternative     = "Configuration %1 : pas de temps sur la distance, %2.";

// What a screen reader says of the controls that the texts alone do not name.
inline constexpr std::string_view kAccelTargetName      = "Vitesse visée en accélérant (km/h)";
inline constexpr std::string_view kAccelResultsName     = "Temps et vitesses de chaque configuration sur la ligne droite";
inline constexpr std::string_view kAccelChartName       = "Graphique de la vitesse selon la distance, de chaque configuration";
inline constexpr std::string_view kAccelPairsChoiceName = "Classer les pignons et couronnes sur la distance avec le pneumatique de la configuration %1";
inline constexpr std::string_view kAccelPairsName       = "Pignons et couronnes, du plus rapide au plus lent sur la distance";
inline constexpr std::string_view kAccelPairsApplyName  = "Appliquer le pignon et la couronne les plus rapides choisis";
// clang-format on

}  // namespace vorlix::ui::analysis
