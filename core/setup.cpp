#include "core/setup.h"

#include <algorithm>

#include "core/number_text.h"

namespace vorlix::core {
namespace {

bool IsContinuationByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

bool NewerFirst(const Setup& a, const Setup& b) {
  return a.savedAt != b.savedAt ? a.savedAt > b.savedAt : a.name < b.name;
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

std::string ShortForm(const SetupTexts& texts) {
  return texts.width + "/" + texts.aspectRatio + "-" + texts.rimSize + ", " +
         texts.correctionPercent + " %, " + texts.pinion + "×" + texts.crown;
}

bool IsValidName(std::string_view name) {
  const std::size_t length = CharacterCount(name);
  return length >= 1 && length <= kMaxNameLength;
}

SetupList::SetupList(NameKey key, const std::vector<Setup>& setups) : m_key(key) {
  for (const Setup& setup : setups) {
    apply({.kind = SetupChange::Kind::Put, .setup = setup});
  }
}

const Setup* SetupList::find(std::string_view name) const {
  const std::size_t index = position(name);
  return index == m_setups.size() ? nullptr : &m_setups[index];
}

std::string SetupList::unusedName(std::string_view name) const {
  if (find(name) == nullptr) {
    return std::string(name);
  }
  for (int number = 2;; ++number) {
    const std::string suffix = " (" + std::to_string(number) + ")";
    const std::string candidate =
        std::string(FirstCharacters(name, kMaxNameLength - CharacterCount(suffix))) + suffix;
    if (find(candidate) == nullptr) {
      return candidate;
    }
  }
}

std::string SetupList::apply(const SetupChange& change) {
  const Setup& setup = change.setup;
  const std::size_t existing = position(setup.name);
  const bool found = existing < m_setups.size();
  switch (change.kind) {
    case SetupChange::Kind::Put:
      if (found && m_setups[existing].savedAt > setup.savedAt) {
        return m_setups[existing].name;
      }
      if (found) {
        erase(existing);
      }
      insert(setup);
      return setup.name;
    case SetupChange::Kind::Add: {
      Setup added = setup;
      added.name = unusedName(setup.name);
      insert(added);
      return added.name;
    }
    case SetupChange::Kind::Remove:
      if (found && m_setups[existing].savedAt <= setup.savedAt) {
        erase(existing);
      }
      return setup.name;
  }
  return setup.name;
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

void SetupList::erase(std::size_t index) {
  m_keys.erase(m_keys.begin() + static_cast<std::ptrdiff_t>(index));
  m_setups.erase(m_setups.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace vorlix::core
