#include "ui/toolkit/scroll_page.h"

#include <QApplication>

namespace vorlix::ui {
namespace {

// Room left around a control brought into view, px, as Qt's scroll areas leave: the line under a
// field, where what it gives is said, shows with it.
constexpr int kMargin = 50;

}  // namespace

ScrollPage::ScrollPage(QWidget* page, QWidget* parent) : QScrollArea(parent) {
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setWidget(page);
  connect(qApp, &QApplication::focusChanged, this, &ScrollPage::focusChange);
}

void ScrollPage::bringIntoView(QWidget* widget) {
  // The text just shown, or the page just made, may have left the page's layout to the event
  // loop's next pass: it is done first, so that the view goes where the widget will stand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  QWidget* page = this->widget();
  if (page == nullptr || !page->isAncestorOf(widget) || !widget->isVisible()) {
    return;
  }
  // The whole of it, or of one taller than the view its top; not only the point where Qt puts a
  // control's text cursor, which a chart puts at its corner.
  const QRect place(widget->mapTo(page, QPoint(0, 0)), widget->size());
  ensureVisible(place.right(), place.bottom(), kMargin, kMargin);
  ensureVisible(place.left(), place.top(), kMargin, kMargin);
}

void ScrollPage::focusChange(QWidget* /*old*/, QWidget* now) {
  // A press that gives the focus lands where the rider sees; moving the page under it would
  // take its release elsewhere.
  if (now != nullptr && QGuiApplication::mouseButtons() == Qt::NoButton) {
    bringIntoView(now);
  }
}

void BringIntoView(QWidget* widget) {
  for (QWidget* around = widget->parentWidget(); around != nullptr;
       around = around->parentWidget()) {
    if (auto* page = qobject_cast<ScrollPage*>(around)) {
      page->bringIntoView(widget);
      return;
    }
  }
}

}  // namespace vorlix::ui
