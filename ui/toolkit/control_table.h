#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

#include "ui/toolkit/twips.h"

namespace vorlix::ui {

enum class ControlKind {
  Frame,     // captioned group box
  Label,     // static text
  TextBox,   // single-line text box
  ComboBox,  // editable drop-down combo box
  Button,    // push button
  Slider,    // horizontal slider
  Line,      // one-pixel line between two points
  Picture,   // clickable picture
  Message,   // a line where the window says what it did, announced to screen readers
};

enum ControlFlag : unsigned {
  kPlain = 0,
  kBold = 1U << 0,        // bold caption
  kAutoSize = 1U << 1,    // a label that sizes itself to its text, on one line
  kLocked = 1U << 2,      // a text box the user reads but cannot edit
  kHandCursor = 1U << 3,  // the pointing hand over the control
  kButtonFace = 1U << 4,  // a text box on the button-face colour, so it reads as read-only
};

struct Rgb {
  int red = -1;  // below zero: the desktop's default for the control's kind
  int green = 0;
  int blue = 0;
  constexpr bool isSet() const { return red >= 0; }
};

inline constexpr Rgb kDefaultColour{};

// One control of a fixed window. Positions are in twips from the top-left corner of the parent's
// client area. A line is given by its two end points, as the layout tables give it: its row
// holds the first end in left and top and the second where the other rows hold their size, so
// read a line's row through the end-point accessors.
struct ControlRow {
  ControlKind kind;
  std::string_view name;
  std::string_view parent;  // empty: the window itself
  int left;
  int top;
  int width;   // a line's row: the x of its second end point (endX)
  int height;  // a line's row: the y of its second end point (endY)
  std::string_view text;
  unsigned flags = kPlain;
  Rgb back = kDefaultColour;
  Rgb fore = kDefaultColour;  // the colour of a label's text

  // A line's end points.
  constexpr int startX() const { return left; }
  constexpr int startY() const { return top; }
  constexpr int endX() const { return width; }
  constexpr int endY() const { return height; }
};

// The one-pixel-wide rectangle a line row covers, from its two end points.
inline QRect LineRect(const ControlRow& line) {
  const int x1 = TwipsToPixels(std::min(line.startX(), line.endX()));
  const int y1 = TwipsToPixels(std::min(line.startY(), line.endY()));
  const int x2 = TwipsToPixels(std::max(line.startX(), line.endX()));
  const int y2 = TwipsToPixels(std::max(line.startY(), line.endY()));
  return {x1, y1, std::max(1, x2 - x1), std::max(1, y2 - y1)};
}

// A fixed window: its name, client size and first place in twips, and its back colour.
struct FixedWindow {
  std::string_view name;
  int clientWidth;
  int clientHeight;
  int storedLeft;
  int storedTop;
  Rgb back;
};

constexpr bool NamesAreUnique(std::span<const ControlRow> controls) {
  for (std::size_t i = 0; i < controls.size(); ++i) {
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      if (controls[i].name == controls[j].name) {
        return false;
      }
    }
  }
  return true;
}

constexpr bool AllWholePixels(std::span<const ControlRow> controls) {
  return std::all_of(controls.begin(), controls.end(), [](const ControlRow& c) {
    return IsWholePixel(c.left) && IsWholePixel(c.top) && IsWholePixel(c.width) &&
           IsWholePixel(c.height);
  });
}

constexpr bool ParentsComeFirst(std::span<const ControlRow> controls) {
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].parent.empty()) {
      continue;
    }
    bool found = false;
    for (std::size_t j = 0; j < i; ++j) {
      found = found || controls[j].name == controls[i].parent;
    }
    if (!found) {
      return false;
    }
  }
  return true;
}

}  // namespace vorlix::ui
