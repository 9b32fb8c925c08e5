/*
 * Holds French wording for the analysis window as compile-time views, along with the table of
 * chain pitches. QString::fromUtf8 turns a view into a QString; a Latin-1 conversion would garble
 * the accents and guillemets. QString::arg then fills the lowest marker left, wherever it stands
 * in the sentence, so the numbering and not the word order ties a text to the call that fills it.
 * Renumbering a marker means changing that call too, since the compiler does not notice a
 * mismatch.
 */
#pragma once

#include <array>
#include <string_view>

// Every text the analysis window shows. "%1" stands for a number or a configuration's number.

namespace vorlix::ui::analysis {

// clang-format off
inline constexpr std::string_view kWindowTitle         = "Analyse — Vorlix";
// The tab titles are also lookup keys: TabIndex compares them and returns the first match, so the
// titles in kTabs must differ. Réglages comes fourth there, which gives index 3.
inline constexpr std::string_view kChartTab            = "Graphique";
inline constexpr std::string_view kCalibrationTab      = "Étalonnage";
inline constexpr std::string_view kSearchTab           = "Recherche de rapport";
inline constexpr std::string_view kConfigurationLabel  = "Configuration";
inline constexpr std::string_view kEngineSpeedLabel    = "Tours moteur (tr/min)";
// One word for every button that ApplyButton makes, so the tabs' buttons look alike. A screen
// reader needs the longer kCalibrationApplyName and kSearchApplyName to tell two of them apart.
inline constexpr std::string_view kApply               = "Appliquer";

// Graphique
inline constexpr std::string_view kReadoutHint         = "Passez la souris sur le graphique pour lire l'écart de vitesse entre les deux configurations.";
// With 6000, 40, 42 and 2 in that order, this reads "À 6000 tr/min : vitesse 1 40 km/h, vitesse 2
// 42 km/h, différence 2 km/h". The digits before %2 and %3 belong to the sentence and name the
// configurations.
inline constexpr std::string_view kReadout             = "À %1 tr/min : vitesse 1 %2 km/h, vitesse 2 %3 km/h, différence %4 km/h";
inline constexpr std::string_view kSaveImage           = "Enregistrer l'image…";
inline constexpr std::string_view kSaveImageTitle      = "Enregistrer l'image du graphique";
// Qt file dialogs take the pattern between the parentheses as the filter and the words before it
// as its description, so a translation may change the words but must keep "(*.png)".
inline constexpr std::string_view kPngFilter           = "Image PNG (*.png)";
inline constexpr std::string_view kSvgFilter           = "Dessin SVG (*.svg)";
// Has no extension, because the image can be a PNG or an SVG.
inline constexpr std::string_view kImageFileName       = "Graphique";
// %1 is the file and %2 the reason. The sentence brings its own full stop, so the reason should
// come without one.
inline constexpr std::string_view kImageNotSaved       = "L'image n'a pas pu être enregistrée dans %1 : %2.";

// Étalonnage
inline constexpr std::string_view kCalibrationHelp     = "Relevez, à tours moteur stables, la vitesse que donne un GPS ou un compteur fiable. Le pourcentage de correction qui fait correspondre le calcul à cette mesure remplace celui du pneumatique choisi.";
inline constexpr std::string_view kMeasuredSpeedLabel  = "Vitesse mesurée (km/h)";
inline constexpr std::string_view kComputedNow         = "Vitesse calculée avec la correction actuelle : %1 km/h";
// The last % is a plain character: arg replaces only a % that is followed by a digit. A value of 3
// gives "Pourcentage de correction : 3 %".
inline constexpr std::string_view kCalibratedPercent   = "Pourcentage de correction : %1 %";
inline constexpr std::string_view kCalibratedCircumference = "Bande de roulement corrigée : %1 mètres";
// Asks for a click on "Calculez" because applying a percentage changes an input field, while the
// main window's results wait for that button.
inline constexpr std::string_view kCalibrationApplied  = "Pourcentage de correction du pneumatique %1 remplacé. Cliquez sur « Calculez » pour mettre le tableau à jour.";
inline constexpr std::string_view kMeasuredNotPositive = "La vitesse mesurée doit être supérieure à zéro.";
inline constexpr std::string_view kMeasuredSpeedHint   = "Tapez la vitesse mesurée à ces tours moteur : le pourcentage de correction qui la donne s'affichera ici.";
inline constexpr std::string_view kCalibrationEngineSpeedHint = "Tapez les tours moteur auxquels la vitesse a été mesurée.";
// Names the width, the ratio and the size but not the percentage, since this is the circumference
// before correction. kNoCorrectedCircumference is the message that also sends the rider to the
// percentage.
inline constexpr std::string_view kNoCircumference     = "La bande de roulement théorique du pneumatique %1 est nulle ou négative : vérifiez sa largeur, son rapport L/ hauteur et sa taille.";
inline constexpr std::string_view kNoRatio             = "Le couple de transmission %1 n'est pas défini : le pignon et la couronne doivent être supérieurs à zéro.";

// Recherche de rapport
inline constexpr std::string_view kSearchHelp          = "Chaque pignon et chaque couronne des listes, et ceux tapés dans les transmissions, sont essayés avec le pneumatique de la configuration choisie, du plus proche de la vitesse visée au plus éloigné. Double-cliquez une ligne, ou choisissez-la et cliquez « Appliquer », pour la reporter dans la transmission de cette configuration.";
inline constexpr std::string_view kTargetSpeedLabel    = "Vitesse visée (km/h)";
inline constexpr std::string_view kTargetNotPositive   = "La vitesse visée doit être supérieure à zéro.";
inline constexpr std::string_view kTargetSpeedHint     = "Tapez la vitesse visée : les pignons et les couronnes seront classés du plus proche au plus éloigné.";
inline constexpr std::string_view kSearchEngineSpeedHint = "Tapez les tours moteur auxquels la vitesse visée doit être atteinte.";
inline constexpr std::string_view kNoCorrectedCircumference = "La bande de roulement corrigée du pneumatique %1 est nulle ou négative : vérifiez le pneumatique et son pourcentage de correction.";
// ApplyGear fills this with the two texts that writeNumber returned, then with the configuration's
// number. A pinion of 6 and a crown of 54 for configuration 2 end as "Pignon 6 et couronne 54
// reportés dans la transmission 2".
inline constexpr std::string_view kSearchApplied       = "Pignon %1 et couronne %2 reportés dans la transmission %3. Cliquez sur « Calculez » pour mettre le tableau à jour.";
inline constexpr std::string_view kPinionColumn        = "Pignon";
inline constexpr std::string_view kCrownColumn         = "Couronne";
inline constexpr std::string_view kRatioColumn         = "Couple de transmission";
inline constexpr std::string_view kSpeedColumn         = "Vitesse (km/h)";
inline constexpr std::string_view kDifferenceColumn    = "Écart (km/h)";
// This % has no digit after it, so it is text and not a marker.
inline constexpr std::string_view kPercentColumn       = "Écart (%)";

// Both analyses
inline constexpr std::string_view kEngineSpeedNotPositive = "Les tours moteur doivent être supérieurs à zéro.";
inline constexpr std::string_view kOutOfRange          = "Ces valeurs dépassent les limites du calcul.";

// What a screen reader says of the controls that the window's texts alone do not name, or name
// alike in two tabs. "%1" stands for a configuration's number.
inline constexpr std::string_view kTabsName            = "Onglets de l'analyse";
inline constexpr std::string_view kChartName           = "Graphique de la vitesse selon les tours moteur";
// Speed comes before engine speed in both pairs: %2 km/h goes with %3 tr/min, and %4 km/h with %5
// tr/min. The order is the reverse of kReadout's, where the engine speed is %1.
inline constexpr std::string_view kChartAlternative    = "Configuration %1 : %2 km/h à %3 tr/min (tours moteur du tableau) et %4 km/h à %5 tr/min.";
// The step of 500 is written out here, so it has to change together with the step the arrow keys
// make.
inline constexpr std::string_view kChartKeys           = "Flèches gauche et droite : lecture tous les 500 tr/min, Début et Fin : aux extrémités.";
inline constexpr std::string_view kCalibrationChoiceName = "Étalonner la configuration %1";
inline constexpr std::string_view kCalibrationEngineSpeedName = "Tours moteur de la mesure (tr/min)";
inline constexpr std::string_view kCalibrationApplyName = "Appliquer le pourcentage de correction au pneumatique";
inline constexpr std::string_view kSearchChoiceName    = "Chercher le rapport de la configuration %1";
inline constexpr std::string_view kSearchEngineSpeedName = "Tours moteur de la vitesse visée (tr/min)";
inline constexpr std::string_view kSearchResultsName   = "Pignons et couronnes, du plus proche au plus éloigné de la vitesse visée";
inline constexpr std::string_view kSearchApplyName     = "Appliquer le pignon et la couronne choisis";
inline constexpr std::string_view kSetupListName       = "Réglages enregistrés";
inline constexpr std::string_view kChainResultsName    = "Chaîne et entraxe de chaque configuration";

// Réglages: the saved setups, the file they are kept in and the .vorlix files they are shared in.
// "%1" to "%3" stand for names, configuration numbers, counts, file names and file problems.
inline constexpr std::string_view kSetupsTab           = "Réglages";
inline constexpr std::string_view kSetupsHelp          = "Enregistrez une configuration sous un nom pour la retrouver au prochain démarrage, chargez-la dans l'une ou l'autre configuration, ou partagez-la dans un fichier .vorlix. Un double-clic charge un réglage dans la configuration 1.";
inline constexpr std::string_view kSetupNameColumn     = "Nom";
inline constexpr std::string_view kSetupValuesColumn   = "Pneumatique, correction, transmission";
inline constexpr std::string_view kSetupSavedColumn    = "Enregistré le";
inline constexpr std::string_view kSaveSetup           = "Enregistrer la configuration %1";
inline constexpr std::string_view kLoadSetup           = "Charger dans la configuration %1";
inline constexpr std::string_view kRenameSetup         = "Renommer";
inline constexpr std::string_view kDeleteSetup         = "Supprimer";
inline constexpr std::string_view kExportSetups        = "Exporter…";
inline constexpr std::string_view kImportSetups        = "Importer…";
inline constexpr std::string_view kCancel              = "Annuler";
// The limits 1 and 60 appear again in kBadSetupName; change both texts along with the check they
// describe.
inline constexpr std::string_view kSetupNameLabel      = "Nom du réglage (1 à 60 caractères) :";
inline constexpr std::string_view kRenameTitle         = "Renommer « %1 »";
inline constexpr std::string_view kSetupSaved          = "Configuration %1 enregistrée sous « %2 »";
// Numbered like kSetupSaved, with the configuration as %1 and the name as %2, although the name is
// said first. The same arguments in the same order therefore fit both messages.
inline constexpr std::string_view kSetupReplaced       = "« %2 » remplacé par la configuration %1";
// Here the name is %1 and the configuration %2, the opposite of kSetupReplaced. Arguments passed
// in that message's order would swap the two.
inline constexpr std::string_view kReplaceQuestion     = "Un réglage s'appelle déjà « %1 ». Le remplacer par la configuration %2 ?";
inline constexpr std::string_view kReplace             = "Remplacer";
inline constexpr std::string_view kSetupLoaded         = "« %1 » chargé dans la configuration %2";
// Both markers take names, so fill them in one arg call. Chained calls would search the inserted
// text again: an old name "Piste %2" would have its own %2 replaced by the new name.
inline constexpr std::string_view kSetupRenamed        = "« %1 » renommé « %2 »";
inline constexpr std::string_view kSetupNotYetSaved    = "Configuration %1 pas encore enregistrée sous « %2 »";
inline constexpr std::string_view kSetupNotYetReplaced = "« %2 » pas encore remplacé par la configuration %1";
inline constexpr std::string_view kNotYetRenamed       = "« %1 » pas encore renommé « %2 »";
inline constexpr std::string_view kNotYetDeleted       = "« %1 » pas encore supprimé";
// The plural reads correctly from two setups on; kNotYetDeleted serves a single one and gives its
// name instead of a count.
inline constexpr std::string_view kNotYetDeletedMany   = "%1 réglages pas encore supprimés";
inline constexpr std::string_view kNotYetImported      = "« %1 » de %2 pas encore importé";
inline constexpr std::string_view kNotYetImportedMany  = "%1 réglages de %2 pas encore importés";
// %2 is the name that was asked for and %3 the one the setup got. Configuration 1 with "Piste" and
// "Piste 2" reads "Configuration 1 enregistrée sous « Piste 2 » : un autre Vorlix a enregistré «
// Piste » entre-temps".
inline constexpr std::string_view kSetupSavedAsMeanwhile = "Configuration %1 enregistrée sous « %3 » : un autre Vorlix a enregistré « %2 » entre-temps";
inline constexpr std::string_view kSetupRenamedAsMeanwhile = "« %1 » renommé « %3 » : un autre Vorlix a enregistré « %2 » entre-temps";
inline constexpr std::string_view kNotRenamedChanged   = "« %1 » n'a pas été renommé : un autre Vorlix l'a changé ou supprimé entre-temps";
inline constexpr std::string_view kNoneDeletedChanged  = "Rien n'a été supprimé : un autre Vorlix a changé entre-temps %1";
// A tail, not a message of its own: it opens with its separator and continues a text without a
// full stop, such as kSetupsDeleted. The result begins "3 réglages supprimés ; gardés, un autre
// Vorlix".
inline constexpr std::string_view kSomeKeptChanged     = " ; gardés, un autre Vorlix les ayant changés entre-temps : %1";
inline constexpr std::string_view kNameUsed            = "Un autre réglage s'appelle déjà « %1 » : choisissez un autre nom.";
// %1 is not the name but the end of a clause whose subject is "Ce nom", so it must start with a
// verb and carry no full stop.
inline constexpr std::string_view kSetupNameHides      = "Ce nom %1 : choisissez-en un qui se lise tel qu'il est.";
inline constexpr std::string_view kBadSetupName        = "Le nom d'un réglage compte de 1 à 60 caractères, blancs du début et de la fin non comptés.";
// %1 is what is too long and %2 the configuration it belongs to. The 64 is part of the text and
// must follow the limit that is checked.
inline constexpr std::string_view kTextTooLong         = "« %1 » de la configuration %2 compte plus de 64 caractères : raccourcissez-le pour l'enregistrer.";
inline constexpr std::string_view kDeleteQuestion      = "Supprimer « %1 » ?";
inline constexpr std::string_view kDeleteManyQuestion  = "Supprimer les %1 réglages choisis ?";
inline constexpr std::string_view kSetupDeleted        = "« %1 » supprimé";
inline constexpr std::string_view kSetupsDeleted       = "%1 réglages supprimés";
inline constexpr std::string_view kSave                = "Enregistrer";
inline constexpr std::string_view kExportTitle         = "Exporter les réglages choisis";
inline constexpr std::string_view kImportTitle         = "Importer des réglages";
inline constexpr std::string_view kFileFilter          = "Réglages Vorlix (*.vorlix)";
inline constexpr std::string_view kExportFileName      = "Réglages";
inline constexpr std::string_view kSetupExported       = "« %1 » exporté dans %2";
inline constexpr std::string_view kSetupsExported      = "%1 réglages exportés dans %2";
inline constexpr std::string_view kExportFailed        = "Rien n'a été exporté dans %1 : %2.";
inline constexpr std::string_view kSetupImported       = "« %1 » importé de %2";
// %1 is the setup's name in the file, %2 the file and %3 the name it has in the list. Two of the
// three are names, so one arg call for all of them keeps a % typed in a name from being taken for
// a marker.
inline constexpr std::string_view kSetupImportedAs     = "« %1 » importé de %2 sous le nom « %3 », le sien étant déjà pris";
inline constexpr std::string_view kSetupsImported      = "%1 réglages importés de %2";
// Continues kSetupsImported, which ends without a full stop for this purpose. Its %1 takes a whole
// list, whose entries kRenamedSetup words as "« A » en « B »".
inline constexpr std::string_view kSetupsRenamed       = " ; renommés, leur nom étant déjà pris : %1";
inline constexpr std::string_view kRenamedSetup        = "« %1 » en « %2 »";
inline constexpr std::string_view kSetupAlreadyThere   = "« %1 » de %2 est déjà dans la liste : rien n'a été ajouté";
// The file is %1 and the count %2, while kSetupsImported has the count first and the file second.
inline constexpr std::string_view kSetupsAlreadyThere  = "Rien n'a été ajouté de %1 : ses %2 réglages sont déjà dans la liste";
inline constexpr std::string_view kSomeAlreadyThere    = " ; déjà dans la liste, donc pas ajoutés de nouveau : %1";
inline constexpr std::string_view kImportRefused       = "Rien n'a été importé de %1 : %2.";
// The two line breaks leave an empty line between the question and %2, the description of what the
// file contains.
inline constexpr std::string_view kImportQuestion      = "Importer dans la liste des réglages ce que contient %1 ?\n\n%2";
inline constexpr std::string_view kImport              = "Importer";
inline constexpr std::string_view kQuotedName          = "« %1 »";
// Closes a shortened list: with 12 names of which 10 are shown, %1 is 2. The plural needs at least
// two names left out.
inline constexpr std::string_view kAndOthers           = "… et %1 autres";
inline constexpr std::string_view kLastSessionNameTaken = "« %1 » est le nom que Vorlix donne à la dernière session : choisissez-en un autre.";

// clang-format on

// Chaîne
struct NamedPitch {
  // Only a view: it must point at text that outlives the table, as the string literals in kPitches
  // do.
  std::string_view name;  // as riders name the chain
  // In the same unit as the centre distance the rider types, so the two combine without
  // conversion.
  double millimetres;
};
// clang-format off
inline constexpr std::string_view kChainTab            = "Chaîne";
inline constexpr std::string_view kChainHelp           = "Mesurez l'entraxe, de l'axe du pignon à celui de la couronne, sur la moto avec la configuration 1 montée. Pour chaque configuration, le tableau donne la chaîne à monter et, avec la chaîne de la moto, l'entraxe auquel elle est tendue et le déplacement de la roue. Laissez « Maillons de la chaîne » vide si la moto a la chaîne qu'il faut à la configuration 1.";
inline constexpr std::string_view kPitchLabel          = "Pas de la chaîne";
// Each name repeats its pitch with a decimal comma for the reader, while the number beside it has
// a point for the compiler; edit both together. The size 3 is explicit: a fourth row would not
// compile until it is raised, and a size larger than the rows given would leave an entry with an
// empty name and a pitch of 0.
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
// The direction is in the words, so %1 is a distance without a sign. A move of 4 mm forward is
// kWheelForward with 4, not this text with -4.
inline constexpr std::string_view kWheelBack           = "%1 mm vers l'arrière";
inline constexpr std::string_view kWheelForward        = "%1 mm vers l'avant";
inline constexpr std::string_view kChainTooShort       = "chaîne trop courte";
// %3, the count of links typed, stands in two places, and a single argument fills both. %1 is the
// centre distance and %2 the count that a taut chain would have at that distance.
inline constexpr std::string_view kLinksDoNotFit       = "À %1 mm d'entraxe, une chaîne tendue sur la configuration 1 compte %2 maillons, et non %3 : l'entraxe a été mal mesuré, ou les maillons mal comptés. Les entraxes et le déplacement de la roue sont calculés avec les %3 maillons tapés ; videz « Maillons de la chaîne » pour les calculer avec la chaîne qu'il faut à la configuration 1.";
inline constexpr std::string_view kPitchNotPositive    = "Le pas de la chaîne doit être un nombre supérieur à zéro.";
inline constexpr std::string_view kCentreDistanceNotPositive = "L'entraxe doit être un nombre supérieur à zéro : mesurez-le sur la moto, configuration 1 montée.";
// An empty field is a valid answer here, unlike in kCentreDistanceNotPositive, so emptiness has to
// be told apart from zero or unreadable text before this message is chosen.
inline constexpr std::string_view kLinksNotWhole       = "Le nombre de maillons doit être un nombre entier supérieur à zéro, ou rester vide pour la chaîne qu'il faut à la configuration 1.";
inline constexpr std::string_view kPinionNotWhole      = "Le pignon de la configuration %1 doit être un nombre entier d'au moins 3 dents.";
inline constexpr std::string_view kCrownNotWhole       = "La couronne de la configuration %1 doit être un nombre entier d'au moins 3 dents.";
// Two circles stay apart only while their centres are further from each other than the sum of
// their radii. Radii of 20 mm and 80 mm need more than 100 mm, and exactly 100 mm is still too
// little.
inline constexpr std::string_view kSprocketsOverlap    = "À cet entraxe, le pignon et la couronne de la configuration %1 se chevauchent : l'entraxe doit dépasser la somme de leurs rayons.";
// clang-format on

}  // namespace vorlix::ui::analysis
