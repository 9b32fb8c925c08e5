/*
 * Opens context menus and catches web addresses for the form tests. A menu that blocks its caller
 * can be read only from its own event loop, so the code that reads it is queued before the right
 * click. The recorder takes the desktop's web addresses through handlers that last as long as it
 * does.
 */
#include "tests/form1_driver.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QTimer>
#include <QWindow>

namespace vorlix::test {

QStringList ContextMenuEntries(QWidget* target, QPoint at, const QString& trigger) {
  QStringList entries;
  QTimer::singleShot(0, target, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
      return;
    }
    for (QAction* action : menu->actions()) {
      if (!action->isSeparator()) {
        entries << action->text();
      }
      if (action->text() == trigger) {
        action->trigger();
      }
    }
    menu->close();
  });
  QWindow* window = target->window()->windowHandle();
  QTest::mouseClick(window, Qt::RightButton, {}, target->mapTo(target->window(), at));
  return entries;
}

AddressRecorder::AddressRecorder(Browser browser) {
  // The desktop answers whether it could call its handler: one it cannot find stands for no
  // browser, without asking the machine's own.
  const char* handler = browser == Browser::Opens ? "open" : "missing";
  // The handler is a slot looked up by name, so renaming open() would break it without a compile
  // error.
  QDesktopServices::setUrlHandler(QStringLiteral("https"), this, handler);
  QDesktopServices::setUrlHandler(QStringLiteral("http"), this, handler);
}

AddressRecorder::~AddressRecorder() {
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void AddressRecorder::open(const QUrl& address) {
  requests.append(address);
}

}  // namespace vorlix::test
