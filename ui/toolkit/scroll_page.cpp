#include "ui/toolkit/scroll_page.h"

#include <QApplication>
#include <QPointer>

namespace vorlix::ui {
namespace {

// Room left around a control brought into view, px: its neighbours show a little.
constexpr int kMargin = 12;

}  // namespace

ScrollPage::ScrollPage(QWidget* page, QWidget* parent) : QScrollArea(parent) {
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setWidget(page);
  connect(qApp, &QApplication::focusChanged, this, &ScrollPage::focusChange);
}

void ScrollPage::bringIntoView(QWidget* widget) {
  // The text just shown may have changed the page's layout, which is done on the event loop's
  // next pass: the view follows it there.
  QMetaObject::invokeMethod(
      this,
      [this, shown = QPointer<QWidget>(widget)] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (shown != nullptr && shown->isVisible()) {
          ensureWidgetVisible(shown, kMargin, kMargin);
        }
      },
      Qt::QueuedConnection);
}

void ScrollPage::focusChange(QWidget* /*old*/, QWidget* now) {
  // A press that gives the focus lands where the rider sees; moving the page under it would
  // take its release elsewhere.
  if (now == nullptr || QGuiApplication::mouseButtons() != Qt::NoButton || widget() == nullptr ||
      !widget()->isAncestorOf(now)) {
    return;
  }
  ensureWidgetVisible(now, kMargin, kMargin);
}

}  // namespace vorlix::ui
