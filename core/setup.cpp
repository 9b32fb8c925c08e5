/*
 * Keeps the saved setups in memory, one for each name key, and replays changes on them, along with
 * the text helpers that count, shorten, number and display their names and values.
 * SetupList::apply compares what a change saw with what the list holds, then goes through erase
 * and insert. Those two keep the setups by name key and the index by texts and base name in step,
 * so a replacement has to erase before it inserts. The index lets an Add recognise a copy already
 * stored under a numbered name. The sorted list is rebuilt on demand after a change.
 */
#include "core/setup.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "core/number_text.h"
#include "core/readable_number.h"

namespace vorlix::core {
namespace {

// Bytes of the form 10xxxxxx continue a UTF-8 character; the cast keeps a negative char from being
// sign-extended before the mask.
bool IsContinuationByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

// Names in a list differ, so the tie by name makes the order independent of the hash map's.
bool NewerFirst(const Setup& a, const Setup& b) {
  return a.savedAt != b.savedAt ? a.savedAt > b.savedAt : a.name < b.name;
}

// The name itself for 1, else the name with " (2)", " (3)"… shortened so that the whole stays
// within kMaxNameLength characters.
std::string Numbered(std::string_view name, int number) {
  if (number == 1) {
    return std::string(name);
  }
  // The suffix is ASCII and counts in full against the limit: a 60-character name numbered 2 keeps
  // its first 56 characters before " (2)".
  const std::string suffix = " (" + std::to_string(number) + ")";
  return std::string(FirstCharacters(name, kMaxNameLength - CharacterCount(suffix))) + suffix;
}

// The part of a text that reads as its number, without the blanks around it, with the given
// separator between its decimals.
std::string ShownNumber(const std::string& text, char decimalSeparator) {
  const std::size_t length = ParseLeadingNumber(text, decimalSeparator).length;
  constexpr std::string_view kBlanks = " \t\n";
  std::string shown = text.substr(0, length);
  // For a text of blanks alone, npos + 1 wraps to 0 and the whole string is erased.
  shown.erase(shown.find_last_not_of(kBlanks) + 1);
  shown.erase(0, shown.find_first_not_of(kBlanks));
  // An empty text stays empty, since nothing is left unread in it; only a text with an unread rest
  // shows 0.
  if (shown.empty() && length < text.size()) {
    return "0";
  }
  // The part read holds at most one separator, which reading took as such.
  std::replace_if(
      shown.begin(), shown.end(), [](char c) { return c == '.' || c == ','; }, decimalSeparator);
  return shown;
}

// The six texts as one key, each ended by a unit separator. Two setups whose texts hold one may
// share a key; SameSetup tells them apart.
std::string TextsKey(const SetupTexts& texts) {
  std::string key;
  for (const SetupField& field : kSetupFields) {
    key += texts.*field.text;
    // Without an end mark, the texts "1", "23" and "12", "3" would run together into the same key.
    key += '\x1f';
  }
  return key;
}

// Both ends belong to the range.
struct CodePointRange {
  char32_t first;
  char32_t last;
};

// The code points of Default_Ignorable_Code_Point in DerivedCoreProperties.txt of Unicode 14.0,
// adjacent ranges merged.
// clang-format off
constexpr std::array<CodePointRange, 17> kDefaultIgnorable{{
    {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C},   {0x115F, 0x1160},
    {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x206F},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFF8},   {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
    {0xE0000, 0xE0FFF},
}};
// clang-format on
static_assert(std::adjacent_find(kDefaultIgnorable.begin(), kDefaultIgnorable.end(),
                                 [](const CodePointRange& a, const CodePointRange& b) {
                                   // Ranges that merely touch fail too, hence the + 1. The binary
                                   // search in IsDefaultIgnorable depends on this order.
                                   return a.first > a.last || a.last + 1 >= b.first;
                                 }) == kDefaultIgnorable.end(),
              "ranges in order, apart and merged");

bool ReadsAlikeEverywhere(const SetupTexts& texts) {
  return std::all_of(kSetupFields.begin(), kSetupFields.end(), [&](const SetupField& field) {
    return ParseNumber(texts.*field.text, '.') == ParseNumber(texts.*field.text, ',');
  });
}

}  // namespace

std::size_t CharacterCount(std::string_view utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char byte) { return !IsContinuationByte(byte); }));
}

// Stops at the byte that starts the character after the last one wanted, so no character is cut in
// two. For "7×6" and 2, the × takes two bytes and the cut falls after byte 3. The result is a view
// into the caller's text.
std::string_view FirstCharacters(std::string_view utf8, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t characters = 0; end < utf8.size(); ++end) {
    if (!IsContinuationByte(utf8[end]) && characters++ == count) {
      break;
    }
  }
  return utf8.substr(0, end);
}

SetupTexts TextsReadWith(const Setup& setup, char decimalSeparator) {
  SetupTexts texts = setup.texts;
  if (setup.decimalSeparator) {
    for (const SetupField& field : kSetupFields) {
      texts.*field.text =
          NumberTextFor(texts.*field.text, *setup.decimalSeparator, decimalSeparator);
    }
  }
  return texts;
}

std::string ShortForm(const SetupTexts& texts, char decimalSeparator) {
  const auto shown = [decimalSeparator](const std::string& text) {
    return ShownNumber(text, decimalSeparator);
  };
  std::string correction = FormatReadable(ParseNumber(texts.correctionPercent, decimalSeparator),
                                          kPercentDecimals, decimalSeparator);
  // "-4" rather than "-4,00"; an exponent form or a placeholder stays whole.
  if (correction.find_first_of("E#") == std::string::npos) {
    // The search stops at the separator, so "10,00" becomes "10," and then "10", with the zero of
    // the whole part kept.
    correction.erase(correction.find_last_not_of('0') + 1);
    if (correction.back() == decimalSeparator) {
      correction.pop_back();
    }
  }
  return shown(texts.width) + "/" + shown(texts.aspectRatio) + "-" + shown(texts.rimSize) + ", " +
         correction + " %, " + shown(texts.pinion) + "×" + shown(texts.crown);
}

bool IsValidName(std::string_view name) {
  const std::size_t length = CharacterCount(name);
  return length >= 1 && length <= kMaxNameLength;
}

// Finds the first range that ends at or after the code point, then checks that it has begun.
// 0x200D lands in 0x200B–0x200F; 0x2010 lands on 0x202A–0x202E, which starts after it, so the
// answer is false.
bool IsDefaultIgnorable(char32_t codePoint) {
  const auto range =
      std::lower_bound(kDefaultIgnorable.begin(), kDefaultIgnorable.end(), codePoint,
                       [](const CodePointRange& range, char32_t c) { return range.last < c; });
  return range != kDefaultIgnorable.end() && range->first <= codePoint;
}

// The dates are left out of the comparison, so the same setup saved at another time still matches.
bool SameSetup(const Setup& a, const Setup& b, NameKey key) {
  return key(a.name) == key(b.name) && a.texts == b.texts &&
         (a.decimalSeparator == b.decimalSeparator || ReadsAlikeEverywhere(a.texts));
}

SetupList::SetupList(NameKey key, const std::vector<Setup>& setups) : m_key(key) {
  for (const Setup& setup : setups) {
    const std::string name = m_key(setup.name);
    if (const Setup* existing = findKey(name)) {
      // On equal dates the later one in the vector wins.
      if (existing->savedAt > setup.savedAt) {
        continue;
      }
      erase(name);
    }
    insert(setup);
  }
}

// Sorts only when insert or erase has run since the last call. The reference is to a cache that a
// later call rewrites after a change.
const std::vector<Setup>& SetupList::setups() const {
  if (!m_sorted) {
    m_newestFirst.clear();
    m_newestFirst.reserve(m_byKey.size());
    for (const auto& [key, setup] : m_byKey) {
      m_newestFirst.push_back(setup);
    }
    std::sort(m_newestFirst.begin(), m_newestFirst.end(), NewerFirst);
    m_sorted = true;
  }
  return m_newestFirst;
}

// The pointer leads into the map and holds until that setup is erased; null when the name is free.
const Setup* SetupList::find(std::string_view name) const {
  return findKey(m_key(name));
}

std::string SetupList::unusedName(std::string_view name) const {
  // The number returned is not stepped over here, as the caller may not use it; once it is
  // inserted, the next call finds it taken and moves on. With "Track" and "Track (2)" held, the
  // search stops at 3.
  int& next = m_nextNumber.try_emplace(m_key(name), 1).first->second;
  for (;; ++next) {
    std::string candidate = Numbered(name, next);
    const std::string key = m_key(candidate);
    if (findKey(key) == nullptr && !isReserved(key)) {
      return candidate;
    }
  }
}

void SetupList::reserve(std::string_view name) {
  m_reserved.push_back(m_key(name));
}

// Remove and Rename need `seen`, which is read without a test. "As seen" means equal in every
// member, the date included.
AppliedChange SetupList::apply(const SetupChange& change) {
  using Outcome = AppliedChange::Outcome;
  const Setup& setup = change.setup;
  const std::string& name =
      change.kind == SetupChange::Kind::Remove ? change.seen->name : setup.name;
  const std::string key = m_key(change.seen ? change.seen->name : name);
  const Setup* existing = findKey(key);
  const bool found = existing != nullptr;
  // Whether the name holds what the rider saw there: nothing was written over it meanwhile.
  const bool asSeen = change.seen ? found && *existing == *change.seen : !found;
  switch (change.kind) {
    case SetupChange::Kind::Put: {
      // A setup that was seen but has since been removed is simply saved again under its name.
      if (asSeen || !found) {
        if (found) {
          erase(key);
        }
        insert(setup);
        return {.name = setup.name};
      }
      std::string saved = insertUnderUnusedName(setup);
      return {.name = std::move(saved), .outcome = Outcome::NameTakenMeanwhile};
    }
    case SetupChange::Kind::Add:
      if (const Setup* same = sameAs(setup)) {
        return {.name = same->name, .outcome = Outcome::AlreadyThere};
      }
      return {.name = insertUnderUnusedName(setup)};
    case SetupChange::Kind::Remove:
      // The setup is already gone, which is what the change wanted, so this counts as done.
      if (!found) {
        return {.name = name};
      }
      if (!asSeen) {
        return {.name = name, .outcome = Outcome::ChangedMeanwhile};
      }
      erase(key);
      return {.name = name};
    case SetupChange::Kind::Rename: {
      if (!found || !asSeen) {
        return {.name = change.seen->name, .outcome = Outcome::ChangedMeanwhile};
      }
      // Erasing first frees the setup's own name: otherwise renaming "track" to "Track", one key
      // when case is folded, would give "Track (2)".
      erase(key);
      std::string renamed = insertUnderUnusedName(setup);
      const Outcome outcome = renamed == setup.name ? Outcome::Done : Outcome::NameTakenMeanwhile;
      return {.name = std::move(renamed), .outcome = outcome};
    }
    case SetupChange::Kind::Overwrite:
      if (const std::string overwritten = m_key(setup.name); findKey(overwritten) != nullptr) {
        erase(overwritten);
      }
      insert(setup);
      return {.name = setup.name};
  }
  // Each case above returns; this is reached only by a value outside the enumeration.
  return {.name = name};
}

const Setup* SetupList::findKey(const std::string& key) const {
  const auto found = m_byKey.find(key);
  return found == m_byKey.end() ? nullptr : &found->second;
}

bool SetupList::isReserved(const std::string& key) const {
  return std::find(m_reserved.begin(), m_reserved.end(), key) != m_reserved.end();
}

// Looks up the setup's texts with each base name that numbering could have left, then confirms
// every candidate in full. This avoids going through the whole list.
const Setup* SetupList::sameAs(const Setup& setup) const {
  // The name before " (n)" is the name itself shortened to leave room for n's digits: one
  // name for each count of digits, most often the same.
  std::vector<std::string> bases{std::string(setup.name)};
  // Takes one number for each length from 1 to 9 digits; the last product, 2,000,000,000, still
  // fits an int and ends the loop. A 60-character name gives bases of 60, 56, 55 and so on down to
  // 48. Each is a prefix of the one before, so comparing with the last is enough to drop repeats.
  for (int number = 2; number <= 200'000'000; number *= 10) {
    std::string base(FirstCharacters(setup.name, kMaxNameLength - Numbered("", number).size()));
    if (base != bases.back()) {
      bases.push_back(std::move(base));
    }
  }
  for (const std::string& base : bases) {
    const auto family = m_families.find(TextsKey(setup.texts) + '\0' + m_key(base));
    if (family == m_families.end()) {
      continue;
    }
    for (const auto& [number, key] : family->second) {
      Setup named = setup;
      named.name = Numbered(setup.name, number);
      const Setup* same = findKey(key);
      // A shortened base can also belong to another name, so the numbered name is built again and
      // must give the very key stored. A setup under a reserved name does not count as a copy.
      // Reading *same relies on each indexed key being in m_byKey.
      if (m_key(named.name) == key && !isReserved(key) && SameSetup(*same, named, m_key)) {
        return same;
      }
    }
  }
  return nullptr;
}

// The name's key must be free: insert_or_assign would replace an older setup but leave its entries
// in m_families. The key is moved only after the loop has copied it.
void SetupList::insert(const Setup& setup) {
  std::string key = m_key(setup.name);
  for (auto& [family, number] : families(setup)) {
    m_families[family].emplace_back(number, key);
  }
  m_byKey.insert_or_assign(std::move(key), setup);
  m_sorted = false;
}

std::string SetupList::insertUnderUnusedName(Setup setup) {
  setup.name = unusedName(setup.name);
  insert(setup);
  return setup.name;
}

// The key must be in the list, as the lookup is not tested. The index entries are worked out again
// from the stored setup, so a stored setup must not be altered in place.
void SetupList::erase(const std::string& key) {
  const auto found = m_byKey.find(key);
  for (const auto& [family, number] : families(found->second)) {
    auto& members = m_families[family];
    std::erase(members, std::pair(number, key));
    if (members.empty()) {
      m_families.erase(family);
    }
  }
  m_byKey.erase(found);
  // A number unusedName skipped may be free now.
  m_nextNumber.clear();
  m_sorted = false;
}

// "Track (2)" is indexed as itself with number 1, since the rider may have typed it so, and as
// "Track" with number 2.
std::vector<std::pair<std::string, int>> SetupList::families(const Setup& setup) const {
  const std::string texts = TextsKey(setup.texts) + '\0';
  std::vector<std::pair<std::string, int>> keys{{texts + m_key(setup.name), 1}};
  const std::string_view name = setup.name;
  const std::size_t open = name.rfind(" (");
  // The last condition asks for at least one character between the brackets.
  if (open != std::string_view::npos && name.back() == ')' && open + 3 < name.size()) {
    // In "Track (12)", of 10 characters, the blank is at 5, so the digits start at 7 and are 10 -
    // 5 - 3 = 2 long.
    const std::string_view digits = name.substr(open + 2, name.size() - open - 3);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Accepts only what Numbered writes: "(1)", "(02)", "(2a)" and a number too large for an int
    // are all taken as part of the name.
    if (error == std::errc() && end == digits.data() + digits.size() && number >= 2 &&
        digits.front() != '0') {
      keys.emplace_back(texts + m_key(name.substr(0, open)), number);
    }
  }
  return keys;
}

}  // namespace vorlix::core
