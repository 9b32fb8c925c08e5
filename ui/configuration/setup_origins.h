#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/setup.h"

namespace vorlix::ui {

// Which saved setup each configuration was last loaded from. A configuration still comes from
// that setup while its six texts are the ones the setup wrote; once the rider changes one, it
// is a configuration of its own. Configurations are numbered 1 and 2.
class SetupOrigins {
 public:
  // Notes that `texts` were written into a configuration from the setup called `name`.
  void loaded(int configuration, const std::string& name, const core::SetupTexts& texts);
  // The name of the setup a configuration holding `now` comes from; none when it holds other
  // texts, or was never loaded.
  std::optional<std::string> name(int configuration, const core::SetupTexts& now) const;

 private:
  struct Origin {
    std::string name;
    core::SetupTexts texts;
  };
  std::array<std::optional<Origin>, 2> m_origins;
};

}  // namespace vorlix::ui
