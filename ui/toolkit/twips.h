#pragma once

#include <QRect>

namespace vorlix::ui {

// Window geometry is kept in twips, 1/1440 inch, as the layout tables give it. At 96 dots per
// inch 15 twips make one logical pixel, and every stored value is a multiple of 15.
inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
  return twips / kTwipsPerPixel;
}

constexpr bool IsWholePixel(int twips) {
  return twips % kTwipsPerPixel == 0;
}

inline QRect TwipsRect(int left, int top, int width, int height) {
  return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

}  // namespace vorlix::ui
