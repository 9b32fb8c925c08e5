#include "setup.h"

#include <algorithm>

namespace vorlix::core {
namespace {

bool IsContinuationByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

// The first `count` characters of a UTF-8 text.
std::string_view FirstCharacters(std::string_view utf8, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t characters = 0; end < utf8.size(); ++end) {
    if (!IsContinuationByte(utf8[end]) && characters++ == count) {
      break;
    }
  }
  return utf8.substr(0, end);
}

bool NewerFirst(const Setup& a, const Setup& b) {
  return a.savedAt != b.savedAt ? a.savedAt > b.savedAt : a.name < b.name;
}

}  // namespace

std::size_t CharacterCount(std::string_view utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char byte) { return !IsContinuationByte(byte); }));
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
  const auto found = position(name);
  return found == m_setups.end() ? nullptr : &*found;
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
  const auto existing = position(setup.name);
  switch (change.kind) {
    case SetupChange::Kind::Put:
      if (existing == m_setups.end()) {
        insert(setup);
        return setup.name;
      }
      if (existing->savedAt > setup.savedAt) {
        return existing->name;
      }
      m_setups.erase(existing);
      insert(setup);
      return setup.name;
    case SetupChange::Kind::Add: {
      Setup added = setup;
      added.name = unusedName(setup.name);
      insert(added);
      return added.name;
    }
    case SetupChange::Kind::Remove:
      if (existing != m_setups.end() && existing->savedAt <= setup.savedAt) {
        m_setups.erase(existing);
      }
      return setup.name;
  }
  return setup.name;
}

std::vector<Setup>::const_iterator SetupList::position(std::string_view name) const {
  const std::string key = m_key(name);
  return std::find_if(m_setups.begin(), m_setups.end(),
                      [&](const Setup& setup) { return m_key(setup.name) == key; });
}

void SetupList::insert(const Setup& setup) {
  m_setups.insert(std::upper_bound(m_setups.begin(), m_setups.end(), setup, NewerFirst), setup);
}

}  // namespace vorlix::core
