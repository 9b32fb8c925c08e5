#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/configuration_field.h"

namespace vorlix::core {

// The six texts of one configuration, exactly as they were typed in its fields ("6,5" and "&H6"
// stay as they are): its tyre, its correction percentage and its transmission.
struct SetupTexts {
  std::string width;
  std::string aspectRatio;
  std::string rimSize;
  std::string correctionPercent;
  std::string pinion;
  std::string crown;

  bool operator==(const SetupTexts&) const = default;
};

// One of the six texts a setup keeps: the field it is typed in and its key in a file of setups.
struct SetupField {
  ConfigurationField field;
  std::string_view key;
  std::string SetupTexts::*text;
};

// A setup's texts in the order files write them; what reads a configuration's texts from the
// fields, writes them back or puts them in a file goes through this one table.
// clang-format off
inline constexpr std::array<SetupField, 6> kSetupFields{{
    {ConfigurationField::Width,             "width",             &SetupTexts::width},
    {ConfigurationField::AspectRatio,       "aspectRatio",       &SetupTexts::aspectRatio},
    {ConfigurationField::RimSize,           "rimSize",           &SetupTexts::rimSize},
    {ConfigurationField::CorrectionPercent, "correctionPercent", &SetupTexts::correctionPercent},
    {ConfigurationField::Pinion,            "pinion",            &SetupTexts::pinion},
    {ConfigurationField::Crown,             "crown",             &SetupTexts::crown},
}};
// clang-format on

// A configuration the rider saved under a name of their choice.
struct Setup {
  std::string name;  // UTF-8, trimmed, 1 to kMaxNameLength characters
  SetupTexts texts;
  std::int64_t savedAt = 0;  // milliseconds since 1970-01-01 00:00 UTC
  // The decimal separator of the locale the texts were typed in, '.' or ','; none for a setup
  // from a file that does not say, whose texts are read as they stand wherever it is loaded.
  std::optional<char> decimalSeparator;

  bool operator==(const Setup&) const = default;
};

// A setup's texts as they are written into a configuration where numbers are read with
// `decimalSeparator`, so that each reads as the number it read where it was typed
// (NumberTextFor); texts that already do, and those of a setup that does not say how they were
// typed, as they stand.
SetupTexts TextsReadWith(const Setup& setup, char decimalSeparator);

inline constexpr std::size_t kMaxNameLength = 60;
// Every text of a setup file, the name and the six values included, so that anything the
// program saves can be exported and imported again.
inline constexpr std::size_t kMaxTextLength = 64;

// Characters (code points) of a UTF-8 text.
std::size_t CharacterCount(std::string_view utf8);
// The first `count` characters of a UTF-8 text, or all of it when it is shorter.
std::string_view FirstCharacters(std::string_view utf8, std::size_t count);

// "110/50-6,5, -9,28 %, 7×63": the tyre, its correction percentage and the transmission, of
// texts read with `decimalSeparator`, written with it throughout. Each number is the part of
// its text that reads ("12km" shows 12, a text with no number 0; a text read whole, "&H6",
// stays as typed), the correction rounded to 2 decimals. The texts themselves are left as typed.
std::string ShortForm(const SetupTexts& texts, char decimalSeparator);

// Whether an already trimmed name has 1 to kMaxNameLength characters.
bool IsValidName(std::string_view name);

// Whether Unicode gives a code point the property Default_Ignorable_Code_Point: one that shows
// as nothing (zero-width spaces and joiners, variation selectors, the Hangul fillers, tags…),
// which a name that shows what it is does not hold.
bool IsDefaultIgnorable(char32_t codePoint);

// A name's key for comparing names without regard to case. The core carries no Unicode case
// tables: the windows hand in Qt's case folding, as they hand in the decimal separator.
using NameKey = std::string (*)(std::string_view name);

// Whether two setups are one: their names alike for `key`, the same six texts, and texts that
// mean the same numbers (typed with the same separator, or reading alike with both).
bool SameSetup(const Setup& a, const Setup& b, NameKey key);

// One change to the saved setups. A save replays the changes not yet written on the file's
// latest contents, so that what another Vorlix wrote in between is kept. A change made in this
// program replaces what the rider saw when making it, whatever the setups' dates say: a date
// is shown, never trusted to order changes (a file's may lie, a clock may go back).
struct SetupChange {
  enum class Kind {
    // Saves the setup under its name in place of `seen` (none: the name was free). When the
    // name holds another setup by now, saved by another Vorlix meanwhile, that one stays and
    // the setup is saved under the name with " (2)", " (3)"….
    Put,
    // Adds the setup under its name, or with " (2)", " (3)"… when it is used, unless the same
    // setup (SameSetup) already has that name or one of those.
    Add,
    // Removes `seen`; when its name holds another setup by now, that one stays.
    Remove,
    // Gives `seen` the name of `setup`, which holds it renamed; when its name holds another
    // setup by now, or none, nothing changes. A new name taken meanwhile gets " (2)"….
    Rename,
    // Saves the setup under its name, whatever setup has it: what the program keeps of its own
    // accord, the last session, replaced at each end.
    Overwrite,
  };
  Kind kind;
  Setup setup;                // the setup afterwards; none for Remove
  std::optional<Setup> seen;  // what the name held when the rider made the change
};

// What a change did.
struct AppliedChange {
  enum class Outcome {
    Done,
    AlreadyThere,        // an Add found the same setup in the list, and added nothing
    NameTakenMeanwhile,  // a Put or a Rename was done under another name than asked, `name`
    ChangedMeanwhile,    // a Remove or a Rename found the setup changed or removed: nothing done
  };
  std::string name;  // the name of the change's setup afterwards
  Outcome outcome = Outcome::Done;

  bool operator==(const AppliedChange&) const = default;
};

// The saved setups, names unique without regard to case. Finding a name, adding a setup (its
// " (2)", " (3)"… included) and applying any change take a time that does not grow with the
// number of setups, so that an import and a save cost in proportion to what they hold.
class SetupList {
 public:
  // Setups of the same name, which a file edited by hand may hold, are merged: the one dated
  // last is kept.
  explicit SetupList(NameKey key, const std::vector<Setup>& setups = {});

  // Newest first, ties by name.
  const std::vector<Setup>& setups() const;
  std::size_t size() const { return m_byKey.size(); }
  const Setup* find(std::string_view name) const;
  // The name itself when no setup has it, else the name with " (2)", " (3)"… shortened so that
  // the whole stays within kMaxNameLength characters.
  std::string unusedName(std::string_view name) const;
  // Keeps a name for the program's own setups: a name unusedName never gives, nor an Add or a
  // Put that finds the name taken; Overwrite saves under it.
  void reserve(std::string_view name);
  AppliedChange apply(const SetupChange& change);

 private:
  const Setup* findKey(const std::string& key) const;
  bool isReserved(const std::string& key) const;
  // The setup an Add of `setup` would give the list a second time: the same setup under its
  // name or one of those unusedName gives for it; none when there is no such setup.
  const Setup* sameAs(const Setup& setup) const;
  void insert(const Setup& setup);
  // Inserts the setup under its name or the first of " (2)", " (3)"… that is free, and returns
  // that name.
  std::string insertUnderUnusedName(Setup setup);
  void erase(const std::string& key);
  // The keys of m_families a setup is found under: its texts with its name, and with the name it
  // had before a " (n)" was added, if its name ends so.
  std::vector<std::pair<std::string, int>> families(const Setup& setup) const;

  NameKey m_key;
  std::unordered_map<std::string, Setup> m_byKey;  // by name key
  // By texts and the name a setup was given before any " (n)": the number n (1 without) and
  // the setup's name key.
  std::unordered_map<std::string, std::vector<std::pair<int, std::string>>> m_families;
  std::vector<std::string> m_reserved;  // the keys of reserved names
  // For a name's key, the first number unusedName tries: those below are taken, until a setup
  // goes.
  mutable std::unordered_map<std::string, int> m_nextNumber;
  mutable std::vector<Setup> m_newestFirst;  // setups() as last sorted
  mutable bool m_sorted = true;
};

}  // namespace vorlix::core
