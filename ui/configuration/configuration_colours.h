#pragma once

#include "ui/toolkit/control_table.h"

// The program's colours, shared by its windows: the dark grey of the windows, and the colours
// of configuration 1 and 2 that the frames, the table's rows and the chart's curves repeat.

namespace vorlix::ui {

inline constexpr Rgb kDarkGrey{64, 64, 64};
inline constexpr Rgb kLightYellow{255, 255, 128};
inline constexpr Rgb kLightOrange{255, 192, 128};
inline constexpr Rgb kSalmon{255, 128, 128};

// The colour of configuration 1 or 2.
constexpr Rgb ConfigurationColour(int configuration) {
  return configuration == 2 ? kLightOrange : kLightYellow;
}

}  // namespace vorlix::ui
