#pragma once

namespace vorlix::ui {

// Sets what the whole program shares once its QApplication exists, before the first window:
// its name and version, the desktop entry its windows belong to, Qt's own texts in the user's
// language, and the controls' font as the default font. (Qt lays out a new text box's text once in
// the default font before giving it its own; with any other default, the first text box loads a
// second font for nothing.)
void SetUpApplication();

}  // namespace vorlix::ui
