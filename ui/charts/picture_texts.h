#pragma once

#include <string_view>

// What the charts on screen offer in their context menu. "%1" and "%2" stand for a file's path
// and why it was not written.

namespace vorlix::ui::charts {

// clang-format off
inline constexpr std::string_view kSaveImage           = "Enregistrer l'image…";
inline constexpr std::string_view kCopyImage           = "Copier l'image";
inline constexpr std::string_view kSaveImageTitle      = "Enregistrer l'image du graphique";
inline constexpr std::string_view kPngFilter           = "Image PNG (*.png)";
inline constexpr std::string_view kSvgFilter           = "Dessin SVG (*.svg)";
inline constexpr std::string_view kImageNotSaved       = "L'image n'a pas pu être enregistrée dans %1 : %2.";
// clang-format on

}  // namespace vorlix::ui::charts
