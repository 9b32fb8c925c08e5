#include "core/setup.h"

#include <algorithm>

#include "core/number_text.h"
#include "core/readable_number.h"

namespace vorlix::core {
namespace {

bool IsContinuationByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

bool NewerFirst(const Setup& a, const Setup& b) {
  return a.savedAt != b.savedAt ? a.savedAt > b.savedAt : a.name < b.name;
}

// The name itself for 1, else the name with " (2)", " (3)"… shortened so that the whole stays
// within kMaxNameLength characters.
std::string Numbered(std::string_view name, int number) {
  if (number == 1) {
    return std::string(name);
  }
  const std::string suffix = " (" + std::to_string(number) + ")";
  return std::string(FirstCharacters(name, kMaxNameLength - CharacterCount(suffix))) + suffix;
}

// The part of a text that reads as its number, without the blanks around it, with the given
// separator between its decimals.
std::string ShownNumber(const std::string& text, char decimalSeparator) {
  const std::size_t length = ParseLeadingNumber(text, decimalSeparator).length;
  constexpr std::string_view kBlanks = " \t\n";
  std::string shown = text.substr(0, length);
  shown.erase(shown.find_last_not_of(kBlanks) + 1);
  shown.erase(0, shown.find_first_not_of(kBlanks));
  if (shown.empty() && length < text.size()) {
    return "0";
  }
  // The part read holds at most one separator, which reading took as such.
  std::replace_if(
      shown.begin(), shown.end(), [](char c) { return c == '.' || c == ','; }, decimalSeparator);
  return shown;
}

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

bool SameSetup(const Setup& a, const Setup& b, NameKey key) {
  return key(a.name) == key(b.name) && a.texts == b.texts &&
         (a.decimalSeparator == b.decimalSeparator || ReadsAlikeEverywhere(a.texts));
}

SetupList::SetupList(NameKey key, const std::vector<Setup>& setups) : m_key(key) {
  for (const Setup& setup : setups) {
    const std::size_t existing = position(setup.name);
    if (existing < m_setups.size()) {
      if (m_setups[existing].savedAt > setup.savedAt) {
        continue;
      }
      erase(existing);
    }
    insert(setup);
  }
}

const Setup* SetupList::find(std::string_view name) const {
  const std::size_t index = position(name);
  return index == m_setups.size() ? nullptr : &m_setups[index];
}

std::string SetupList::unusedName(std::string_view name) const {
  for (int number = 1;; ++number) {
    std::string candidate = Numbered(name, number);
    if (find(candidate) == nullptr && !isReserved(candidate)) {
      return candidate;
    }
  }
}

void SetupList::reserve(std::string_view name) {
  m_reserved.push_back(m_key(name));
}

bool SetupList::isReserved(std::string_view name) const {
  return std::find(m_reserved.begin(), m_reserved.end(), m_key(name)) != m_reserved.end();
}

AppliedChange SetupList::apply(const SetupChange& change) {
  using Outcome = AppliedChange::Outcome;
  const Setup& setup = change.setup;
  const std::string& name =
      change.kind == SetupChange::Kind::Remove ? change.seen->name : setup.name;
  const std::size_t existing = position(change.seen ? change.seen->name : name);
  const bool found = existing < m_setups.size();
  // Whether the name holds what the rider saw there: nothing was written over it meanwhile.
  const bool asSeen = change.seen ? found && m_setups[existing] == *change.seen : !found;
  switch (change.kind) {
    case SetupChange::Kind::Put: {
      if (asSeen || !found) {
        if (found) {
          erase(existing);
        }
        insert(setup);
        return {.name = setup.name};
      }
      std::string saved = insertUnderUnusedName(setup);
      return {.name = std::move(saved), .outcome = Outcome::NameTakenMeanwhile};
    }
    case SetupChange::Kind::Add:
      // The names the setup would get, in turn, until one is free.
      for (int number = 1;; ++number) {
        Setup added = setup;
        added.name = Numbered(setup.name, number);
        if (isReserved(added.name)) {
          continue;
        }
        if (const Setup* same = find(added.name); same == nullptr) {
          insert(added);
          return {.name = added.name};
        } else if (SameSetup(*same, added, m_key)) {
          return {.name = same->name, .outcome = Outcome::AlreadyThere};
        }
      }
    case SetupChange::Kind::Remove:
      if (!found) {
        return {.name = name};
      }
      if (!asSeen) {
        return {.name = name, .outcome = Outcome::ChangedMeanwhile};
      }
      erase(existing);
      return {.name = name};
    case SetupChange::Kind::Rename: {
      if (!found || !asSeen) {
        return {.name = change.seen->name, .outcome = Outcome::ChangedMeanwhile};
      }
      erase(existing);
      std::string renamed = insertUnderUnusedName(setup);
      const Outcome outcome = renamed == setup.name ? Outcome::Done : Outcome::NameTakenMeanwhile;
      return {.name = std::move(renamed), .outcome = outcome};
    }
    case SetupChange::Kind::Overwrite:
      if (const std::size_t index = position(setup.name); index < m_setups.size()) {
        erase(index);
      }
      insert(setup);
      return {.name = setup.name};
  }
  return {.name = name};
}

std::size_t SetupList::position(std::string_view name) const {
  const auto found = std::find(m_keys.begin(), m_keys.end(), m_key(name));
  return static_cast<std::size_t>(found - m_keys.begin());
}

void SetupList::insert(const Setup& setup) {
  const auto at = std::upper_bound(m_setups.begin(), m_setups.end(), setup, NewerFirst);
  m_keys.insert(m_keys.begin() + (at - m_setups.begin()), m_key(setup.name));
  m_setups.insert(at, setup);
}

std::string SetupList::insertUnderUnusedName(Setup setup) {
  setup.name = unusedName(setup.name);
  insert(setup);
  return setup.name;
}

void SetupList::erase(std::size_t index) {
  m_keys.erase(m_keys.begin() + static_cast<std::ptrdiff_t>(index));
  m_setups.erase(m_setups.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace vorlix::core
