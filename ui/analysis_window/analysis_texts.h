#pragma once

#include <string_view>

// Every text the analysis window shows. "%1" stands for a number or a configuration's number.

namespace vorlix::ui::analysis {

// clang-format off
inline constexpr std::string_view kWindowTitle         = "Analyse — Vorlix";
inline constexpr std::string_view kChartTab            = "Graphique";
inline constexpr std::string_view kCalibrationTab      = "Étalonnage";
inline constexpr std::string_view kSearchTab           = "Recherche de rapport";
inline constexpr std::string_view kConfiguration       = "Configuration %1";
inline constexpr std::string_view kConfigurationLabel  = "Configuration";
inline constexpr std::string_view kEngineSpeedLabel    = "Tours moteur (tr/min)";
inline constexpr std::string_view kApply               = "Appliquer";

// Graphique
inline constexpr std::string_view kChartTitle          = "Vitesse selon les tours moteur";
inline constexpr std::string_view kEngineSpeedAxis     = "Tours moteur (tr/min)";
inline constexpr std::string_view kRoadSpeedAxis       = "Vitesse (km/h)";
inline constexpr std::string_view kCustomSpeedSeries   = "Tours moteur du tableau : %1 tr/min";
inline constexpr std::string_view kReadoutHint         = "Passez la souris sur le graphique pour lire l'écart de vitesse entre les deux configurations.";
inline constexpr std::string_view kReadout             = "À %1 tr/min : vitesse 1 %2 km/h, vitesse 2 %3 km/h, différence %4 km/h";

// Étalonnage
inline constexpr std::string_view kCalibrationHelp     = "Relevez, à tours moteur stables, la vitesse que donne un GPS ou un compteur fiable. Le pourcentage de correction qui fait correspondre le calcul à cette mesure remplace celui du pneumatique choisi.";
inline constexpr std::string_view kMeasuredSpeedLabel  = "Vitesse mesurée (km/h)";
inline constexpr std::string_view kComputedNow         = "Vitesse calculée avec la correction actuelle : %1 km/h";
inline constexpr std::string_view kCalibratedPercent   = "Pourcentage de correction : %1 %";
inline constexpr std::string_view kCalibratedCircumference = "Bande de roulement corrigée : %1 mètres";
inline constexpr std::string_view kCalibrationApplied  = "Pourcentage de correction du pneumatique %1 remplacé. Cliquez sur « Calculez » pour mettre le tableau à jour.";
inline constexpr std::string_view kMeasuredNotPositive = "La vitesse mesurée doit être supérieure à zéro.";
inline constexpr std::string_view kNoCircumference     = "La bande de roulement théorique du pneumatique %1 est nulle ou négative : vérifiez sa largeur, son rapport L/ hauteur et sa taille.";
inline constexpr std::string_view kNoRatio             = "Le couple de transmission %1 n'est pas défini : le pignon et la couronne doivent être supérieurs à zéro.";

// Recherche de rapport
inline constexpr std::string_view kSearchHelp          = "Chaque pignon et chaque couronne des listes, et ceux tapés dans les transmissions, sont essayés avec le pneumatique de la configuration choisie, du plus proche de la vitesse visée au plus éloigné. Double-cliquez une ligne, ou choisissez-la et cliquez « Appliquer », pour la reporter dans la transmission de cette configuration.";
inline constexpr std::string_view kTargetSpeedLabel    = "Vitesse visée (km/h)";
inline constexpr std::string_view kTargetNotPositive   = "La vitesse visée doit être supérieure à zéro.";
inline constexpr std::string_view kNoCorrectedCircumference = "La bande de roulement corrigée du pneumatique %1 est nulle ou négative : vérifiez le pneumatique et son pourcentage de correction.";
inline constexpr std::string_view kSearchApplied       = "Pignon %1 et couronne %2 reportés dans la transmission %3. Cliquez sur « Calculez » pour mettre le tableau à jour.";
inline constexpr std::string_view kPinionColumn        = "Pignon";
inline constexpr std::string_view kCrownColumn         = "Couronne";
inline constexpr std::string_view kRatioColumn         = "Couple de transmission";
inline constexpr std::string_view kSpeedColumn         = "Vitesse (km/h)";
inline constexpr std::string_view kDifferenceColumn    = "Écart (km/h)";
inline constexpr std::string_view kPercentColumn       = "Écart (%)";

// Both analyses
inline constexpr std::string_view kEngineSpeedNotPositive = "Les tours moteur doivent être supérieurs à zéro.";
inline constexpr std::string_view kOutOfRange          = "Ces valeurs dépassent les limites du calcul.";
// clang-format on

}  // namespace vorlix::ui::analysis
