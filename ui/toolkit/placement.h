#pragma once

#include <QRect>
#include <QSize>
#include <span>

class QScreen;
class QWidget;

namespace vorlix::ui {

// Where a window opens on a screen whose area free of panels is `available`, all in the
// desktop's device-independent pixels. Sizes and the result are those of the window's frame,
// title bar and borders included; `wishes` are top-left corners for it, the best first.
//
// The window goes to the first wish from which it fits inside `available`, at the size it asks
// for or, when the room there is smaller, at the room's size but never below `smallest` (a
// fixed window gives its own size for both). When no wish leaves that room, the window goes to
// the first wish moved just far enough to come inside, at most as large as `available`; a
// window still wider or taller than `available` starts at its left or top edge, so that its
// title bar and its top-left part stay on the screen.
QRect PlaceWindow(QSize size, QSize smallest, std::span<const QPoint> wishes,
                  const QRect& available);

// Moves a window that is about to be shown, and resizes it where it can shrink, as PlaceWindow
// says for `screen`'s available area.
void PlaceOnScreen(QWidget* window, std::span<const QPoint> wishes, const QScreen* screen);

}  // namespace vorlix::ui
