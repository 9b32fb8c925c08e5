#pragma once

class QWidget;

namespace vorlix::ui {

// What the banner does: opens the program's site in the desktop's browser or, where the desktop
// has none, says so over `window` with the address written out, to be selected and copied.
void OpenSite(QWidget* window);

}  // namespace vorlix::ui
