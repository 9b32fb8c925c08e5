#include "form1_driver.h"

#include <QDesktopServices>

namespace vorlix::test {

AddressRecorder::AddressRecorder() {
  QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
  QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
}

AddressRecorder::~AddressRecorder() {
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void AddressRecorder::open(const QUrl& address) {
  requests.append(address);
}

}  // namespace vorlix::test
