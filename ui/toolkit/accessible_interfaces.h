#pragma once

namespace vorlix::ui {

// What assistive tools (screen readers, through the desktop's accessibility bus) are told of
// the program's controls where Qt's own description does not say what they are:
// - a combo box is named by its accessible name, then read by its value (on Linux Qt names it
//   by its value alone, so a reader would say "110, combo box" for five different boxes);
// - a Decoration is left out of its parent's children, in frames and windows;
// - a Picture is a link with a Press action, which assistive tools can take without the picture
//   taking the keyboard focus;
// - a MessageLabel is a notification;
// - a text box that shows its whole text when cut (whole_text_tip.h) is a line edit whose
//   description is that whole text, worked out when it is read;
// - a top-level window of plain widgets is a window named by its title, not a filler.
// Installed once, before the first window asks for its controls' descriptions; later calls do
// nothing.
void InstallAccessibleInterfaces();

}  // namespace vorlix::ui
