/*
 * Gives the analysis tabs their shared labels and the reasons a calculation has no answer. The
 * reasons exist in two forms: full sentences that tell the rider what to check, and short
 * lower-case fragments for a table cell.
 */
#pragma once

#include <string_view>

// What every tab of the analysis window writes alike, and the window's own texts. "%1" stands
// for a number or a configuration's number.

namespace vorlix::ui::analysis {

// clang-format off
inline constexpr std::string_view kWindowTitle         = "Analyse — Vorlix";
inline constexpr std::string_view kConfigurationLabel  = "Configuration";
inline constexpr std::string_view kEngineSpeedLabel    = "Tours moteur (tr/min)";
inline constexpr std::string_view kApply               = "Appliquer";
// Concerns the circumference before correction; kNoCorrectedCircumference is for the corrected
// one, where the percentage may be the cause and is therefore named as well.
inline constexpr std::string_view kNoCircumference     = "La bande de roulement théorique du pneumatique %1 est nulle ou négative : vérifiez sa largeur, son rapport L/ hauteur et sa taille.";
inline constexpr std::string_view kNoRatio             = "Le couple de transmission %1 n'est pas défini : le pignon et la couronne doivent être supérieurs à zéro.";
inline constexpr std::string_view kNoCorrectedCircumference = "La bande de roulement corrigée du pneumatique %1 est nulle ou négative : vérifiez le pneumatique et son pourcentage de correction.";
inline constexpr std::string_view kEngineSpeedNotPositive = "Les tours moteur doivent être supérieurs à zéro.";
// For text that cannot be read as a number; kEngineSpeedNotPositive is for a number that was read
// but is zero or less.
inline constexpr std::string_view kEngineSpeedFieldNotANumber = "Les tours moteur ne sont pas un nombre.";
inline constexpr std::string_view kOutOfRange          = "Ces valeurs dépassent les limites du calcul.";
inline constexpr std::string_view kTabsName            = "Onglets de l'analyse";
inline constexpr std::string_view kPinionColumn        = "Pignon";
inline constexpr std::string_view kCrownColumn         = "Couronne";
// The arguments are pinion, crown, then transmission: (15, 45, 2) reads "Pignon 15 et couronne 45
// reportés dans la transmission 2". The last sentence tells the rider that the table still shows
// earlier results.
inline constexpr std::string_view kSearchApplied       = "Pignon %1 et couronne %2 reportés dans la transmission %3. Cliquez sur « Calculez » pour mettre le tableau à jour.";
inline constexpr std::string_view kCancel              = "Annuler";
inline constexpr std::string_view kMeasuredNotPositive = "La vitesse mesurée doit être supérieure à zéro.";
// Why a configuration has no answer, in a cell of its results.
inline constexpr std::string_view kRowNoCircumference  = "pas de bande de roulement corrigée";
// Cell form of kNoRatio, with no configuration number to fill in.
inline constexpr std::string_view kRowNoRatio          = "pas de couple de transmission";
inline constexpr std::string_view kRowOutOfRange       = "hors des limites du calcul";
// clang-format on

}  // namespace vorlix::ui::analysis
