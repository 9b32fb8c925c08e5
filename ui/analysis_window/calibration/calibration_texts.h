/*
 * Holds the French wording of the calibration tab as string constants, which the tab turns into
 * QString with fromUtf8, so the accents depend on the literals being compiled as UTF-8. A text
 * filled with arg must keep its marker, or the value has nowhere to go.
 */
#pragma once

#include <string_view>

// The texts of "Étalonnage". "%1" stands for a number or a configuration's number.

namespace vorlix::ui::analysis {

// clang-format off
inline constexpr std::string_view kCalibrationTab      = "Étalonnage";
inline constexpr std::string_view kCalibrationHelp     = "Relevez, à tours moteur stables, la vitesse que donne un GPS ou un compteur fiable. Le pourcentage de correction qui fait correspondre le calcul à cette mesure remplace celui du pneumatique choisi.";
inline constexpr std::string_view kMeasuredSpeedLabel  = "Vitesse mesurée (km/h)";
inline constexpr std::string_view kComputedNow         = "Vitesse calculée avec la correction actuelle : %1 km/h";
// Only "%1" is replaced by arg; the last "%" has no digit after it and stays, so "3,5" gives
// "Pourcentage de correction : 3,5 %".
inline constexpr std::string_view kCalibratedPercent   = "Pourcentage de correction : %1 %";
inline constexpr std::string_view kCalibratedCircumference = "Bande de roulement corrigée : %1 mètres";
// The marker takes the configuration's number, not the percentage written.
inline constexpr std::string_view kCalibrationApplied  = "Pourcentage de correction du pneumatique %1 remplacé. Cliquez sur « Calculez » pour mettre le tableau à jour.";
inline constexpr std::string_view kMeasuredNotANumber  = "La vitesse mesurée n'est pas un nombre.";
inline constexpr std::string_view kMeasuredSpeedHint   = "Tapez la vitesse mesurée à ces tours moteur : le pourcentage de correction qui la donne s'affichera ici.";
inline constexpr std::string_view kCalibrationEngineSpeedHint = "Tapez les tours moteur auxquels la vitesse a été mesurée.";
inline constexpr std::string_view kCalibrationChoiceName = "Étalonner la configuration %1";
inline constexpr std::string_view kCalibrationEngineSpeedName = "Tours moteur de la mesure (tr/min)";
inline constexpr std::string_view kCalibrationApplyName = "Appliquer le pourcentage de correction au pneumatique";
// clang-format on

}  // namespace vorlix::ui::analysis
