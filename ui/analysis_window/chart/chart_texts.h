#pragma once

#include <string_view>

// The texts of "Graphique". "%1" to "%5" stand for numbers and file names.

namespace vorlix::ui::analysis {

// clang-format off
inline constexpr std::string_view kChartTab            = "Graphique";
inline constexpr std::string_view kReadoutHint         = "Passez la souris sur le graphique pour lire l'écart de vitesse entre les deux configurations.";
inline constexpr std::string_view kReadout             = "À %1 tr/min : vitesse 1 %2 km/h, vitesse 2 %3 km/h, différence %4 km/h";
inline constexpr std::string_view kImageFileName       = "Graphique";  // the picture's name proposed
inline constexpr std::string_view kChartName           = "Graphique de la vitesse selon les tours moteur";
inline constexpr std::string_view kChartAlternative    = "Configuration %1 : %2 km/h à %3 tr/min (tours moteur du tableau) et %4 km/h à %5 tr/min.";
inline constexpr std::string_view kChartKeys           = "Flèches gauche et droite : lecture tous les 500 tr/min, Début et Fin : aux extrémités.";
// clang-format on

}  // namespace vorlix::ui::analysis
