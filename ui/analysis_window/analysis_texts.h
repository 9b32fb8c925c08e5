#pragma once

#include <array>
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

// Chaîne
struct NamedPitch {
  std::string_view name;  // as riders name the chain
  double millimetres;
};
// clang-format off
inline constexpr std::string_view kChainTab            = "Chaîne";
inline constexpr std::string_view kChainHelp           = "Mesurez l'entraxe, de l'axe du pignon à celui de la couronne, sur la moto avec la configuration 1 montée. Pour chaque configuration, le tableau donne la chaîne à monter et, avec la chaîne de la moto, l'entraxe auquel elle est tendue et le déplacement de la roue. Laissez « Maillons de la chaîne » vide si la moto a la chaîne qu'il faut à la configuration 1.";
inline constexpr std::string_view kPitchLabel          = "Pas de la chaîne";
inline constexpr std::array<NamedPitch, 3> kPitches    = {{
    {"T8F (8 mm)",                8.0},
    {"25H (6,35 mm)",             6.35},
    {"415 / 420 / 428 (12,7 mm)", 12.7},
}};
inline constexpr std::string_view kCentreDistanceLabel = "Entraxe (mm)";
inline constexpr std::string_view kLinksLabel          = "Maillons de la chaîne";
inline constexpr std::string_view kTheoreticalLinksColumn = "Maillons théoriques";
inline constexpr std::string_view kLinksToFitColumn    = "Chaîne à monter";
inline constexpr std::string_view kCentreDistanceColumn = "Entraxe avec cette chaîne";
inline constexpr std::string_view kWheelMoveColumn     = "Déplacement de la roue";
inline constexpr std::string_view kMillimetres         = "%1 mm";
inline constexpr std::string_view kWheelBack           = "+%1 mm vers l'arrière";
inline constexpr std::string_view kWheelForward        = "%1 mm vers l'avant";
inline constexpr std::string_view kChainTooShort       = "chaîne trop courte";
inline constexpr std::string_view kPitchNotPositive    = "Le pas de la chaîne doit être un nombre supérieur à zéro.";
inline constexpr std::string_view kCentreDistanceNotPositive = "L'entraxe doit être un nombre supérieur à zéro : mesurez-le sur la moto, configuration 1 montée.";
inline constexpr std::string_view kLinksNotWhole       = "Le nombre de maillons doit être un nombre entier supérieur à zéro, ou rester vide pour la chaîne qu'il faut à la configuration 1.";
inline constexpr std::string_view kPinionNotWhole      = "Le pignon de la configuration %1 doit être un nombre entier d'au moins 3 dents.";
inline constexpr std::string_view kCrownNotWhole       = "La couronne de la configuration %1 doit être un nombre entier d'au moins 3 dents.";
inline constexpr std::string_view kSprocketsOverlap    = "À cet entraxe, le pignon et la couronne de la configuration %1 se chevauchent : l'entraxe doit dépasser la somme de leurs rayons.";
// clang-format on

}  // namespace vorlix::ui::analysis
