/*
 * Holds the French wording as compile-time constants, grouped by where it appears: labels,
 * refusals, import, paste and results. Some texts are whole sentences, shown as they are; others
 * are fragments without capital or full stop, made to be set inside a sentence that has a marker
 * for them. Markers are filled by number, so a translation or rewording may move them but must
 * keep what each one stands for. The only logic is the table of power units and PowerUnitName,
 * which searches it.
 */
#pragma once

#include <array>
#include <string_view>

#include "core/power_curve.h"

// The texts of the bike's inputs: its power curve, its numbers, and why they are refused. "%1" to
// "%3" stand for numbers, file names and reasons.

namespace vorlix::ui::analysis {

struct NamedPowerUnit {
  std::string_view name;  // as the list shows it and the settings keep it
  core::PowerUnit unit;
};

// clang-format off
// The power curve
inline constexpr std::string_view kCurveLabel          = "Courbe de puissance";
inline constexpr std::string_view kCurvePowerColumn    = "Puissance (%1)";
inline constexpr std::string_view kExampleCurveNote    = "La courbe de puissance ci-dessous est un exemple : remplacez-la par celle de votre moteur (relevée au banc ou donnée par son préparateur), puissance au vilebrequin.";
// One text for each way a row can be incomplete: both cells missing, the engine speed alone or the
// power alone. The other points go on forming the curve meanwhile.
inline constexpr std::string_view kTypeBoth            = "Tapez les tours moteur et la puissance du point %1 : d'ici là, la courbe est faite des autres points.";
inline constexpr std::string_view kTypeEngineSpeed     = "Tapez les tours moteur du point %1 : d'ici là, la courbe est faite des autres points.";
inline constexpr std::string_view kTypePower           = "Tapez la puissance du point %1 : d'ici là, la courbe est faite des autres points.";
inline constexpr std::string_view kAddPoint            = "Ajouter un point";
inline constexpr std::string_view kRemovePoint         = "Supprimer le point";
inline constexpr std::string_view kImportCurve         = "Importer une courbe…";
inline constexpr std::string_view kPowerUnitLabel      = "Unité de puissance";
// Only the meaning of the numbers changes: a 10 typed as kW and then read as ch stays 10 on
// screen, but now stands for about 7.36 kW.
inline constexpr std::string_view kPowerUnitChanged    = "Les puissances de la courbe sont maintenant lues en %1 : les nombres tapés restent les mêmes, ils ne sont pas convertis.";
// The size is written out, so it has to follow the entries: a size larger than the list would
// compile and leave a unit with an empty name at the end.
inline constexpr std::array<NamedPowerUnit, 3> kPowerUnits = {{
    {"kW", core::PowerUnit::Kilowatt},
    {"ch", core::PowerUnit::MetricHorsepower},
    {"hp", core::PowerUnit::Horsepower},
}};

// The bike, the air and the road
inline constexpr std::string_view kRevLimitLabel       = "Régime maxi (tr/min)";
inline constexpr std::string_view kEfficiencyLabel     = "Rendement de la transmission (%)";
inline constexpr std::string_view kMassLabel           = "Masse, pilote compris (kg)";
inline constexpr std::string_view kDragAreaLabel       = "SCx, surface frontale × Cx (m²)";
inline constexpr std::string_view kRollingLabel        = "Coefficient de roulement";
inline constexpr std::string_view kAltitudeLabel       = "Altitude (m)";
inline constexpr std::string_view kTemperatureLabel    = "Température (°C)";
inline constexpr std::string_view kSlopeLabel          = "Pente (%)";
inline constexpr std::string_view kHeadwindLabel       = "Vent de face (km/h)";
inline constexpr std::string_view kStallSpeedLabel     = "Régime de patinage de l'embrayage (tr/min)";
// Inertias are asked for in kg·cm², which keeps small values easy to type: 0.01 kg·m² is typed as
// 100.
inline constexpr std::string_view kEngineInertiaLabel  = "Inertie côté moteur (kg·cm²)";
inline constexpr std::string_view kWheelInertiaLabel   = "Inertie des roues (kg·cm²)";
inline constexpr std::string_view kEstimatesNote       = "Le régime de patinage et les inerties d'origine sont des estimations pour une pocket bike : le régime de patinage se lit au compte-tours, frein serré et pleins gaz.";
inline constexpr std::string_view kAirDensity          = "air : %1 kg/m³";

// Why the curve is refused. Points are numbered from 1, as the table shows them.
inline constexpr std::string_view kTooFewPoints        = "La courbe de puissance doit compter au moins 2 points.";
// The upper limit is a marker, filled from core::kMaxCurvePoints, so this text follows that
// constant by itself. The minimum of 2 points is part of the wording in kTooFewPoints and
// kFileTooFewPoints, and both need editing if it changes.
inline constexpr std::string_view kTooManyPoints       = "La courbe de puissance compte %1 points, et Vorlix en lit au plus %2.";
inline constexpr std::string_view kEngineSpeedNotANumber = "Les tours moteur du point %1 ne sont pas un nombre.";
inline constexpr std::string_view kPointEngineSpeedNotPositive = "Les tours moteur du point %1 doivent être supérieurs à zéro.";
// %1 is the point at fault and %2 the one it is compared with. CurveProblemText fills them in that
// order, so swapping them would blame the wrong point.
inline constexpr std::string_view kEngineSpeedNotIncreasing = "Les tours moteur du point %1 doivent dépasser ceux du point %2.";
inline constexpr std::string_view kPowerNotANumber     = "La puissance du point %1 n'est pas un nombre.";
inline constexpr std::string_view kPowerNegative       = "La puissance du point %1 ne peut pas être négative.";

// Importing a curve
inline constexpr std::string_view kImportCurveTitle    = "Importer une courbe de puissance";
// Qt separates the filters with ";;" and reads the patterns between the parentheses, so both must
// survive a rewording.
inline constexpr std::string_view kCurveFileFilter     = "Courbes de puissance (*.csv *.txt);;Tous les fichiers (*)";
inline constexpr std::string_view kCurveImported       = "Courbe de %1 points importée de %2, puissance lue en %3.";
// %2 takes a reason in mid-sentence, which is why the reasons below start in lower case and have
// no full stop.
inline constexpr std::string_view kCurveNotImported    = "Aucune courbe importée de %1 : %2. La courbe reste celle d'avant.";
// Puts a line number before a reason, and the result is itself a reason that can fill the same
// place in a sentence.
inline constexpr std::string_view kAtLine              = "ligne %1, %2";
inline constexpr std::string_view kNotTwoCells         = "il faut deux colonnes, les tours moteur puis la puissance";
inline constexpr std::string_view kCellNotANumber      = "une case n'est pas un nombre";
inline constexpr std::string_view kFileTooFewPoints    = "le fichier compte moins de 2 points";
inline constexpr std::string_view kFileTooManyPoints   = "le fichier compte %1 points, et Vorlix en lit au plus %2";
inline constexpr std::string_view kMissingColumns      = "la ligne s'arrête avant la colonne des tours moteur ou celle de la puissance que nomme l'en-tête";
inline constexpr std::string_view kMoreCellsThanHeader = "la ligne a plus de colonnes que l'en-tête : un espace ou une virgule y coupe peut-être un nombre";
inline constexpr std::string_view kBadQuotes           = "des guillemets ouverts ne sont pas fermés sur la ligne, ou du texte suit ceux qui ferment une case";
// The units are spelled out here and are more than kPowerUnits offers: W, CV, PS and bhp are read
// from a header but are not in the list. The sentence has to change with what the reader of curve
// texts accepts.
inline constexpr std::string_view kPowerUnitNotRead    = "l'en-tête donne la puissance dans une unité que Vorlix ne lit pas, ou dans deux : il lit kW, W, ch, CV, PS, hp et bhp";
// These repeat the curve's refusals without a point number, because kAtLine already says where the
// fault is.
inline constexpr std::string_view kLineEngineSpeedNotANumber = "les tours moteur ne sont pas un nombre";
inline constexpr std::string_view kLineEngineSpeedNotPositive = "les tours moteur doivent être supérieurs à zéro";
inline constexpr std::string_view kLineEngineSpeedNotIncreasing = "les tours moteur doivent dépasser ceux du point d'avant";
inline constexpr std::string_view kLinePowerNotANumber = "la puissance n'est pas un nombre";
inline constexpr std::string_view kLinePowerNegative   = "la puissance est négative";

// Pasting into the curve
inline constexpr std::string_view kPointPasted         = "Point collé dans la courbe, ligne %1.";
inline constexpr std::string_view kPointsPasted        = "%1 points collés dans la courbe, lignes %2 à %3.";
// %1 is followed by a new sentence, so it takes a complete one with its full stop, such as
// kPointPasted or kPointsPasted.
inline constexpr std::string_view kPastedConverted     = "%1 Puissances lues en %2, converties en %3.";
inline constexpr std::string_view kNothingPasted       = "Rien n'est collé dans la courbe : %1.";
inline constexpr std::string_view kPasteHasNoPoint     = "le texte copié ne contient aucun point";
// The limit, 1,048,576 bytes, is part of the wording and not a marker, so it must be kept in step
// with the code that applies it.
inline constexpr std::string_view kPasteTooLarge       = "le texte copié dépasse 1 Mio";
inline constexpr std::string_view kPasteTooManyPoints  = "la courbe compterait %1 points, et Vorlix en lit au plus %2";

// What a screen reader says of the curve's table.
inline constexpr std::string_view kCurveName           = "Courbe de puissance, un point par ligne : tours moteur et puissance";

// What every tab that follows the bike's motion says of its speed and what limits it
inline constexpr std::string_view kTopSpeedColumn      = "Vitesse de pointe (km/h)";
inline constexpr std::string_view kLimitColumn         = "Limitée par";
inline constexpr std::string_view kPairRatioColumn     = "Rapport";
// The four limits read on from their column title, as in "Limitée par la puissance", hence the
// article and the lower case.
inline constexpr std::string_view kLimitPower          = "la puissance";
inline constexpr std::string_view kLimitRevLimiter     = "le régime maxi";
inline constexpr std::string_view kLimitEndOfCurve     = "la fin de la courbe";
inline constexpr std::string_view kLimitSlippingClutch = "l'embrayage qui patine";
inline constexpr std::string_view kDoesNotStart        = "ne démarre pas";
// clang-format on

// The name the power list gives a unit.
constexpr std::string_view PowerUnitName(core::PowerUnit unit) {
  for (const NamedPowerUnit& named : kPowerUnits) {
    if (named.unit == unit) {
      return named.name;
    }
  }
  // A unit absent from kPowerUnits gets an empty name, not an error, so a new unit needs its entry
  // there. The names point to string literals and stay valid for the whole run.
  return {};
}

}  // namespace vorlix::ui::analysis
