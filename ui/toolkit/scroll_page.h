#pragma once

#include <QScrollArea>

namespace vorlix::ui {

// A page that scrolls as one, so that its window keeps its size. What the rider works with never
// stays out of sight: the control the keyboard's focus reaches is brought into view, whether it
// came from inside the page or from outside it (the tabs above the page), and so is a line the
// program shows when asked to. A click gives the focus where the rider sees it already, and the
// page stays still under the pointer.
class ScrollPage : public QScrollArea {
  Q_OBJECT

 public:
  // `page` is laid out inside, as wide as the view and as tall as it needs.
  ScrollPage(QWidget* page, QWidget* parent);

  // Scrolls as little as needed to show `widget`, where the page places it once laid out anew.
  void bringIntoView(QWidget* widget);

 private:
  void focusChange(QWidget* old, QWidget* now);
};

// Asks the page `widget` stands on, where it stands on one, to bring it into view.
void BringIntoView(QWidget* widget);

}  // namespace vorlix::ui
