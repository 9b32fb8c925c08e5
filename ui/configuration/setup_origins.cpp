/*
 * Remembers one setup name and its six texts per configuration, and gives the name back only while
 * the texts passed in equal the remembered ones.
 */
#include "ui/configuration/setup_origins.h"

namespace vorlix::ui {
namespace {

std::size_t Index(int configuration) {
  return configuration == 2 ? 1 : 0;
}

}  // namespace

void SetupOrigins::loaded(int configuration, const std::string& name,
                          const core::SetupTexts& texts) {
  m_origins[Index(configuration)] = Origin{.name = name, .texts = texts};
}

std::optional<std::string> SetupOrigins::name(int configuration,
                                              const core::SetupTexts& now) const {
  const std::optional<Origin>& origin = m_origins[Index(configuration)];
  // A mismatch does not erase the origin, so typing the old texts back brings the name back.
  if (!origin || origin->texts != now) {
    return std::nullopt;
  }
  return origin->name;
}

}  // namespace vorlix::ui
