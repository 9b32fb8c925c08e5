#include "ui/toolkit/open_address.h"

#include <QDesktopServices>
#include <QUrl>

namespace vorlix::ui {

void OpenAddress(const QUrl& address) {
  // The address goes to the desktop as a URL, never through a shell command line; whether a
  // browser took it changes nothing for the window that asked.
  static_cast<void>(QDesktopServices::openUrl(address));
}

}  // namespace vorlix::ui
