#include "ui/toolkit/placement.h"

#include <QApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace vorlix::ui {
namespace {

// The room from a top-left corner to the bottom-right corner of the available area.
QSize RoomFrom(const QPoint& corner, const QRect& available) {
  if (!available.contains(corner)) {
    return {0, 0};
  }
  return {available.right() - corner.x() + 1, available.bottom() - corner.y() + 1};
}

// One coordinate moved just far enough that a length from it lies inside [low, low + room);
// a length longer than the room starts at low.
int MovedInside(int wished, int length, int low, int room) {
  return std::max(low, std::min(wished, low + room - length));
}

QMargins Difference(const QRect& outer, const QRect& inner) {
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

// The window manager's frame around a window: its own once it is framed, otherwise that of a
// framed window of the program, which the same manager frames alike. Before any is framed, the
// allowance Qt's own dialogs make for one: 10 pixels across and 40 down.
QMargins FrameMargins(QWidget* window) {
  QWidgetList windows = QApplication::topLevelWidgets();
  windows.prepend(window);
  for (const QWidget* framed : windows) {
    if (framed->isVisible() && framed->frameGeometry() != framed->geometry()) {
      return Difference(framed->frameGeometry(), framed->geometry());
    }
  }
  return {5, 35, 5, 5};
}

}  // namespace

QRect PlaceWindow(QSize size, QSize smallest, std::span<const QPoint> wishes,
                  const QRect& available) {
  smallest = smallest.boundedTo(size);
  for (const QPoint& wish : wishes) {
    const QSize room = RoomFrom(wish, available);
    if (room.width() >= smallest.width() && room.height() >= smallest.height()) {
      return {wish, size.boundedTo(room)};
    }
  }
  const QSize inside = size.boundedTo(available.size()).expandedTo(smallest);
  const QPoint wish = wishes.empty() ? available.topLeft() : wishes.front();
  return {MovedInside(wish.x(), inside.width(), available.left(), available.width()),
          MovedInside(wish.y(), inside.height(), available.top(), available.height()),
          inside.width(), inside.height()};
}

void PlaceOnScreen(QWidget* window, std::span<const QPoint> wishes, const QScreen* screen) {
  if (screen == nullptr) {
    return;
  }
  const QMargins frame = FrameMargins(window);
  const QSize frameSize = window->size().grownBy(frame);
  const QSize smallest = window->minimumSizeHint().expandedTo(window->minimumSize()).grownBy(frame);
  const QRect placed = PlaceWindow(frameSize, smallest, wishes, screen->availableGeometry());
  if (placed.size() != frameSize) {
    window->resize(placed.size().shrunkBy(frame));
  }
  // A window's position is that of its frame.
  window->move(placed.topLeft());
}

}  // namespace vorlix::ui
