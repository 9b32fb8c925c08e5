/*
 * Holds the French wording of the top speed tab as compile-time string views over literals, so the
 * texts live as long as the program and nothing is built at startup. A text is either a whole
 * sentence or label, or a lower-case clause meant to fill a numbered marker of another text, which
 * supplies the capital and the full stop. The groups follow the work of the tab: curve, inputs,
 * results, refusals, import, chart, drag calibration, then names for screen readers. The accents
 * make the literals UTF-8, which is how NumberAxis decodes its title.
 */
#pragma once

#include <array>
#include <string_view>

#include "core/power_curve.h"

// The texts of "Vitesse de pointe". "%1" to "%6" stand for numbers, configuration numbers, file
// names and reasons.

namespace vorlix::ui::analysis {

// Because the name is both shown and saved, rewording one leaves settings saved under the old word
// matching no entry.
struct NamedPowerUnit {
  std::string_view name;  // as the list shows it and the settings keep it
  core::PowerUnit unit;
};

// clang-format off
inline constexpr std::string_view kTopSpeedTab         = "Vitesse de pointe";
// The curve is taken at the crankshaft, so the transmission's efficiency has to come off before
// power is compared with the road's demand: 100 kW at 95 % leaves 95 kW at the wheel.
inline constexpr std::string_view kTopSpeedHelp        = "La courbe de puissance ci-dessous est un exemple : remplacez-la par celle de votre moteur (relevée au banc ou donnée par son préparateur), puissance au vilebrequin. La vitesse de pointe de chaque configuration est celle où la puissance qui arrive à la roue tombe à celle que prennent le roulement, la pente et l'air.";

// The power curve
inline constexpr std::string_view kCurveLabel          = "Courbe de puissance";
inline constexpr std::string_view kCurvePowerColumn    = "Puissance";
inline constexpr std::string_view kAddPoint            = "Ajouter un point";
inline constexpr std::string_view kRemovePoint         = "Supprimer le point";
inline constexpr std::string_view kImportCurve         = "Importer une courbe…";
inline constexpr std::string_view kPowerUnitLabel      = "Unité de puissance";
// "ch" is metric horsepower (about 735.5 W) and "hp" the mechanical one (about 745.7 W): 100 kW
// reads about 136 ch but 134 hp. The size is explicit, so a fourth entry does not compile until it
// is raised, while a size left too large adds an entry with an empty name.
inline constexpr std::array<NamedPowerUnit, 3> kPowerUnits = {{
    {"kW", core::PowerUnit::Kilowatt},
    {"ch", core::PowerUnit::MetricHorsepower},
    {"hp", core::PowerUnit::Horsepower},
}};

// The bike, the air and the road
inline constexpr std::string_view kRevLimitLabel       = "Régime maxi (tr/min)";
// A percentage, not a fraction: 95 is typed for 0.95. The labels of this group run in the same
// order as TopSpeedTab::Field, from the rev limit to the headwind.
inline constexpr std::string_view kEfficiencyLabel     = "Rendement de la transmission (%)";
inline constexpr std::string_view kMassLabel           = "Masse, pilote compris (kg)";
// The product of area and coefficient is a single input: 0.6 m² with a Cx of 0.6 is typed as 0.36.
inline constexpr std::string_view kDragAreaLabel       = "SCx, surface frontale × Cx (m²)";
inline constexpr std::string_view kRollingLabel        = "Coefficient de roulement";
inline constexpr std::string_view kAltitudeLabel       = "Altitude (m)";
inline constexpr std::string_view kTemperatureLabel    = "Température (°C)";
inline constexpr std::string_view kSlopeLabel          = "Pente (%)";
inline constexpr std::string_view kHeadwindLabel       = "Vent de face (km/h)";
inline constexpr std::string_view kAirDensity          = "air : %1 kg/m³";

// The results
inline constexpr std::string_view kTopSpeedColumn      = "Vitesse de pointe (km/h)";
inline constexpr std::string_view kMphColumn           = "(mph)";
inline constexpr std::string_view kLimitColumn         = "Limitée par";
inline constexpr std::string_view kPairRatioColumn     = "Rapport";
// The three limits carry their article and no capital, so that they read both under the "Limitée
// par" heading and after "limitée par" inside a sentence.
inline constexpr std::string_view kLimitPower          = "la puissance";
inline constexpr std::string_view kLimitRevLimiter     = "le régime maxi";
// Differs from the rev limit: with a curve ending at 11,000 rpm and a limit of 12,000, the known
// power runs out before the limiter acts.
inline constexpr std::string_view kLimitEndOfCurve     = "la fin de la courbe";
inline constexpr std::string_view kLowestSpeedNotHeld  = "ne tient pas %1 tr/min";
inline constexpr std::string_view kRowNoCircumference  = "pas de bande de roulement corrigée";
inline constexpr std::string_view kRowNoRatio          = "pas de couple de transmission";
inline constexpr std::string_view kRowOutOfRange       = "hors des limites du calcul";
// Markers run in reading order: configuration, ratio, km/h, mph, rpm, limit. QString::arg fills
// the lowest number left first, so values given one by one must keep that order.
inline constexpr std::string_view kBestRatio           = "Meilleur rapport de la configuration %1 : %2, pour %3 km/h (%4 mph) à %5 tr/min, limitée par %6.";
inline constexpr std::string_view kBestRatioNone       = "Meilleur rapport de la configuration %1 : aucun, %2.";
inline constexpr std::string_view kBestNoCircumference = "la bande de roulement corrigée de son pneumatique est nulle ou négative";
// Reachable because kDragAreaNegative and kRollingNegative refuse values below zero but not zero
// itself. With both at zero on the flat, nothing takes power, so no ratio is the best.
inline constexpr std::string_view kBestUnbounded       = "sans traînée ni résistance à rouler, plus le rapport est long, plus la moto va vite, sans fin";
inline constexpr std::string_view kBestNoRatioHolds    = "aucun rapport ne tient %1 tr/min, le premier point de la courbe";
// States the sort order, so it has to change with the ranking: 250.121 and 250.124 km/h both count
// as 250.12, and the smaller pinion comes first.
inline constexpr std::string_view kPairsHelp           = "Chaque pignon et chaque couronne des listes, et ceux tapés dans les transmissions, avec le pneumatique de la configuration choisie, de la plus haute vitesse de pointe à la plus basse (à vitesse égale au centième, le plus petit pignon d'abord). Double-cliquez une ligne, ou choisissez-la et cliquez « Appliquer », pour la reporter dans la transmission de cette configuration.";

// Why the tab has no answer. Points are numbered from 1, as the table shows them.
inline constexpr std::string_view kTooFewPoints        = "La courbe de puissance doit compter au moins 2 points.";
// The maximum arrives through %2, whereas the minimum of 2 is written out in kTooFewPoints and
// kFileTooFewPoints, which must be edited together.
inline constexpr std::string_view kTooManyPoints       = "La courbe de puissance compte %1 points, et Vorlix en lit au plus %2.";
inline constexpr std::string_view kEngineSpeedNotANumber = "Les tours moteur du point %1 ne sont pas un nombre.";
inline constexpr std::string_view kPointEngineSpeedNotPositive = "Les tours moteur du point %1 doivent être supérieurs à zéro.";
// %1 is the refused point and %2 the one before it. Equality is refused too: point 4 at 6,000 rpm
// after point 3 at 6,000 rpm.
inline constexpr std::string_view kEngineSpeedNotIncreasing = "Les tours moteur du point %1 doivent dépasser ceux du point %2.";
inline constexpr std::string_view kPowerNotANumber     = "La puissance du point %1 n'est pas un nombre.";
inline constexpr std::string_view kPowerNegative       = "La puissance du point %1 ne peut pas être négative.";
inline constexpr std::string_view kRevLimitNotAboveFirstPoint = "Le régime maxi doit dépasser les tours moteur du premier point de la courbe, %1 tr/min.";
inline constexpr std::string_view kEfficiencyOutOfRange = "Le rendement de la transmission doit être supérieur à 0 % et d'au plus 100 %.";
inline constexpr std::string_view kMassNotPositive     = "La masse doit être supérieure à zéro.";
inline constexpr std::string_view kDragAreaNegative    = "Le SCx ne peut pas être négatif.";
inline constexpr std::string_view kRollingNegative     = "Le coefficient de roulement ne peut pas être négatif.";
// In the usual barometric formula the factor 1 − h / 44,330 falls to zero at this height, so the
// bound itself is excluded. The number is part of the text and does not follow a change in the
// calculation.
inline constexpr std::string_view kAltitudeTooHigh     = "À cette altitude, il n'y aurait plus d'air : l'altitude doit rester sous 44 330 m.";
inline constexpr std::string_view kTemperatureNotAboveAbsoluteZero = "La température doit dépasser %1 °C, le zéro absolu.";

// Importing a curve
inline constexpr std::string_view kImportCurveTitle    = "Importer une courbe de puissance";
// Qt's filter syntax: ";;" separates the choices and the parentheses hold the patterns, so only
// the words before them can be reworded freely.
inline constexpr std::string_view kCurveFileFilter     = "Courbes de puissance (*.csv *.txt);;Tous les fichiers (*)";
// A file name may itself contain "%3". Chained QString::arg calls would then put the unit inside
// the name; one call given all the strings replaces the markers in a single pass.
inline constexpr std::string_view kCurveImported       = "Courbe de %1 points importée de %2, puissance lue en %3.";
inline constexpr std::string_view kCurveNotImported    = "Aucune courbe importée de %1 : %2. La courbe reste celle d'avant.";
// Fits the %2 of kCurveNotImported and takes a reason as its own %2: "Aucune courbe importée de
// banc.csv : ligne 12, une case n'est pas un nombre."
inline constexpr std::string_view kAtLine              = "ligne %1, %2";
inline constexpr std::string_view kNotTwoCells         = "il faut deux colonnes, les tours moteur puis la puissance";
inline constexpr std::string_view kCellNotANumber      = "une case n'est pas un nombre";
inline constexpr std::string_view kFileTooFewPoints    = "le fichier compte moins de 2 points";
inline constexpr std::string_view kFileTooManyPoints   = "le fichier compte %1 points, et Vorlix en lit au plus %2";
inline constexpr std::string_view kMissingColumns      = "la ligne s'arrête avant la colonne des tours moteur ou celle de la puissance que nomme l'en-tête";
// For example, "9000,85,5" under a two-column header splits into three cells when the comma
// separates columns, although 85,5 was meant as one number.
inline constexpr std::string_view kMoreCellsThanHeader = "la ligne a plus de colonnes que l'en-tête : un espace ou une virgule y coupe peut-être un nombre";
inline constexpr std::string_view kBadQuotes           = "des guillemets ouverts ne sont pas fermés sur la ligne, ou du texte suit ceux qui ferment une case";
// Files may use more unit names than the tab's list offers, so this enumeration is separate from
// kPowerUnits and has to match what the import reads.
inline constexpr std::string_view kPowerUnitNotRead    = "l'en-tête donne la puissance dans une unité que Vorlix ne lit pas, ou dans deux : il lit kW, W, ch, CV, PS, hp et bhp";
// This and the next four repeat the refusals of the typed curve without a point number, since
// kAtLine already says where the fault is.
inline constexpr std::string_view kLineEngineSpeedNotANumber = "les tours moteur ne sont pas un nombre";
inline constexpr std::string_view kLineEngineSpeedNotPositive = "les tours moteur doivent être supérieurs à zéro";
inline constexpr std::string_view kLineEngineSpeedNotIncreasing = "les tours moteur doivent dépasser ceux du point d'avant";
inline constexpr std::string_view kLinePowerNotANumber = "la puissance n'est pas un nombre";
inline constexpr std::string_view kLinePowerNegative   = "la puissance est négative";

// The chart
inline constexpr std::string_view kPowerChartTitle     = "Puissance selon la vitesse";
inline constexpr std::string_view kPowerAxis           = "Puissance (%1)";
inline constexpr std::string_view kRoadSeries          = "Route et air";
inline constexpr std::string_view kTopSpeedAlternative = "Configuration %1 : vitesse de pointe %2 km/h à %3 tr/min, limitée par %4.";
inline constexpr std::string_view kNoTopSpeedAlternative = "Configuration %1 : pas de vitesse de pointe, %2.";

// Étalonner la traînée
inline constexpr std::string_view kDragCalibrationTitle = "Étalonner la traînée";
// Flat ground and still air matter because a slope or headwind the inputs leave out would be
// counted as drag, giving too large an SCx.
inline constexpr std::string_view kDragCalibrationHelp = "Relevez au GPS la vitesse de pointe sur le plat et sans vent : le SCx avec lequel le calcul atteint exactement cette vitesse s'affiche, et « Appliquer » le reporte dans « SCx ».";
inline constexpr std::string_view kMeasuredTopSpeedLabel = "Vitesse de pointe mesurée (km/h)";
// On the flat in still air, SCx is the wheel power less rolling, divided by ½ρv³. At 216 km/h (60
// m/s) and 1.2 kg/m³, (50,000 − 3,344) / 129,600 gives 0.36 m².
inline constexpr std::string_view kCalibratedDragArea  = "SCx qui donne %1 km/h : %2 m²";
inline constexpr std::string_view kDragAreaApplied     = "SCx de %1 m² reporté dans « SCx » : la vitesse de pointe est calculée avec lui.";
inline constexpr std::string_view kDragInputsRefused   = "Corrigez d'abord la courbe ou la donnée refusée ci-dessus.";
// At 100 km/h, a 2 m circumference and an overall ratio of 6 turn the engine at 5,000 rpm; a curve
// starting at 6,000 rpm gives no power there to balance.
inline constexpr std::string_view kDragBelowCurve      = "À %1 km/h, la configuration %2 tourne à %3 tr/min, sous le premier point de la courbe : cette vitesse ne vient pas de cette courbe.";
inline constexpr std::string_view kDragSetByLimiter    = "La configuration %1 atteint le régime maxi à %2 km/h : à %3 km/h, c'est le limiteur qui a fixé la vitesse, pas la traînée.";
inline constexpr std::string_view kDragBeyondCurve     = "La configuration %1 atteint le dernier point de la courbe à %2 km/h : la courbe ne dit rien de la puissance à %3 km/h.";
inline constexpr std::string_view kDragNoPositiveArea  = "À %1 km/h, le roulement prend déjà toute la puissance qui arrive à la roue : aucun SCx positif ne donne cette vitesse.";
// Balancing power at the measured speed is not enough: if the curve dips below the road's demand
// at a lower speed, the bike settles there and does not reach the second crossing.
inline constexpr std::string_view kDragStopsEarlier    = "Aucun SCx ne donne cette vitesse de pointe : avec celui qui équilibre la puissance à %1 km/h, la moto s'arrête plus tôt, dans un creux de la courbe.";

// What a screen reader says of the controls that the texts alone do not name, or name alike
// elsewhere in the window. "%1" stands for a configuration's number.
inline constexpr std::string_view kCurveName           = "Courbe de puissance, un point par ligne : tours moteur et puissance";
inline constexpr std::string_view kTopSpeedResultsName = "Vitesse de pointe de chaque configuration";
inline constexpr std::string_view kPowerChartName      = "Graphique de la puissance à la roue et de celle que prend la route, selon la vitesse";
inline constexpr std::string_view kPairsChoiceName     = "Classer les pignons et couronnes avec le pneumatique de la configuration %1";
inline constexpr std::string_view kPairsName           = "Pignons et couronnes, de la plus haute vitesse de pointe à la plus basse";
// Two buttons of the tab read "Appliquer", so this name and kDragApplyName tell a listener which
// one has the focus.
inline constexpr std::string_view kPairsApplyName      = "Appliquer le pignon et la couronne classés choisis";
inline constexpr std::string_view kDragChoiceName      = "Étalonner la traînée sur la configuration %1";
inline constexpr std::string_view kDragApplyName       = "Appliquer le SCx étalonné";
// clang-format on

}  // namespace vorlix::ui::analysis
