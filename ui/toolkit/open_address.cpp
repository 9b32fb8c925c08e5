#include "ui/toolkit/open_address.h"

#include <QDesktopServices>
#include <QUrl>

namespace vorlix::ui {

bool OpenAddress(const QUrl& address) {
  // The address goes to the desktop as a URL, never through a shell command line.
  return QDesktopServices::openUrl(address);
}

}  // namespace vorlix::ui
