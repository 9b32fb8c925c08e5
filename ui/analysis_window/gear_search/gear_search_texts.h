/*
 * Gives the gear search its French wording as compile-time constants: the help, the field labels
 * and hints, the messages for a target speed that is refused, the column headings and the names of
 * controls. Each is a view of a string literal, so it stays valid for the program's whole life.
 * Many letters are accented, so the bytes have to be read as UTF-8 when a QString is made from
 * them.
 */
#pragma once

#include <string_view>

// The texts of "Recherche de rapport". "%1" stands for a configuration's number.

namespace vorlix::ui::analysis {

// clang-format off
inline constexpr std::string_view kSearchTab           = "Recherche de rapport";
inline constexpr std::string_view kSearchHelp          = "Chaque pignon et chaque couronne des listes, et ceux tapés dans les transmissions, sont essayés avec le pneumatique de la configuration choisie, du plus proche de la vitesse visée au plus éloigné. Double-cliquez une ligne, ou choisissez-la et cliquez « Appliquer », pour la reporter dans la transmission de cette configuration.";
inline constexpr std::string_view kTargetSpeedLabel    = "Vitesse visée (km/h)";
inline constexpr std::string_view kTargetNotPositive   = "La vitesse visée doit être supérieure à zéro.";
inline constexpr std::string_view kTargetNotANumber    = "La vitesse visée n'est pas un nombre.";
inline constexpr std::string_view kTargetSpeedHint     = "Tapez la vitesse visée : les pignons et les couronnes seront classés du plus proche au plus éloigné.";
inline constexpr std::string_view kSearchEngineSpeedHint = "Tapez les tours moteur auxquels la vitesse visée doit être atteinte.";
inline constexpr std::string_view kRatioColumn         = "Couple de transmission";
inline constexpr std::string_view kSpeedColumn         = "Vitesse (km/h)";
inline constexpr std::string_view kDifferenceColumn    = "Écart (km/h)";
inline constexpr std::string_view kPercentColumn       = "Écart (%)";
// The one text here with a place to fill: "%1" needs the configuration's number before the text is
// shown. The "(%)" of kPercentColumn is no such place.
inline constexpr std::string_view kSearchChoiceName    = "Chercher le rapport de la configuration %1";
inline constexpr std::string_view kSearchEngineSpeedName = "Tours moteur de la vitesse visée (tr/min)";
inline constexpr std::string_view kSearchResultsName   = "Pignons et couronnes, du plus proche au plus éloigné de la vitesse visée";
inline constexpr std::string_view kSearchApplyName     = "Appliquer le pignon et la couronne choisis";
// clang-format on

}  // namespace vorlix::ui::analysis
