/*
 * Holds the French wording that the ride log reader and the summary convert from UTF-8 and fill in
 * with QString::arg. The numbers follow the order of the arguments at the call, so a text and its
 * call must change together. Reasons for a refusal are fragments without a final full stop,
 * because they may follow "ligne 12 : ", whereas the summary's sentences end with one and are
 * joined by a space.
 */
#pragma once

#include <string_view>

// What the program says of a ride log it reads: why it refuses one, and what it read. "%1", "%2"
// and "%3" stand for lines, cells, column names and numbers.

namespace vorlix::storage::texts {

// clang-format off
// Why a log is refused: the line, then the reason
inline constexpr std::string_view kRideLogAtLine         = "ligne %1 : %2";
inline constexpr std::string_view kRideLogEmpty          = "le fichier ne contient que des lignes vides";
inline constexpr std::string_view kRideLogNoTimeColumn   = "aucune colonne ne donne le temps (« Temps », « Time »…)";
inline constexpr std::string_view kRideLogNoSpeedColumn  = "aucune colonne ne donne la vitesse (« Vitesse », « Speed », « GPS Speed »…)";
// "%3" is the line of the earlier time; the line of the refused one comes from kRideLogAtLine.
inline constexpr std::string_view kRideLogTimeGoesBack   = "le temps « %1 » de la colonne « %2 » est avant celui de la ligne %3";
// Shares one arg call with kRideLogNotANumber, so both must keep the cell as "%1" and the column
// as "%2".
inline constexpr std::string_view kRideLogNotATime       = "« %1 » dans la colonne « %2 » n'est pas un temps";
inline constexpr std::string_view kRideLogNotANumber     = "« %1 » dans la colonne « %2 » n'est pas un nombre";
// Under the header "Time,Speed", the row "0,5,80" makes three cells for two names.
inline constexpr std::string_view kRideLogTooManyCells   = "la ligne compte plus de cellules que l'en-tête ne nomme de colonnes : entre des cellules séparées par des virgules, un nombre s'écrit avec un point décimal (« 0,5 » y fait deux cellules)";
// The 2 seconds are written out here and not taken from core::kMinRideLogSeconds, so a change of
// that limit has to be made here as well. GPX files get this text too.
inline constexpr std::string_view kRideLogTooShort       = "les vitesses du relevé couvrent moins de 2 secondes";
// The same of a GPX file, whose points are no columns
inline constexpr std::string_view kGpxNoTime             = "aucun point du tracé (<trkpt>) n'a d'heure (<time>)";
// Given in place of kRideLogTooShort when the log came out too short and no speed was met in any
// point.
inline constexpr std::string_view kGpxNoSpeed            = "aucun point du tracé n'a de vitesse (<speed>, ou <speed> dans ses <extensions>)";
// With no column to name, the earlier line is "%2" here, where the CSV text has it as "%3".
inline constexpr std::string_view kGpxTimeGoesBack       = "l'heure « %1 » de ce point est avant celle du point de la ligne %2";
inline constexpr std::string_view kGpxNotATime           = "« %1 » dans <%2> n'est pas une date et une heure";
// "%2" is the element's qualified name, so a prefix used in the file is shown: <ns:speed>.
inline constexpr std::string_view kGpxNotANumber         = "« %1 » dans <%2> n'est pas un nombre";
// A file cut off before its last end tag gets this too, with the line the XML reader had reached.
inline constexpr std::string_view kGpxBadXml             = "le fichier GPX est mal formé, son XML ne se lit pas jusqu'au bout";

// The layouts read
inline constexpr std::string_view kLayoutGenericCsv      = "CSV générique";
inline constexpr std::string_view kLayoutAimCsv          = "CSV d'AiM Race Studio";
inline constexpr std::string_view kLayoutRaceChronoCsv   = "CSV v3 de RaceChrono";
inline constexpr std::string_view kLayoutHarrysLapTimer  = "Harry's LapTimer";
inline constexpr std::string_view kLayoutTrackAddict     = "TrackAddict / RaceRender";
inline constexpr std::string_view kLayoutRaceBox         = "RaceBox";
inline constexpr std::string_view kLayoutDragy           = "Dragy";
inline constexpr std::string_view kLayoutGpx             = "GPX";

// What a log was read as: the file, its layout, its duration in s, its samples and their rate
inline constexpr std::string_view kRideLogSummary        = "%1 : %2, %3 s, %4 échantillons, %5 par seconde.";
// The three values come from Column with their quotation marks and units, so none are added here.
inline constexpr std::string_view kRideLogColumns        = "Temps : %1 ; vitesse : %2 ; régime : %3.";
// A separate text, because arg would leave an unfilled "%3" to be seen by the rider.
inline constexpr std::string_view kRideLogColumnsNoEngine = "Temps : %1 ; vitesse : %2.";
inline constexpr std::string_view kRideLogColumn         = "« %1 »";
inline constexpr std::string_view kRideLogColumnUnit     = "« %1 » (%2)";
inline constexpr std::string_view kRideLogColumnSource   = "« %1 » (%2, source %3)";
// Only "%2" is quoted here: it is a bare column name, while "%1" already has its marks.
inline constexpr std::string_view kRideLogLaps           = "%1 repris à chaque tour de « %2 »";
inline constexpr std::string_view kSpeedUnitRider        = "Vitesses lues en %1, comme vous l'avez choisi : le fichier ne dit pas leur unité.";
inline constexpr std::string_view kSpeedUnitAssumed      = "Vitesses lues en %1, unité supposée : le fichier ne la dit pas ; choisissez-la si c'en est une autre.";
inline constexpr std::string_view kTimeInSecondsAssumed  = "Temps lus en secondes, unité supposée : la colonne ne la dit pas.";
inline constexpr std::string_view kTimeInMsAssumed       = "Temps lus en millisecondes, unité supposée : la colonne ne la dit pas et ne compte que des nombres entiers.";
inline constexpr std::string_view kRideLogNoEngineSpeed  = "Sans régime moteur, ce relevé ne peut donner ni la bande de roulement réelle, ni le régime d'engagement de l'embrayage, ni la courbe de puissance ; il donne le roulement et le SCx d'une décélération en roue libre marquée sur le graphique.";
// These names are shown when the unit was not taken from the file, and they also fill "%1" in the
// two sentences on the speed unit.
inline constexpr std::string_view kKilometresPerHour     = "km/h";
inline constexpr std::string_view kMilesPerHour          = "mph";
inline constexpr std::string_view kMetresPerSecond       = "m/s";
// clang-format on

}  // namespace vorlix::storage::texts
