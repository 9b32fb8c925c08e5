/*
 * Supplies the French messages as UTF-8 constants, which the store turns into text with
 * QString::fromUtf8 and fills through QString::arg. Texts that open with a capital and close with
 * a full stop are whole sentences; those in lower case without a stop are reasons, set inside
 * another text. A reason travels up: lockAndRead returns a filled kNoFolder, save sets it as %2 of
 * kStoreNotWritten, and keepLastSession sets the same bare reason as %3 of kSessionNotKept. A
 * reason given a capital or a stop would break the sentence around it.
 */
#pragma once

#include <string_view>

// What the program says of the files it reads and writes: the file of saved setups, the files
// riders share, and a file replaced whole. "%1" and "%2" stand for file names, numbers and
// reasons.

namespace vorlix::storage::texts {

// clang-format off
// The file of saved setups
inline constexpr std::string_view kStoreUnreadable     = "Le fichier des réglages %1 n'a pas pu être lu : %2. Il est gardé tel quel, et la liste est vide ; au premier enregistrement, il sera mis de côté sous un nom daté.";
// Goes to Saved::note, not to Saved::problem: the rename succeeded, and the save goes on to write
// a new file.
inline constexpr std::string_view kStoreSetAside       = "L'ancien fichier des réglages, illisible, a été mis de côté sous %1.";
// For a write that failed after the changes joined m_pending, which is why it can promise the next
// save. Path and reason go in through one arg call, so a "%2" inside a folder's name is not taken
// for a placeholder.
inline constexpr std::string_view kStoreNotWritten     = "Les réglages n'ont pas pu être enregistrés dans %1 : %2. Ils sont gardés en mémoire et seront écrits au prochain enregistrement réussi.";
// For refused changes, which are not kept in m_pending; unlike kStoreNotWritten, it must promise
// no later write.
inline constexpr std::string_view kNothingSaved        = "Rien n'a été enregistré dans %1 : %2.";
inline constexpr std::string_view kCouldNotReadBack    = "une fois écrit, ce réglage ne pourrait pas être relu (%1)";
// %1 is the count the save would have made, without the last session's setups: 9,999 in the file
// and three new ones give 10,002. A list already at 10,050 that drops to 10,040 is not refused.
inline constexpr std::string_view kStoreFull           = "la liste compterait %1 réglages, et Vorlix en garde au plus %2 ; supprimez-en pour en ajouter d'autres";
inline constexpr std::string_view kNoFolder            = "le dossier %1 ne peut pas être créé";
// Used when the lock gives no holder's details, so there is no process number to show.
inline constexpr std::string_view kLocked              = "un autre Vorlix garde le fichier verrouillé";
// %2 is m_lockWait.count(), a number of milliseconds; the unit is spelled out here, so the two
// must change together.
inline constexpr std::string_view kLockedBy            = "un autre Vorlix (processus %1) enregistre dans ce fichier, et l'a gardé verrouillé pendant les %2 ms d'attente";
inline constexpr std::string_view kLockNotAFile        = "le verrou %1 est %2, et non un fichier : retirez-le";
inline constexpr std::string_view kLockRefused         = "le verrou %1 ne peut pas être créé";
inline constexpr std::string_view kNotSetAside         = "le fichier illisible ne peut pas être mis de côté";
// Here "il" is the file that kNothingSaved has just named, so this reads properly only after it.
inline constexpr std::string_view kStoreNotRead        = "il n'a pas pu être lu, car %1";
// %3 takes Saved::reason rather than Saved::problem, which would name the path a second time.
inline constexpr std::string_view kSessionNotKept      = "La session qui s'est terminée le %1 n'a pas été gardée dans %2 : %3.";

// The setups the program keeps of the last session, one per configuration
inline constexpr std::string_view kLastSessionName     = "Dernière session, configuration %1";

// What is wrong with a setups file
inline constexpr std::string_view kFileMissing         = "le fichier n'existe pas";
inline constexpr std::string_view kNotAFile            = "ce n'est pas un fichier ordinaire";
inline constexpr std::string_view kCannotOpen          = "le fichier ne peut pas être ouvert (%1)";
inline constexpr std::string_view kFileTooLarge        = "le fichier dépasse %1";
inline constexpr std::string_view kFileEmpty           = "le fichier est vide";
inline constexpr std::string_view kNotASetupFile       = "ce n'est pas un fichier de réglages .vorlix";
inline constexpr std::string_view kTruncated           = "le fichier est tronqué : son texte JSON s'arrête avant la fin";
inline constexpr std::string_view kNotJson             = "le fichier n'est pas du JSON (erreur à l'octet %1)";
inline constexpr std::string_view kNotAnObject         = "le fichier ne contient pas d'objet JSON";
inline constexpr std::string_view kMissingField        = "il manque le champ « %1 »";
inline constexpr std::string_view kVersionNotInteger   = "le champ « version » n'est pas un nombre entier";
inline constexpr std::string_view kNewerVersion        = "le fichier est au format %1, plus récent que celui que lit cette version de Vorlix (%2)";
inline constexpr std::string_view kUnknownVersion      = "le format %1 n'existe pas";
inline constexpr std::string_view kNotAList            = "le champ « setups » n'est pas une liste";
// The 1000 is written out and must follow kMaxSharedSetups.
inline constexpr std::string_view kTooManySetups       = "le fichier contient %1 réglages, et un import en prend au plus 1000";
inline constexpr std::string_view kNoSetups            = "le fichier ne contient aucun réglage";
inline constexpr std::string_view kSetupNotAnObject    = "le réglage %1 n'est pas un objet JSON";
inline constexpr std::string_view kSetupFieldMissing   = "il manque au réglage %1 le champ « %2 »";
// The field comes first in the sentence, but the numbering stays that of kSetupFieldMissing: %1
// the setup, %2 the field.
inline constexpr std::string_view kSetupFieldNotText   = "le champ « %2 » du réglage %1 n'est pas un texte";
inline constexpr std::string_view kSetupFieldTooLong   = "le champ « %2 » du réglage %1 compte plus de 64 caractères";
inline constexpr std::string_view kSetupBadName        = "le nom du réglage %1 ne compte pas de 1 à 60 caractères";
// %2 must open with a verb, as NameProblem's answers do: "contient…" or "ne montre…".
inline constexpr std::string_view kSetupNameHides      = "le nom du réglage %1 %2";
inline constexpr std::string_view kSetupBadDate        = "le champ « saved » du réglage %1 n'est pas une date";
// The year is judged after conversion to UTC: 23:30 on 31 December 9999 at -01:00 falls in year
// 10000.
inline constexpr std::string_view kSetupDateNotWritable = "la date « %2 » du réglage %1 ne peut pas être écrite telle quelle : en temps universel, elle sort des années 1 à 9999";
inline constexpr std::string_view kSetupBadSeparator   = "le champ « decimalSeparator » du réglage %1 n'est ni « . » ni « , »";

// A file of setups about to be written
inline constexpr std::string_view kWouldNotRead        = "rien n'a été écrit, car Vorlix ne pourrait pas relire le fichier : %1";
inline constexpr std::string_view kWouldReadOtherwise  = "il serait relu autrement qu'il n'est écrit";

// What a name hides
inline constexpr std::string_view kNameHolds           = "contient %1 (U+%2)";
inline constexpr std::string_view kControlCharacter    = "un caractère de contrôle";
inline constexpr std::string_view kFormatCharacter     = "un caractère de mise en forme invisible";
inline constexpr std::string_view kInvisibleCharacter  = "un caractère invisible";
inline constexpr std::string_view kLineSeparator       = "un séparateur de lignes";
inline constexpr std::string_view kParagraphSeparator  = "un séparateur de paragraphes";
inline constexpr std::string_view kNothingVisible      = "ne montre aucun caractère visible";

// What a path names that is not a regular file
inline constexpr std::string_view kFolder              = "un dossier";
// Each kind carries its own article, since it follows "est" or "c'est" directly.
inline constexpr std::string_view kFifo                = "un tube nommé (FIFO)";
inline constexpr std::string_view kCharacterDevice     = "un périphérique en mode caractère";
inline constexpr std::string_view kBlockDevice         = "un périphérique en mode bloc";
inline constexpr std::string_view kSocket              = "une socket";
inline constexpr std::string_view kSymbolicLink        = "un lien symbolique";
inline constexpr std::string_view kSpecialFile         = "un fichier spécial";

// A file replaced whole
inline constexpr std::string_view kSpecialFileRefused  = "c'est %1, et Vorlix n'écrit que dans un fichier ordinaire";
inline constexpr std::string_view kLinkToSpecialFile   = "c'est un lien symbolique vers %1, qui est %2, et Vorlix n'écrit que dans un fichier ordinaire";
inline constexpr std::string_view kLinkToNothing       = "c'est un lien symbolique vers %1, qui ne mène à aucun fichier";
// The previous file survives a failed write, as the replacement is whole or not made at all.
inline constexpr std::string_view kWriteFailed         = "l'écriture a échoué (%1)";
inline constexpr std::string_view kWriteCut            = "l'écriture s'est arrêtée avant la fin : le disque est peut-être plein";
// clang-format on

}  // namespace vorlix::storage::texts
