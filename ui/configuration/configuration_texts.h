#pragma once

#include <string_view>

// The texts that every window writes alike of a configuration, its chart and its fields. "%1"
// stands for a number or a configuration's number.

namespace vorlix::ui::configuration {

// clang-format off
inline constexpr std::string_view kConfiguration       = "Configuration %1";

// The chart of both configurations, on screen and on the printed sheet
inline constexpr std::string_view kChartTitle          = "Vitesse selon les tours moteur";
inline constexpr std::string_view kEngineSpeedAxis     = "Tours moteur (tr/min)";
inline constexpr std::string_view kRoadSpeedAxis       = "Vitesse (km/h)";
inline constexpr std::string_view kCustomSpeedSeries   = "Tours moteur du tableau : %1 tr/min";
// clang-format on

}  // namespace vorlix::ui::configuration
