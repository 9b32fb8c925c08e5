#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "core/setup.h"
#include "storage/bounded_file.h"

namespace vorlix::storage {

// The one format of the program's own file of setups and of the .vorlix files riders share: a
// JSON object with the format's "version" and the "setups", each an object of texts ("name",
// "saved" as an ISO 8601 date, "width", "aspectRatio", "rimSize", "correctionPercent",
// "pinion", "crown", and "decimalSeparator", "." or ",", the separator of the locale the six
// were typed in). Keys it does not know are ignored, so that a program that reads this version
// reads what a later one adds; a setup without "decimalSeparator", as the first programs wrote
// them, is read as they read it.
inline constexpr int kSetupFormatVersion = 1;

// Where a file of setups comes from. A shared file may come from anyone: it is read only when
// it is small (kMaxSharedFileBytes, kMaxSharedSetups). The program's own file holds any number.
enum class SetupSource { Store, Shared };

inline constexpr qint64 kMaxSharedFileBytes = kMaxForeignFileBytes;
inline constexpr int kMaxSharedSetups = 1000;

// The setups of a file, or what is wrong with it, in French, to be shown as it is.
struct SetupFileContents {
  std::vector<core::Setup> setups;  // in the file's order
  QString problem;                  // empty when the file was read
};

// A shared file that is not JSON, or JSON without the format's "version", is said to be no file of
// setups ("ce n'est pas un fichier de réglages .vorlix"), unless its name ends in .vorlix: then
// it is one, and what is wrong in it is said.
SetupFileContents ReadSetupFile(const QString& path, SetupSource source);
SetupFileContents ParseSetups(const QByteArray& json, SetupSource source);
QByteArray SetupsJson(const std::vector<core::Setup>& setups);
// Replaces the file whole or not at all (QSaveFile); returns what went wrong, or nothing. A file
// that this program would not read back as the same setups is not written.
QString WriteSetupFile(const QString& path, const std::vector<core::Setup>& setups);
// Why a setup could not be written so that the program reads it back as it is, or nothing.
QString UnwritableSetupProblem(const core::Setup& setup);

// What a name hides, in French ("contient un caractère de contrôle (U+0000)", "ne montre aucun
// caractère visible"), or nothing: a name shows what it is, so it holds no character of the
// Unicode categories Cc, Cf, Zl and Zp (controls, line breaks, bidirectional overrides,
// zero-width characters) nor any other that Unicode says to show as nothing
// (core::IsDefaultIgnorable: the Hangul fillers, variation selectors, the grapheme joiner), and
// at least one letter, digit, punctuation mark or symbol other than the blank Braille pattern.
// Files from elsewhere and the names riders type are held to it.
QString NameProblem(const QString& name);

// Where a setup's name comes from: typed by the rider, read from a file from elsewhere, or read
// from the program's own file of setups.
enum class NameOrigin { Typed, Shared, Own };
// Why a setup cannot take a name, the one rule of every name however it comes: 1 to
// core::kMaxNameLength characters once trimmed, a name that shows what it is (NameProblem) unless
// the program's own file kept it, and, for a name the rider types, not one the program gives the
// last session. A file's setup of that name is renamed as one whose name is taken.
struct NameRefusal {
  enum class Reason { None, Length, Hides, LastSession };
  Reason reason = Reason::None;
  QString hides;  // for Hides: what the name hides
};
NameRefusal RefuseName(const QString& trimmed, NameOrigin origin);

// Names are compared as Qt folds their case.
std::string FoldedName(std::string_view name);

}  // namespace vorlix::storage
