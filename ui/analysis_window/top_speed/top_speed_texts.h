/*
 * Supplies the French wording that the top speed tab shows, reserves room for and gives to screen
 * readers. The tab converts an entry with Text() and fills its markers with arg(), so the number
 * and order of markers are a contract with each call. Several templates are filled twice: with the
 * answer's values, and with wide sample numbers in BestRatioTexts or DragResultTexts to size the
 * labels. A marker added or moved here has to be followed in both places.
 */
#pragma once

#include <string_view>

// The texts of "Vitesse de pointe". "%1" to "%6" stand for numbers, configuration numbers and
// reasons.

namespace vorlix::ui::analysis {

// clang-format off
inline constexpr std::string_view kTopSpeedTab         = "Vitesse de pointe";
inline constexpr std::string_view kTopSpeedHelp        = "La vitesse de pointe de chaque configuration est celle où la puissance qui arrive à la roue tombe à celle que prennent le roulement, la pente et l'air. Jusqu'à ce que l'embrayage centrifuge se bloque, il patine et retient le moteur à son régime de patinage : si sa force tombe avant à celle de la route, il ne se bloque jamais, et la moto plafonne là.";

// The results
inline constexpr std::string_view kMphColumn           = "(mph)";
// The markers take, in order, the configuration, ratio, km/h, mph, engine speed and limit. The
// limit comes after "limitée par", so its text has to read as a noun phrase there.
inline constexpr std::string_view kBestRatio           = "Meilleur rapport de la configuration %1 : %2, pour %3 km/h (%4 mph) à %5 tr/min, limitée par %6.";
// The reason in %2 stands between a comma and this sentence's full stop, so the reasons below
// start in lower case and end without punctuation.
inline constexpr std::string_view kBestRatioNone       = "Meilleur rapport de la configuration %1 : aucun, %2.";
inline constexpr std::string_view kBestNoCircumference = "la bande de roulement corrigée de son pneumatique est nulle ou négative";
inline constexpr std::string_view kBestUnbounded       = "sans traînée ni résistance à rouler, plus le rapport est long, plus la moto va vite, sans fin";
// Its own %1 is filled before the clause goes into kBestRatioNone, whose markers are numbered
// separately.
inline constexpr std::string_view kBestNoRatioHolds    = "aucun rapport ne laisse l'embrayage se bloquer à %1 tr/min, son régime de patinage";
// The order promised here is that of the answer's pairs: showPairs hands the rows over as they
// come, without sorting, so a change of ranking calls for a change of this text.
inline constexpr std::string_view kPairsHelp           = "Chaque pignon et chaque couronne des listes, et ceux tapés dans les transmissions, avec le pneumatique de la configuration choisie, de la plus haute vitesse de pointe à la plus basse (à vitesse égale au centième, le plus petit pignon d'abord) ; ceux avec lesquels l'embrayage ne se bloque jamais viennent après tous les autres. Double-cliquez une ligne, ou choisissez-la et cliquez « Appliquer », pour la reporter dans la transmission de cette configuration.";

// The chart
inline constexpr std::string_view kPowerChartTitle     = "Puissance selon la vitesse";
inline constexpr std::string_view kPowerAxis           = "Puissance (%1)";
inline constexpr std::string_view kRoadSeries          = "Route et air";
// The legend shows this name, and sideBySideWidth measures it. Where the chart is the wider half,
// a name 10 px longer asks for 20 px more tab width before the pairs stand beside the chart.
inline constexpr std::string_view kLoggedSeries        = "Relevé, configuration %1";
// Added after the configurations' sentences when the logged series has points; %2 and %3 are the
// speeds of its first and last points. The sentences are joined by a space, so each brings its own
// full stop.
inline constexpr std::string_view kLoggedAlternative   = "En pointillés, la puissance à la roue que donne le relevé sur la configuration %1, de %2 à %3 km/h.";
inline constexpr std::string_view kTopSpeedAlternative = "Configuration %1 : vitesse de pointe %2 km/h à %3 tr/min, limitée par %4.";
// %2 receives the same LimitText as %4 above, so that wording has to read well after both phrases.
inline constexpr std::string_view kNoTopSpeedAlternative = "Configuration %1 : pas de vitesse de pointe, %2.";

// Étalonner la traînée
inline constexpr std::string_view kDragCalibrationTitle = "Étalonner la traînée";
inline constexpr std::string_view kDragCalibrationHelp = "Relevez au GPS la vitesse de pointe sur le plat et sans vent : le SCx avec lequel le calcul atteint exactement cette vitesse s'affiche, et « Appliquer » le reporte dans « SCx ».";
inline constexpr std::string_view kMeasuredTopSpeedLabel = "Vitesse de pointe mesurée (km/h)";
// Shown while the field is blank once trimmed, in the grid cell the result otherwise takes.
inline constexpr std::string_view kMeasuredTopSpeedHint   = "Tapez la vitesse de pointe relevée : le SCx qui la donne s'affiche ici.";
inline constexpr std::string_view kMeasuredTopSpeedNotANumber = "La vitesse de pointe mesurée n'est pas un nombre.";
// The one result that enables "Appliquer": showCalibration keeps the area only when the
// calibration met no problem.
inline constexpr std::string_view kCalibratedDragArea  = "SCx qui donne %1 km/h : %2 m²";
inline constexpr std::string_view kDragAreaApplied     = "SCx de %1 m² reporté dans « SCx » : la vitesse de pointe est calculée avec lui.";
// "Ci-dessus" relies on layOut, which puts the refusals' message above the calibration box.
inline constexpr std::string_view kDragInputsRefused   = "Corrigez d'abord la courbe ou la donnée refusée ci-dessus.";
inline constexpr std::string_view kDragBelowCurve      = "À %1 km/h, la configuration %2 tourne à %3 tr/min, sous le premier point de la courbe : cette vitesse ne vient pas de cette courbe.";
inline constexpr std::string_view kDragBelowStallSpeed = "À %1 km/h, la configuration %2 tourne à %3 tr/min, sous le régime de patinage de l'embrayage : l'embrayage y patine, et la traînée ne se déduit pas de cette vitesse.";
// The configuration comes first here and in kDragBeyondCurve, then the speed reached, then the
// measured one; the two texts above start with the measured speed. Swapped arguments would still
// give a plausible sentence.
inline constexpr std::string_view kDragSetByLimiter    = "La configuration %1 atteint le régime maxi à %2 km/h : à %3 km/h, c'est le limiteur qui a fixé la vitesse, pas la traînée.";
inline constexpr std::string_view kDragBeyondCurve     = "La configuration %1 atteint le dernier point de la courbe à %2 km/h : la courbe ne dit rien de la puissance à %3 km/h.";
inline constexpr std::string_view kDragNoPositiveArea  = "À %1 km/h, le roulement prend déjà toute la puissance qui arrive à la roue : aucun SCx positif ne donne cette vitesse.";
inline constexpr std::string_view kDragStopsEarlier    = "Aucun SCx ne donne cette vitesse de pointe : avec celui qui équilibre la puissance à %1 km/h, la moto s'arrête plus tôt, dans un creux de la courbe.";

// What a screen reader says of the controls that the texts alone do not name, or name alike
// elsewhere in the window. "%1" stands for a configuration's number.
inline constexpr std::string_view kTopSpeedResultsName = "Vitesse de pointe de chaque configuration";
// The chart's fixed name; what changes with each answer goes into its accessible description,
// built by textAlternative.
inline constexpr std::string_view kPowerChartName      = "Graphique de la puissance à la roue et de celle que prend la route, selon la vitesse";
inline constexpr std::string_view kPairsChoiceName     = "Classer les pignons et couronnes avec le pneumatique de la configuration %1";
inline constexpr std::string_view kPairsName           = "Pignons et couronnes, de la plus haute vitesse de pointe à la plus basse";
inline constexpr std::string_view kPairsApplyName      = "Appliquer le pignon et la couronne classés choisis";
inline constexpr std::string_view kDragChoiceName      = "Étalonner la traînée sur la configuration %1";
inline constexpr std::string_view kDragApplyName       = "Appliquer le SCx étalonné";
// clang-format on

}  // namespace vorlix::ui::analysis
