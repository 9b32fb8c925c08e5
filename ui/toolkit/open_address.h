#pragma once

class QUrl;

namespace vorlix::ui {

// Hands a web address to the desktop, which shows it in the user's default browser. The program
// does not wait for the browser, and an address the desktop cannot open is not reported.
void OpenAddress(const QUrl& address);

}  // namespace vorlix::ui
