/*
 * Holds the French wording of the chain tab and the list of chain pitches it offers. Everything is
 * a compile-time constant viewing a string literal, so nothing is allocated or freed, and numbers
 * go in through numbered placeholders when a text is shown.
 */
#pragma once

#include <array>
#include <string_view>

// The texts of "Chaîne". "%1" to "%3" stand for numbers and configuration numbers.

namespace vorlix::ui::analysis {

// The name is for display and the number for calculation; nothing ties the two, so an edit to one
// must be carried over to the other.
struct NamedPitch {
  std::string_view name;  // as riders name the chain
  double millimetres;
};

// clang-format off
inline constexpr std::string_view kChainTab            = "Chaîne";
inline constexpr std::string_view kChainHelp           = "Mesurez l'entraxe, de l'axe du pignon à celui de la couronne, sur la moto avec la configuration 1 montée. Pour chaque configuration, le tableau donne la chaîne à monter et, avec la chaîne de la moto, l'entraxe auquel elle est tendue et le déplacement de la roue. Laissez « Maillons de la chaîne » vide si la moto a la chaîne qu'il faut à la configuration 1.";
inline constexpr std::string_view kPitchLabel          = "Pas de la chaîne";
inline constexpr std::string_view kCentreDistanceLabel = "Entraxe (mm)";
// kChainHelp and kLinksDoNotFit quote this label word for word, so a new wording has to go into
// all three.
inline constexpr std::string_view kLinksLabel          = "Maillons de la chaîne";
inline constexpr std::string_view kTheoreticalLinksColumn = "Maillons théoriques";
inline constexpr std::string_view kLinksToFitColumn    = "Chaîne à monter";
inline constexpr std::string_view kCentreDistanceColumn = "Entraxe avec cette chaîne";
inline constexpr std::string_view kWheelMoveColumn     = "Déplacement de la roue";
inline constexpr std::string_view kMillimetres         = "%1 mm";
// The words carry the direction, so %1 has to be a distance without a sign; the same goes for
// kWheelForward.
inline constexpr std::string_view kWheelBack           = "%1 mm vers l'arrière";
inline constexpr std::string_view kWheelForward        = "%1 mm vers l'avant";
inline constexpr std::string_view kChainTooShort       = "chaîne trop courte";
// %1 is the centre distance, %2 the links it calls for and %3 the links typed. With 118 and 120 it
// reads "compte 118 maillons, et non 120", and 120 comes back in the second sentence, because one
// argument fills both places marked %3.
inline constexpr std::string_view kLinksDoNotFit       = "À %1 mm d'entraxe, une chaîne tendue sur la configuration 1 compte %2 maillons, et non %3 : l'entraxe a été mal mesuré, ou les maillons mal comptés. Les entraxes et le déplacement de la roue sont calculés avec les %3 maillons tapés ; videz « Maillons de la chaîne » pour les calculer avec la chaîne qu'il faut à la configuration 1.";
inline constexpr std::string_view kPitchHint           = "Choisissez la chaîne de la moto dans la liste, ou tapez son pas en mm : la chaîne de chaque configuration s'affichera ici.";
inline constexpr std::string_view kCentreDistanceHint  = "Tapez l'entraxe mesuré sur la moto, configuration 1 montée : la chaîne de chaque configuration s'affichera ici.";
// This and the next two texts answer a field whose content can't be read as a number; an empty
// pitch or centre distance gets its hint above instead.
inline constexpr std::string_view kPitchNotANumber     = "Le pas de la chaîne n'est pas un nombre.";
inline constexpr std::string_view kCentreDistanceNotANumber = "L'entraxe n'est pas un nombre.";
inline constexpr std::string_view kLinksNotANumber     = "Les maillons de la chaîne ne sont pas un nombre.";
inline constexpr std::string_view kChainResultsName    = "Chaîne et entraxe de chaque configuration";
// Chains that share a pitch share an entry, as 415, 420 and 428 do at 12.7 mm, half an inch. The
// names use the French decimal comma, the values a point. The array's size must follow the
// entries: one too large would leave a nameless pitch of 0.
inline constexpr std::array<NamedPitch, 3> kPitches    = {{
    {"T8F (8 mm)",                8.0},
    {"25H (6,35 mm)",             6.35},
    {"415 / 420 / 428 (12,7 mm)", 12.7},
}};
// clang-format on

}  // namespace vorlix::ui::analysis
