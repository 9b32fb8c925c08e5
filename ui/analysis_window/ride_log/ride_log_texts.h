/*
 * Holds the French wording of the ride log tab as compile-time constants, with a small table that
 * pairs speed unit names with core::SpeedUnit values. There is no logic here: the code that shows
 * a text has to fill its numbered markers, in the meaning each sentence gives them. Several
 * constants are fragments meant to be set inside others, so their capitals, leading spaces and
 * final stops matter. Accented letters make size() a count of bytes, not letters: in UTF-8,
 * "Relevé" is 6 letters but 7 bytes.
 */
#pragma once

#include <array>
#include <string_view>

#include "core/ride_log.h"

// The texts of "Relevé". "%1" to "%6" stand for numbers, file names, configuration numbers and
// reasons.

namespace vorlix::ui::analysis {

struct NamedSpeedUnit {
  // Since the same string is displayed and kept, rewording it also changes the kept value: a
  // setting stored under the old spelling would no longer equal any entry.
  std::string_view name;  // as the list shows it and the settings keep it
  core::SpeedUnit unit;
};

// clang-format off
inline constexpr std::string_view kRideLogTab          = "Relevé";
// The rate of 5 per second is typed into the sentence, not filled in, so it has to be kept in step
// by hand with the code that reads logs. The same goes for the button and tab captions it quotes.
inline constexpr std::string_view kRideLogHelp         = "Importez le relevé d'un enregistreur GPS (CSV ou GPX), avec le régime moteur s'il le relève, à 5 mesures par seconde au moins : un départ arrêté à pleins gaz tenu jusqu'en haut des tours, puis, gaz coupés et embrayage ouvert, une roue libre sur le plat, sans freiner, jusqu'à l'allure d'un piéton ; roulez la même ligne droite dans les deux sens. L'onglet en tire la bande de roulement réelle, le régime de patinage de l'embrayage, le roulement et le SCx, et la courbe de puissance, chacun reporté par son bouton « Appliquer ». La masse, le rendement, l'air et les inerties sont ceux de la moto, tapés dans « Vitesse de pointe ». Le relevé reste sur cet ordinateur : seul le nom de son fichier est gardé pour la prochaine fois.";

// Importing a log
inline constexpr std::string_view kImportRideLog       = "Importer un relevé…";
inline constexpr std::string_view kImportRideLogTitle  = "Importer un relevé";
// Qt's file dialog syntax: ";;" separates the filters, and the patterns in parentheses are
// separated by spaces. The labels can be reworded freely, the punctuation cannot.
inline constexpr std::string_view kRideLogFileFilter   = "Relevés (*.csv *.txt *.gpx);;Tous les fichiers (*)";
inline constexpr std::string_view kSpeedUnitLabel      = "Vitesses en, si le fichier ne le dit pas";
// The size is written out, so a fourth unit needs it raised or the initialiser won't compile.
// Raising it without adding an entry does compile, and leaves a last entry with an empty name and
// the enumerator of value zero.
inline constexpr std::array<NamedSpeedUnit, 3> kSpeedUnits = {{
    {"km/h", core::SpeedUnit::KilometresPerHour},
    {"mph",  core::SpeedUnit::MilesPerHour},
    {"m/s",  core::SpeedUnit::MetresPerSecond},
}};
inline constexpr std::string_view kNoRideLog           = "Aucun relevé importé.";
inline constexpr std::string_view kLastRideLog         = "Dernier relevé : %1. Il n'est pas relu de lui-même : importez-le pour en tirer les réglages.";
inline constexpr std::string_view kRideLogImported     = "Relevé importé de %1.";
// %1 is the unit's name here, but the file's name in the text above. Both are strings, so a mix-up
// would compile.
inline constexpr std::string_view kRideLogReread       = "Relevé relu avec les vitesses en %1.";
// %1 is the file and %2 the reason, which must come without a final stop because the sentence adds
// one. A file name may itself contain something like "%2": giving both strings to a single arg()
// call keeps it from being taken for a marker, which chained calls would not.
inline constexpr std::string_view kRideLogNotImported  = "Aucun relevé importé de %1 : %2.";
// Starts with a space because it is appended to another sentence, such as the failure text above.
inline constexpr std::string_view kPreviousLogKept     = " Le relevé reste celui d'avant, %1.";
inline constexpr std::string_view kRideLogNotReread    = "Le relevé %1 n'a pas pu être relu en %2 : %3. Il reste lu tel qu'avant.";

// The coast the rider marks
inline constexpr std::string_view kMarkLabel           = "Roue libre marquée, du";
// With the label before it and the unit after it, this reads as one phrase around two fields: "du
// 12 au 30 s".
inline constexpr std::string_view kMarkTo              = "au";
inline constexpr std::string_view kMarkUnit            = "s";
inline constexpr std::string_view kMarkNote            = "Laissées vides, la roue libre est cherchée dans le relevé ; sans régime moteur, marquez-la d'après le graphique selon le temps.";
// The four hints from here on cover a mark that is half typed or unreadable. They differ in what
// is wrong but promise the same fallback as empty fields: the coast is looked for in the log.
inline constexpr std::string_view kMarkTypeEnd         = "Tapez aussi la fin du tronçon : d'ici là, la roue libre est cherchée dans le relevé.";
inline constexpr std::string_view kMarkTypeStart       = "Tapez aussi le début du tronçon : d'ici là, la roue libre est cherchée dans le relevé.";
inline constexpr std::string_view kMarkStartNotANumber = "Le début du tronçon marqué n'est pas un nombre : la roue libre est cherchée dans le relevé.";
inline constexpr std::string_view kMarkEndNotANumber   = "La fin du tronçon marqué n'est pas un nombre : la roue libre est cherchée dans le relevé.";

// The chart of the speed against the engine speed
inline constexpr std::string_view kLogLineChartTitle   = "Vitesse relevée selon le régime";
inline constexpr std::string_view kLogSamplesSeries    = "Mesures";
inline constexpr std::string_view kLogSlippingSeries   = "Embrayage qui patine";
inline constexpr std::string_view kLogMeasuredSeries   = "Ligne mesurée";
inline constexpr std::string_view kLogLockSeries       = "Embrayage bloqué";
// %3 is the measured circumference and %4 the computed one. With 1.98 m against 2.00 m, the gap in
// %1 is 0.02 / 2.00, or 1 %. The lone "%" after a marker stays as it is, since arg() replaces only
// a percent sign followed by a number.
inline constexpr std::string_view kLogLineAlternative  = "La ligne mesurée, embrayage bloqué, s'écarte de %1 % de celle que calcule la configuration %2 : %3 m de bande de roulement au lieu de %4 m.";
// No stop after %1: the reason set here has to bring its own punctuation, unlike the one in
// kRideLogNotImported. The "None" texts of the fits below work the same way.
inline constexpr std::string_view kLogNoLineAlternative = "Pas de ligne mesurée : %1";
// A fragment, hence the small first letter and no stop; it completes the next text: "L'embrayage
// s'est bloqué à 25 km/h et 4000 tr/min, 3 s après le début du relevé."
inline constexpr std::string_view kLogLockAlternative  = "à %1 km/h et %2 tr/min, %3 s après le début du relevé";
inline constexpr std::string_view kLogLocksAlternative = "L'embrayage s'est bloqué %1.";
inline constexpr std::string_view kLogNoLockAlternative = "Aucun blocage de l'embrayage après un départ arrêté.";
inline constexpr std::string_view kLogNoEngineAlternative = "Le relevé ne donne pas le régime moteur : aucune mesure à placer selon lui.";

// The chart against the time
inline constexpr std::string_view kLogTimeChartTitle   = "Vitesse et régime selon le temps";
inline constexpr std::string_view kLogTimeAxis         = "Temps (s)";
inline constexpr std::string_view kLogEngineAxis       = "Régime (tr/min)";
inline constexpr std::string_view kLogSpeedSeries      = "Vitesse";
inline constexpr std::string_view kLogEngineSeries     = "Régime";
inline constexpr std::string_view kLogSlippingPhase    = "Patinage";
inline constexpr std::string_view kLogFullThrottlePhase = "Bloqué à pleins gaz";
inline constexpr std::string_view kLogCoastingPhase    = "Roue libre";
inline constexpr std::string_view kLogMarkedPhase      = "Tronçon marqué";
inline constexpr std::string_view kLogTimeAlternative  = "%1 s de relevé, jusqu'à %2 km/h.";
// One item of the list that kLogPhasesAlternative introduces and closes with a stop: "Phases :
// Patinage de 2 à 4 s." kLogMorePhases can end that list when some phases are left out.
inline constexpr std::string_view kLogPhaseAlternative = "%1 de %2 à %3 s";
inline constexpr std::string_view kLogPhasesAlternative = "Phases : %1.";
inline constexpr std::string_view kLogMorePhases       = "et %1 autres";
inline constexpr std::string_view kLogNoPhaseAlternative = "Aucune phase trouvée.";
inline constexpr std::string_view kLogNoLogAlternative = "Aucun relevé importé.";

// The fits, each with its "Appliquer"
inline constexpr std::string_view kCircumferenceFit    = "Bande de roulement réelle : %1 m, %2 % de celle de la configuration %3 (%4 m), d'après %5 mesures embrayage bloqué.";
inline constexpr std::string_view kCircumferenceNone   = "Bande de roulement réelle : %1";
// The sentence asks for « Calculez » because the correction changes an input of the configuration,
// and the table follows it only after a new calculation.
inline constexpr std::string_view kCircumferenceApplied = "Pourcentage de correction de %1 % reporté dans le pneumatique %2 : sa bande de roulement corrigée est celle du relevé. Cliquez sur « Calculez » pour mettre le tableau à jour.";
inline constexpr std::string_view kStallSpeedFit       = "Régime de patinage de l'embrayage : %1 tr/min, d'après %2 mesures de %3 départs arrêtés.";
inline constexpr std::string_view kStallSpeedNone      = "Régime de patinage de l'embrayage : %1";
inline constexpr std::string_view kStallSpeedApplied   = "Régime de patinage de %1 tr/min reporté dans celui de l'embrayage.";
inline constexpr std::string_view kCoastRollingFit     = "Coefficient de roulement : %1 (± %2)";
// The counts of samples and coasts stand here alone, though they back the rolling coefficient
// above as well: both numbers come from the same coasts.
inline constexpr std::string_view kCoastDragAreaFit    = "SCx : %1 m² (± %2), d'après %3 mesures de %4 roues libres.";
inline constexpr std::string_view kCoastNone           = "Roulement et SCx : %1";
// A slope acts like a constant rolling force: 0.5 % downhill takes about 0.005 off the
// coefficient, and the same stretch ridden uphill adds about as much. That is why averaging both
// directions matters.
inline constexpr std::string_view kCoastCaveat         = "Le plat sans vent est supposé, quelles que soient la pente et le vent tapés : une pente, du vent ou un embrayage resté engagé (son frein moteur) faussent ces deux nombres. Roulez le même tronçon dans les deux sens : chaque roue libre est trouvée, et leurs nombres sont moyennés.";
inline constexpr std::string_view kCoastApplied        = "Coefficient de roulement de %1 et SCx de %2 m² reportés dans ceux de la moto.";
// At full throttle the log shows only the power left over for acceleration. Rolling and drag have
// to be added back, so an error in either goes straight into the curve.
inline constexpr std::string_view kCurveFitHelp        = "La courbe au vilebrequin, tous les 500 tr/min, des montées à pleins gaz qui suivent un départ arrêté, embrayage bloqué. Un relevé ne sépare pas la puissance de la traînée : la courbe n'est juste que si le coefficient de roulement et le SCx le sont. Elle est tracée en pointillés sur le graphique de « Vitesse de pointe », à côté de la courbe tapée, qui reste en place jusqu'à « Appliquer ».";
inline constexpr std::string_view kCurveFromCoast      = "Calculer la courbe avec le roulement et le SCx de la roue libre";
inline constexpr std::string_view kCurveFit            = "Courbe de puissance : %1 points de %2 à %3 tr/min, calculée avec un coefficient de roulement de %4 et un SCx de %5 m², %6.";
// This or the next text fills %6 of kCurveFit, naming where the two coefficients came from; hence
// the small letter and no stop.
inline constexpr std::string_view kCurveWithTyped      = "ceux de la moto";
inline constexpr std::string_view kCurveWithCoast      = "ceux de la roue libre";
inline constexpr std::string_view kCurveNone           = "Courbe de puissance : %1";
inline constexpr std::string_view kCurveApplied        = "Courbe de %1 points du relevé mise à la place de la courbe de puissance, en %2.";
// Another text to append, hence the leading space. It fits a stall speed below the curve's first
// point, for example 3200 tr/min (%1) with a curve that starts at 3500 (%2): samples with the
// clutch locked can't fill that gap.
inline constexpr std::string_view kStallBelowCurve     = " Le régime de patinage de l'embrayage, %1 tr/min, est sous le premier point de la courbe, %2 tr/min : embrayage bloqué, le relevé ne va pas plus bas. Ajoutez à la courbe un point à ce régime (relevé au banc) pour que la vitesse de pointe et l'accélération acceptent la moto.";

// What a screen reader says of the controls that the texts alone do not name.
inline constexpr std::string_view kRideLogChoiceName   = "Le relevé est celui de la configuration %1";
// The unit is repeated in the name because on the page it stands in a separate label, which a
// reader landing on the field would not hear.
inline constexpr std::string_view kMarkStartName       = "Début de la roue libre marquée (s)";
inline constexpr std::string_view kMarkEndName         = "Fin de la roue libre marquée (s)";
inline constexpr std::string_view kLogLineChartName    = "Graphique de la vitesse relevée selon le régime moteur, sur la ligne de la configuration";
inline constexpr std::string_view kLogTimeChartName    = "Graphique de la vitesse et du régime relevés selon le temps, les phases marquées";
// The fits' buttons share the caption « Appliquer », so each needs a name that says what it
// applies.
inline constexpr std::string_view kCircumferenceApplyName = "Appliquer la bande de roulement réelle";
inline constexpr std::string_view kStallSpeedApplyName = "Appliquer le régime de patinage relevé";
inline constexpr std::string_view kCoastApplyName      = "Appliquer le roulement et le SCx de la roue libre";
inline constexpr std::string_view kLogCurveName        = "Courbe de puissance tirée du relevé : tours moteur et puissance";
inline constexpr std::string_view kCurveApplyName      = "Appliquer la courbe de puissance du relevé";
// clang-format on

}  // namespace vorlix::ui::analysis
