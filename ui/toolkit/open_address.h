#pragma once

class QUrl;

namespace vorlix::ui {

// Hands a web address to the desktop, which shows it in the user's default browser. The program
// does not wait for the browser. Whether the desktop took the address: false where it has no
// browser to hand it to, which the window that asked tells the user.
[[nodiscard]] bool OpenAddress(const QUrl& address);

}  // namespace vorlix::ui
