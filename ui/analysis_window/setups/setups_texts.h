/*
 * Holds the sentences the setups tab can show: headings, buttons, questions, results and refusals.
 * Results come in families: the plain outcome, a "pas encore" form for a change that is only in
 * the list, and forms for what another Vorlix did meanwhile. Markers are numbered by argument, not
 * by place in the sentence, and the numbering differs between some texts, so a caller has to
 * follow the text it fills. Texts that begin with " ; " continue a sentence, which is why the
 * results they can follow have no final stop.
 */
#pragma once

#include <string_view>

// The texts of "Réglages": the saved setups, the file they are kept in and the .vorlix files they
// are shared in. "%1" to "%3" stand for names, configuration numbers, counts, file names and file
// problems.

namespace vorlix::ui::analysis {

// clang-format off
inline constexpr std::string_view kSetupListName       = "Réglages enregistrés";
inline constexpr std::string_view kSetupsTab           = "Réglages";
// setupListDoubleClick receives a row and no configuration, so the configuration 1 promised here
// has to agree with what its code does.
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
// The limits are plain text here and again in kBadSetupName, so a change to the name rule means
// editing both.
inline constexpr std::string_view kSetupNameLabel      = "Nom du réglage (1 à 60 caractères) :";
inline constexpr std::string_view kRenameTitle         = "Renommer « %1 »";
inline constexpr std::string_view kSetupSaved          = "Configuration %1 enregistrée sous « %2 »";
// Numbered like kSetupSaved although the name comes first: the arguments (1, Piste) fill either
// text, and here give "« Piste » remplacé par la configuration 1".
inline constexpr std::string_view kSetupReplaced       = "« %2 » remplacé par la configuration %1";
// The name is %1 and the configuration %2, the reverse of kSetupSaved and kSetupReplaced.
inline constexpr std::string_view kReplaceQuestion     = "Un réglage s'appelle déjà « %1 ». Le remplacer par la configuration %2 ?";
inline constexpr std::string_view kReplace             = "Remplacer";
inline constexpr std::string_view kSetupLoaded         = "« %1 » chargé dans la configuration %2";
inline constexpr std::string_view kSetupRenamed        = "« %1 » renommé « %2 »";
// From here to kNotYetImportedMany, each text keeps the numbering of its "done" counterpart, so
// the same arguments fill both members of a pair.
inline constexpr std::string_view kSetupNotYetSaved    = "Configuration %1 pas encore enregistrée sous « %2 »";
inline constexpr std::string_view kSetupNotYetReplaced = "« %2 » pas encore remplacé par la configuration %1";
inline constexpr std::string_view kNotYetRenamed       = "« %1 » pas encore renommé « %2 »";
inline constexpr std::string_view kNotYetDeleted       = "« %1 » pas encore supprimé";
inline constexpr std::string_view kNotYetDeletedMany   = "%1 réglages pas encore supprimés";
inline constexpr std::string_view kNotYetImported      = "« %1 » de %2 pas encore importé";
inline constexpr std::string_view kNotYetImportedMany  = "%1 réglages de %2 pas encore importés";
// %2 is the name asked for and %3 the one the setup ended up with, so the name read first is the
// last argument.
inline constexpr std::string_view kSetupSavedAsMeanwhile = "Configuration %1 enregistrée sous « %3 » : un autre Vorlix a enregistré « %2 » entre-temps";
inline constexpr std::string_view kSetupRenamedAsMeanwhile = "« %1 » renommé « %3 » : un autre Vorlix a enregistré « %2 » entre-temps";
// Unlike kSetupRenamedAsMeanwhile, where only the new name was taken, here the setup to rename has
// itself changed or gone, so no renaming took place.
inline constexpr std::string_view kNotRenamedChanged   = "« %1 » n'a pas été renommé : un autre Vorlix l'a changé ou supprimé entre-temps";
inline constexpr std::string_view kNoneDeletedChanged  = "Rien n'a été supprimé : un autre Vorlix a changé entre-temps %1";
// Continues a partial deletion: "2 réglages supprimés" followed by this text names in %1 those
// that stayed.
inline constexpr std::string_view kSomeKeptChanged     = " ; gardés, un autre Vorlix les ayant changés entre-temps : %1";
inline constexpr std::string_view kNameUsed            = "Un autre réglage s'appelle déjà « %1 » : choisissez un autre nom.";
// %1 is a verb phrase that completes "Ce nom", not a name.
inline constexpr std::string_view kSetupNameHides      = "Ce nom %1 : choisissez-en un qui se lise tel qu'il est.";
inline constexpr std::string_view kBadSetupName        = "Le nom d'un réglage compte de 1 à 60 caractères, blancs du début et de la fin non comptés.";
// The limit of 64 is written into the sentence and does not follow a change made in code.
inline constexpr std::string_view kTextTooLong         = "« %1 » de la configuration %2 compte plus de 64 caractères : raccourcissez-le pour l'enregistrer.";
inline constexpr std::string_view kDeleteQuestion      = "Supprimer « %1 » ?";
inline constexpr std::string_view kDeleteManyQuestion  = "Supprimer les %1 réglages choisis ?";
inline constexpr std::string_view kSetupDeleted        = "« %1 » supprimé";
inline constexpr std::string_view kSetupsDeleted       = "%1 réglages supprimés";
inline constexpr std::string_view kSave                = "Enregistrer";
inline constexpr std::string_view kExportTitle         = "Exporter les réglages choisis";
inline constexpr std::string_view kImportTitle         = "Importer des réglages";
// Qt's dialog filter syntax: the pattern in parentheses selects the files, the words before it are
// only shown.
inline constexpr std::string_view kFileFilter          = "Réglages Vorlix (*.vorlix)";
inline constexpr std::string_view kExportFileName      = "Réglages";
inline constexpr std::string_view kSetupExported       = "« %1 » exporté dans %2";
inline constexpr std::string_view kSetupsExported      = "%1 réglages exportés dans %2";
// The final stop is part of the text, so the problem given as %2 comes without one; kImportRefused
// works alike.
inline constexpr std::string_view kExportFailed        = "Rien n'a été exporté dans %1 : %2.";
inline constexpr std::string_view kSetupImported       = "« %1 » importé de %2";
inline constexpr std::string_view kSetupImportedAs     = "« %1 » importé de %2 sous le nom « %3 », le sien étant déjà pris";
inline constexpr std::string_view kSetupsImported      = "%1 réglages importés de %2";
// %1 takes one or more kRenamedSetup pieces, such as "« Piste » en « Piste 2 »".
inline constexpr std::string_view kSetupsRenamed       = " ; renommés, leur nom étant déjà pris : %1";
inline constexpr std::string_view kRenamedSetup        = "« %1 » en « %2 »";
inline constexpr std::string_view kSetupAlreadyThere   = "« %1 » de %2 est déjà dans la liste : rien n'a été ajouté";
// The file is %1 and the count %2, the reverse of kSetupsImported.
inline constexpr std::string_view kSetupsAlreadyThere  = "Rien n'a été ajouté de %1 : ses %2 réglages sont déjà dans la liste";
inline constexpr std::string_view kSomeAlreadyThere    = " ; déjà dans la liste, donc pas ajoutés de nouveau : %1";
inline constexpr std::string_view kImportRefused       = "Rien n'a été importé de %1 : %2.";
inline constexpr std::string_view kImportQuestion      = "Importer dans la liste des réglages ce que contient %1 ?\n\n%2";
inline constexpr std::string_view kImport              = "Importer";
inline constexpr std::string_view kQuotedName          = "« %1 »";
// The plural reads correctly only when at least two names are left out.
inline constexpr std::string_view kAndOthers           = "… et %1 autres";
inline constexpr std::string_view kLastSessionNameTaken = "« %1 » est le nom que Vorlix donne à la dernière session : choisissez-en un autre.";
// clang-format on

}  // namespace vorlix::ui::analysis
